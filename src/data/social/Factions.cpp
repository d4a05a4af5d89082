/*
 * Registers the faction, messenger and talk tables, and puts each faction's talks in order of
 * friendship.
 */
#include "data/social/Factions.h"

#include "data/util/TableRegistry.h"

#include <algorithm>

namespace Tarvish::Yaml {

REGISTER_TABLE(Factions, "/assets/factions");
REGISTER_TABLE(MessengersYaml, "/assets/faction_messenger_jobs");
REGISTER_TABLE(TalksYaml, "/assets/faction_talks");

void TalksYaml::OnInitalized() {
    ForEachRow([](Shared::Faction::FactionType, std::vector<Talks>& talks) {
        // Stable, so talks with equal points keep their table order.
        std::ranges::stable_sort(talks, {}, &Talks::FriendshipPoint);
    });
}

} // namespace Tarvish::Yaml
