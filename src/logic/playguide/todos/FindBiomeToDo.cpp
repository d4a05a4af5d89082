/*
 * Completes a card when the local player ends a move near one of the wanted biomes. Nothing is
 * tested on adding the card, so a player who already stands there must finish one more move.
 */
#include "logic/playguide/todos/FindBiomeToDo.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/Strings.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish::Logic::PlayGuide {

std::vector<Shared::Region::Biome> FindBiomeToDo::ParseBiomes(std::string_view names) {
    using Shared::Region::Biome;
    std::vector<Biome> biomes;
    for (const std::string& name : Strings::SplitAndTrim(names, '|')) {
        if (name.empty()) continue;
        // The fallback is set before the search, so a part that is not empty gives exactly one
        // entry, known or not. Empty parts are skipped: "a||b" gives two entries, and an empty
        // text gives an empty list.
        Biome parsed = Biome::TemperateForest;
        for (const Biome biome : EnumValues<Biome>())
            if (Strings::EqualsIgnoreCase(EnumName(biome), name)) parsed = biome;
        biomes.push_back(parsed);
    }
    return biomes;
}

void FindBiomeToDo::OnAddItem() {
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveEnded.Add(this, &FindBiomeToDo::OnMoveEnded);
}

void FindBiomeToDo::OnRemoveItem() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveEnded.Remove(this, &FindBiomeToDo::OnMoveEnded);
}

void FindBiomeToDo::OnMoveEnded() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !TerrainBase::HasInstance()) return;
    if (TerrainBase::Instance()->HasBiomeInSquareRange(_biomes, player->CurrentPosition(), _tileRadius)) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
