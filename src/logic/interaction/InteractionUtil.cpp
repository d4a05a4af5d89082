#include "logic/interaction/InteractionUtil.h"

#include "actors/ImmovableBase.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "world/sprites/Sprite.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tarvish::InteractionUtil {
namespace {

constexpr float MaxWorldDistance = 2000;
// How near a drawn part of a flat picture the pointer may be and still touch it (a thin stem, a pole), in pixels of
// a screen of ordinary density.
constexpr float PictureSlackPixels = 6;

// That slack in world units at a point of the world, from how far a world unit reaches on the screen there.
float SlackOnPicture(Vector3 point) {
    if (!MainCamera::HasInstance()) return 0;
    const Vector3 here = MainCamera::WorldToScreenPos(point);
    const Vector3 beside = MainCamera::WorldToScreenPos(point + MainCamera::Instance()->GetNode()->Right());
    const float pixelsPerUnit = glm::distance(Vector2(here), Vector2(beside));
    if (!(pixelsPerUnit > 0)) return 0;
    return PictureSlackPixels * UIRoot::PixelDensity() / pixelsPerUnit;
}

bool IsOnOtherFloor(const Node& candidate, std::optional<int> playerFloor) {
    if (!playerFloor) return false;
    if (const auto* immovable = candidate.Get<ImmovableBase>()) return immovable->Floor().value_or(0) != *playerFloor;
    if (const auto* character = candidate.Get<CharacterBehavior>()) return character->Floor.Value() != *playerFloor;
    return false;
}

} // namespace

Node* GetInteractionObject(Node* object) {
    if (!object) return nullptr;
    if (object->Layer == LayerHelper::DefaultLayer()) return InteractionSystem::MovableInteractionObjectFilter(object);
    if (object->Layer == LayerHelper::PropLayer()) return InteractionSystem::PropInteractionObjectFilter(object);
    return nullptr;
}

Node* PickingObject(const Node* selectedObject, const Ray& ray, Vector2 currentPos, bool& isPrev,
                    const std::function<bool(const Node*)>& filterFunc) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const std::optional<int> playerFloor = player ? std::optional<int>(player->Floor.Value()) : std::nullopt;
    isPrev = false;
    // What the pointer is on is what is drawn in front under it: the nearest hit along the ray. Among things hit at
    // the same depth, the one whose middle is nearest the pointer on the screen.
    std::pair<float, float> best{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Node* choice = nullptr;
    const auto hits = Collisions::RayCast(ray, Physics::Unlimited, LayerHelper::InteractionMask());
    const auto candidateOf = [&](const PhysicsHit& hit) -> Node* {
        Node* candidate = GetInteractionObject(hit.Collider->GetNode());
        return candidate && !IsOnOtherFloor(*candidate, playerFloor) ? candidate : nullptr;
    };
    // A flat picture is only where it is drawn: where the pointer meets a transparent part of its box the pointer
    // passes through it, to what else lies under the pointer or to the ground. With nothing else there it keeps the
    // points within a few pixels of what it draws, so that a thin stem can be touched; with something behind, that
    // slack would take the pointer from what is drawn there.
    const auto seeThrough = [&](const PhysicsHit& hit, const Sprite& sprite, const Node* candidate) {
        if (!dynamic_cast<const BoxCollider*>(hit.Collider)) return false;
        const bool somethingBehind = std::ranges::any_of(hits, [&](const PhysicsHit& other) {
            const Node* behind = candidateOf(other);
            return behind && behind != candidate;
        });
        return sprite.IsTransparentAt(hit.Point, ray.Direction, somethingBehind ? 0 : SlackOnPicture(hit.Point));
    };
    for (const PhysicsHit& hit : hits) {
        Node* candidate = candidateOf(hit);
        if (!candidate) continue;
        if (const Sprite* sprite = hit.Collider->GetNode()->Get<Sprite>();
            sprite && seeThrough(hit, *sprite, candidate))
            continue;
        // Touched again, the chosen thing gives way to what lies behind it.
        if (candidate == selectedObject) {
            isPrev = true;
            continue;
        }
        if (filterFunc && !filterFunc(candidate)) continue;
        if (InteractionObject::GetDistance(candidate) > MaxWorldDistance) continue;
        const Vector3 onScreen = MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(candidate));
        const Vector2 offset = Vector2(onScreen) - currentPos;
        const std::pair<float, float> rank{hit.Distance, glm::dot(offset, offset)};
        if (rank >= best) continue;
        best = rank;
        choice = candidate;
    }
    return choice;
}

} // namespace Tarvish::InteractionUtil
