/*
 * Estimates in each late update where the feet and crown are, from the head, knee and hip bones in
 * the node's own space, and fits the capsule between them. The upright shape saved on awakening is
 * put back whenever the crown is high enough. Both results go through Lay, which leaves the
 * collider alone when the change is small.
 */
#include "actors/player/PosedCapsule.h"

#include "actors/character/CharacterBehavior.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Tarvish {

DEFINE_COMPONENT(PosedCapsule, _crownAboveHead, _standingCrown, _slack);

void PosedCapsule::OnAwake() {
    if (const auto* capsule = GetNode()->Get<CapsuleCollider>()) {
        _uprightCenter = capsule->Center;
        _uprightHeight = capsule->Height;
    }
}

void PosedCapsule::OnLateUpdate() {
    using Part = Shared::Battle::BodyPart;
    const auto* character = GetNode()->Get<CharacterBehavior>();
    const Node* head = character ? character->GetBodyPartTransform(Part::Head, true) : nullptr;
    const Node* knee = character ? character->GetBodyPartTransform(Part::Leg, true) : nullptr;
    const Node* hips = character ? character->GetBodyPartTransform(Part::Tail, true) : nullptr;
    // Lay uses the collider unchecked and relies on this test.
    if (!GetNode()->Get<CapsuleCollider>() || !head || !knee || !hips) return;

    // The feet lie on from the knee as far again as the hips lie before it; the crown above the head's bone, away
    // from them.
    const Node& self = *GetNode();
    const Vector3 kneeAt = self.ToLocal(knee->Position());
    // With the hips at height 90 and the knee at 50, the feet come out at 10.
    const Vector3 feet = kneeAt + (kneeAt - self.ToLocal(hips->Position()));
    const Vector3 headAt = self.ToLocal(head->Position());
    const Vector3 along = Normalized(headAt - feet);
    // Head and feet at one point give no direction, so the last shape stays.
    if (along == Vector3()) return;
    const Vector3 crown = headAt + along * _crownAboveHead;
    // Standing, walking or fighting, the figure keeps its upright shape.
    if (crown.y >= _standingCrown) return Lay(_uprightCenter, _uprightHeight, {0, 1, 0});
    const float radius = GetNode()->Get<CapsuleCollider>()->Radius;
    // A capsule cannot be shorter than its two round ends: with radius 20, a span of 30 becomes
    // 40.
    Lay((feet + crown) / 2.0f, std::max(glm::distance(feet, crown), 2 * radius), along);
}

void PosedCapsule::Lay(Vector3 center, float height, Vector3 direction) {
    auto& capsule = *GetNode()->Get<CapsuleCollider>();
    const Vector3 oldTop = capsule.Center + capsule.Direction * (capsule.Height / 2);
    const Vector3 newTop = center + direction * (height / 2);
    // The top is compared too, because a capsule can turn about an unmoved centre.
    if (glm::distance(capsule.Center, center) < _slack && glm::distance(oldTop, newTop) < _slack) return;
    capsule.Center = center;
    capsule.Height = height;
    capsule.Direction = direction;
    capsule.ShapeChanged();
}

} // namespace Tarvish
