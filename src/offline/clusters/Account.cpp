/*
 * Picks the character or slot that the title screen preselects, remembers that choice, and works
 * out how many slots to list.
 */
#include "offline/clusters/Account.h"

#include "core/text/L10N.h"

#include <algorithm>

namespace Tarvish::Logic::Clusters {

std::string PlayerInfo::GetPlayerInfoText() const {
    return L10N::T::_("{0:lv:} {1}", PlayerLevel, PlayerName);
}

Account::Choice Account::GetRecommendedPlayer() {
    if (Players.empty()) return {"", 0};
    // A remembered empty slot stands as it is, but a remembered character must still be in
    // Players.
    if (_choice && (_choice->first.empty() || FindPlayer(_choice->first))) return *_choice;

    // On a tie the first slot wins. The pick is remembered, so it holds until it is replaced or
    // its character is gone.
    const auto latest = std::ranges::max_element(Players, {}, &PlayerInfo::DisconnectedAt);
    return ApplyRecommendedPlayer({latest->PlayerEntityId, static_cast<int>(latest - Players.begin())});
}

Account::Choice Account::ApplyRecommendedPlayer(Choice idToSlot) {
    return _choice.emplace(std::move(idToSlot));
}

// With 3 characters, 4 usable slots and a maximum of 1000 this gives 24; with 30 characters it
// gives 30.
int Account::SlotsListed(int characters, int usableSlots, int maxSlots) {
    return std::max(characters, std::min(std::max(usableSlots, maxSlots), MostSlotsListed));
}

const PlayerInfo* Account::FindPlayer(const std::string& id) const {
    const auto found = std::ranges::find(Players, id, &PlayerInfo::PlayerEntityId);
    return found != Players.end() ? &*found : nullptr;
}

std::optional<std::string> Account::GetPlayerInfoText(const std::string& id) const {
    const auto* player = FindPlayer(id);
    return player ? std::optional(player->GetPlayerInfoText()) : std::nullopt;
}

} // namespace Tarvish::Logic::Clusters
