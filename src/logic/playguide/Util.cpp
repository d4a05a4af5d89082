/*
 * Answers spatial questions for the guide's conditions by collecting nodes near the player and
 * sifting them by entity type and distance. CheckNearAnimal and GetNearestImmovable clear and
 * refill one shared list, so its contents last only until the next query, and the two must not
 * overlap or run on separate threads. IsPlacedNear measures a single structure without touching
 * that list. ParseEntityTypes turns condition text into the type lists that the other queries
 * take.
 */
#include "logic/playguide/Util.h"

#include "actors/ImmovableBase.h"
#include "actors/ObjectIdentifier.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "core/scene/LayerHelper.h"
#include "core/text/Strings.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionSystem.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide::Util {
namespace {

/// Reused by every query, which empties it first.
std::vector<Node*> SearchList;

// Handed to the search as its filter: a targetable enemy comes back as itself, anything else as
// null.
Node* HostileAnimal(Node* object) {
    return ObjectIdentifier::IsTargetableEnemy(object, false) ? object : nullptr;
}

// Leaves out the height y: from (0, 50, 0) to (3, 0, 4) the result is 5.
float GroundDistance(Vector3 a, Vector3 b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

} // namespace

bool CheckNearAnimal(int animalType) {
    SearchList.clear();
    InteractionSystem::GetNearObjectsInternal(SearchList, LayerHelper::DefaultMask(), NearAnimalDistance,
                                              HostileAnimal);
    // FindAnimalCondition also ends up here when its Param is empty or no number, because both
    // parse to 0.
    if (animalType == 0) return !SearchList.empty();
    return std::ranges::any_of(
        SearchList, [&](const Node* animal) { return ObjectIdentifier::GetEntityType(animal) == animalType; });
}

ImmovableBase* GetNearestImmovable(std::span<const int> entityTypes, float radius) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || entityTypes.empty()) return nullptr;
    SearchList.clear();
    InteractionSystem::GetNearObjectsInternal(SearchList, LayerHelper::PropMask(), radius,
                                              InteractionSystem::ImmovableObjectFilter);
    const Vector3 from = player->CurrentPosition();
    ImmovableBase* nearest = nullptr;
    float nearestDistance = 0;
    for (Node* object : SearchList) {
        auto* immovable = object->Get<ImmovableBase>();
        if (!immovable || std::ranges::find(entityTypes, immovable->EntityType) == entityTypes.end()) continue;
        const float distance = GroundDistance(from, immovable->InteractionPosition());
        // Until the first match nearestDistance is a meaningless 0, so `nearest` is tested first.
        // On a tie the earlier object stays: of distances 5, 3 and 3 the second wins.
        if (nearest && distance >= nearestDistance) continue;
        nearest = immovable;
        nearestDistance = distance;
    }
    return nearest;
}

bool IsPlacedNear(const Artifact& artifact, std::span<const int> entityTypes, float radius) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || std::ranges::find(entityTypes, artifact.EntityType) == entityTypes.end()) return false;
    const Vector3 offset = Terrain::Util::TilePositionToClientPosition(artifact.WorldTile) - player->CurrentPosition();
    // Compares squares to avoid a root, and height counts here, unlike in GroundDistance. The
    // limit itself is outside: with radius 600 an offset of exactly 600 gives false.
    return glm::dot(offset, offset) < radius * radius;
}

std::vector<int> ParseEntityTypes(std::string_view text) {
    std::vector<int> types;
    // Empty pieces vanish while unreadable ones stay as 0: "12|abc||7" gives 12, 0 and 7.
    for (const std::string& piece : Strings::SplitAndTrim(text, '|'))
        if (!piece.empty()) types.push_back(Strings::TryInt(piece).value_or(0));
    return types;
}

} // namespace Tarvish::Logic::PlayGuide::Util

namespace Tarvish::Logic::PlayGuide::Util {

NPCType FactionTypeToNPCType(Shared::Faction::FactionType faction) {
    using Shared::Faction::FactionType;
    switch (faction) {
    case FactionType::ChlorophylForum: return NPCType::ChlorophylForum;
    case FactionType::ChamberOfPioneer: return NPCType::ChamberOfPioneer;
    case FactionType::TheCommittee: return NPCType::TheCommittee;
    case FactionType::Lama: return NPCType::Lama;
    case FactionType::RescueTf: return NPCType::RescueTf;
    case FactionType::SubStory: return NPCType::SubStory;
    // The firm speaks for the event factions and for none.
    default: return NPCType::TheFirm;
    }
}

} // namespace Tarvish::Logic::PlayGuide::Util
