/*
 * Describes colliders to Bullet: each kind builds its shape at world scale, centred on the origin,
 * and the base class enters it in the CollisionWorld while enabled. The world then adds the
 * position and rotation, taking Center and Turn from here.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"

#include <btBulletCollisionCommon.h>

namespace Tarvish {

DEFINE_COMPONENT(Collider, IsTrigger, Center);
DEFINE_COMPONENT(BoxCollider, Size);
DEFINE_COMPONENT(SphereCollider, Radius);
DEFINE_COMPONENT(CapsuleCollider, Radius, Height, Direction);
DEFINE_COMPONENT(HullCollider, Points);

void Collider::OnEnable() {
    CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Get().Remove(*this);
}

void Collider::ShapeChanged() {
    // Adding a known collider again marks it for rebuilding before the next query or fixed step. A
    // disabled one needs nothing, since enabling adds it.
    if (IsActiveAndEnabled()) CollisionWorld::Get().Add(*this);
}

Bounds Collider::WorldBounds() const {
    btVector3 min, max;
    // Built afresh from the current fields, so this works while disabled too. Scale is already in
    // the shape, hence the 1 below.
    MakeShape(GetNode()->WorldScale())->getAabb(btTransform::getIdentity(), min, max);
    const Bounds local{{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}};
    return local.Transformed(ComposeTransform(GetNode()->ToWorld(Center), GetNode()->Rotation() * Turn(), Vector3(1)));
}

// The shapes are made with `new`, since Bullet aligns them through its own operator.

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    // Mirrored nodes have negative scales, which must not give negative extents.
    const Vector3 half = glm::abs(Size * scale) / 2.0f;
    return std::shared_ptr<btCollisionShape>(new btBoxShape({half.x, half.y, half.z}));
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    scale = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    return std::shared_ptr<btCollisionShape>(new btSphereShape(Radius * std::max({scale.x, scale.y, scale.z})));
}

bool CapsuleCollider::IsUpright() const {
    // The zero test comes first because a zero vector cannot be normalized. Turn and MakeShape
    // must both use this answer, or shape and rotation would disagree.
    return glm::length(Direction) == 0 || glm::dot(glm::normalize(Direction), Vector3(0, 1, 0)) > 0.9999f;
}

Quaternion CapsuleCollider::Turn() const {
    return IsUpright() ? glm::identity<Quaternion>() : LookRotation(Direction);
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    scale = glm::abs(scale);
    const float radius = Radius * std::max(scale.x, scale.z);
    if (IsUpright())
        return std::shared_ptr<btCollisionShape>(
            new btCapsuleShape(radius, std::max(Height * scale.y - 2 * radius, 0.0f)));
    // Laid along z, which `Turn` takes to the direction.
    const float length = Height * glm::length(glm::normalize(Direction) * scale);
    // Bullet wants the length without the caps: 2 tall with radius 0.5 leaves 1. Anything shorter
    // than its caps becomes a sphere.
    return std::shared_ptr<btCollisionShape>(new btCapsuleShapeZ(radius, std::max(length - 2 * radius, 0.0f)));
}

std::shared_ptr<btCollisionShape> HullCollider::MakeShape(Vector3 scale) const {
    std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape);
    for (const Vector3& point : Points)
        hull->addPoint({point.x * scale.x, point.y * scale.y, point.z * scale.z}, false);
    // Needed once after the loop, as each point was added without updating the box.
    hull->recalcLocalAabb();
    return hull;
}

} // namespace Tarvish
