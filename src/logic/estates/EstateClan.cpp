/*
 * Reads the local player afresh on each call, so a change of tribe shows at once.
 */
#include "logic/estates/EstateClan.h"

#include "actors/player/PlayerBehavior.h"

namespace Tarvish::Logic::Estate {

bool IsMyClan(const std::string& clanId) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // An empty id never matches.
    return player && player->HasClan() && !clanId.empty() && player->ClanId() == clanId;
}

bool IsMyClanOwner() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->IsClanOwner();
}

} // namespace Tarvish::Logic::Estate
