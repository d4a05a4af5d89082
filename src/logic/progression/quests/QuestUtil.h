// The one-line text with icons that tells what a quest gives.
#pragma once

#include <string>

namespace Tarvish::Messages {
struct RewardInfo;
}

namespace Tarvish::Logic::Quest::Util {

/// Skill points, experience, currencies, vouchers and friendship, two blanks apart; items and titles are not told.
std::string RewardToString(const Messages::RewardInfo& reward);

} // namespace Tarvish::Logic::Quest::Util
