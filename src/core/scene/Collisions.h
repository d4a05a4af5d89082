// The physics questions of movement and picking: a character's capsule, sliding along obstacles, what was tapped.
#pragma once

#include "engine/physics/Physics.h"

#include <span>
#include <string_view>

namespace Tarvish {

class Node;

/// A capsule and a move that it is to make.
struct CollisionParam {
    /// The centres of its lower and its upper sphere.
    Vector3 CapBegin;
    Vector3 CapEnd;
    float Radius = 0;
    /// A unit vector.
    Vector3 Direction;
    float Distance = 0;
    LayerMask Mask;
};

enum class RayCastResult {
    Pass,
    Blocked,
    /// It touches something where it starts.
    Overlapped,
};

namespace Collisions {

/// A standing character, whose feet are at `beginPosition`, against the props.
CollisionParam CreateCollisionParam(Vector3 beginPosition, Vector3 delta);

/// `hit` becomes the nearest obstacle. Triggers are none.
RayCastResult TryCapsuleCast(const CollisionParam& param, PhysicsHit& hit);

/// Whether the move is blocked, or ends in something. Touching at the start counts only with `collideOnOverlapped`.
bool CheckCollision(CollisionParam param, bool collideOnOverlapped, PhysicsHit& hit);

/// The displacement that can be made: the move, or a shorter one along what blocks it, or zero.
Vector3 ProcessSimpleSliding(CollisionParam param);

/// Room in the shared buffers below, at first: a query that fills one grows it for the next.
inline constexpr std::size_t RayCastBufferSize = 256;
inline constexpr std::size_t OverlapBufferSize = 1024;

/// Every collider on the ray, in the buffer's order (not by distance), from a buffer shared by every caller: the view
/// is good until the next call. Allocates only when it outgrows the buffer; the main thread only.
std::span<const PhysicsHit> RayCast(const Ray& ray, float distance, LayerMask mask);
/// Every collider that overlaps the sphere, from a shared buffer like `RayCast`'s.
std::span<Collider* const> OverlapSphere(Vector3 center, float radius, LayerMask mask);

/// Empties every entry of both shared buffers, keeping their sizes, so that they hold nothing of a game that ended.
void ClearBuffers();

/// The nearest thing on the ray that has the tag, itself or on an ancestor: that tagged node. Triggers count. With an
/// empty tag, the nearest collider's node.
Node* RayCastContextAction(const Ray& ray, LayerMask mask, std::string_view tag);

} // namespace Collisions
} // namespace Tarvish
