/*
 * Places a guide character near the player and points its head at them.
 */
#include "actors/ai/GuideCharacters.h"

#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish::GuideCharacters {

Vector3 AppearancePoint(Vector3 player, float distance) {
    constexpr Vector3 Mark{512, 512, 0};
    const Vector3 toward = Terrain::Util::WorldPositionToClientPosition(Mark) - player;
    // Normalizing a zero vector would give NaN, so a player exactly at the mark gets their own
    // position.
    Vector3 point = player + (glm::length(toward) > 0 ? glm::normalize(toward) : Vector3()) * distance;
    point.y = 0;
    return point;
}

Node* LookAtLocalPlayer(Node& character) {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return nullptr;
    // A character without this component still gets the player's node back.
    if (auto* look = character.Get<BoneLookAtTarget>()) look->SetLookTarget(player->GetNode(), true);
    return player->GetNode();
}

} // namespace Tarvish::GuideCharacters
