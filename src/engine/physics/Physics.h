// Questions about where colliders are. All of them see the nodes' present places, and triggers too.
#pragma once

#include "engine/math/Ray.h"
#include "engine/scene/Layers.h"

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace Tarvish {

class Collider;

struct PhysicsHit {
    Tarvish::Collider* Collider = nullptr;
    /// Zero when the two overlap from the start.
    float Distance = 0;
    Vector3 Point;
    /// Out of the collider; for an overlap, the shortest way out.
    Vector3 Normal;
};

struct Capsule {
    /// The centres of its two end spheres.
    Vector3 From, To;
    float Radius = 0;
};

namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Every collider that the ray enters, nearest first; not one in which it starts.
std::vector<PhysicsHit> CastRay(const Ray& ray, float distance = Unlimited, LayerMask layers = {});
/// Every collider that the capsule touches on its way, nearest first. The distance may be zero.
std::vector<PhysicsHit> CastCapsule(const Capsule& capsule, Vector3 direction, float distance, LayerMask layers = {});
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers = {});

// The same questions for callers that ask every frame: they fill the caller's buffer, in no particular order, and
// allocate nothing once the world has warmed up. They answer how many they wrote; what does not fit is left out.

/// Every collider that the ray enters; not one in which it starts.
std::size_t CastRay(const Ray& ray, float distance, LayerMask layers, std::span<PhysicsHit> hits);
/// Every collider that overlaps the sphere; triggers too.
std::size_t OverlapSphere(Vector3 center, float radius, LayerMask layers, std::span<Collider*> colliders);

} // namespace Physics
} // namespace Tarvish
