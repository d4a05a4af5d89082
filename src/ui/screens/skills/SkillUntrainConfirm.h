// The confirmation before a skill level is unlearned: the day's free unlearns, package and voucher unlearns and gem
// unlearns with their reset times, and the choice of what the unlearn spends.
#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>

namespace Tarvish {

namespace Logic::Skill {
class Node;
}

namespace SkillUntrainConfirm {

/// Told the voucher that the unlearn spends, none for a free or a paid one; not told when cancelled.
void Show(const Logic::Skill::Node& node, Callback<void(std::optional<std::string>)> onConfirm);

/// Seconds from that server time to the next 15:00 UTC, whole days left out.
double SecondsToDailyReset(double serverTime);

} // namespace SkillUntrainConfirm
} // namespace Tarvish
