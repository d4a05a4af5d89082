// Whether a structure may stand where it is asked for, read from the structures that the island keeps: the tiles'
// records of any client may be stale or wrong, the island's own list is not.
#pragma once

#include "net/messages/structures/Artifacts.h"

#include <optional>

namespace Tarvish::Offline::Placement {

/// None when `placed` may stand there; else the reason, in the player's words. Something with a floor stands inside a
/// finished house, on a free place of a storey that the house has; anything else needs ground that nothing stands on.
std::optional<Messages::LocalizedText> Refusal(const Messages::AppearArtifact& placed,
                                               const OrderedMap<std::string, Messages::AppearArtifact>& standing);

} // namespace Tarvish::Offline::Placement
