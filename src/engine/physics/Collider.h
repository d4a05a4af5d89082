// Shapes that physics queries find. They follow their nodes and count while enabled; nothing pushes them about.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace Tarvish {

class Collider : public Component {
    COMPONENT(Collider, Component)
public:
    /// Queries find a trigger too, but movement passes through it. Set it before enabling the collider, or call
    /// ShapeChanged after.
    bool IsTrigger = false;
    Vector3 Center;

    /// Call it after changing the centre or size of a collider that is already enabled.
    void ShapeChanged();
    Bounds WorldBounds() const;
    /// How the shape is turned within its node's frame.
    virtual Quaternion Turn() const { return glm::identity<Quaternion>(); }

    /// Raised in fixed steps on a trigger, with the other collider; on leaving that is null if it was destroyed.
    Event<Collider*> Entered;
    Event<Collider*> Exited;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The shape at its size in the world, around the origin.
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

private:
    friend class CollisionWorld;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider)
public:
    Vector3 Size{1};

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
};

class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider)
public:
    float Radius = 0.5f;

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
};

/// Stands along `Direction`, of its node's axes; upright along y unless told otherwise.
class CapsuleCollider : public Collider {
    COMPONENT(CapsuleCollider, Collider)
public:
    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;
    /// Of unit length.
    Vector3 Direction{0, 1, 0};

    Quaternion Turn() const override;

private:
    bool IsUpright() const;
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
};

/// The convex hull of a set of points.
class HullCollider : public Collider {
    COMPONENT(HullCollider, Collider)
public:
    std::vector<Vector3> Points;

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
};

} // namespace Tarvish
