/*
 * Turns the public queries into calls on the one CollisionWorld. The forms that return vectors all
 * become a capsule sweep, while the forms that take a span go to RayTest and Overlap, which write
 * straight into the caller's buffer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"

namespace Tarvish::Physics {

std::vector<PhysicsHit> CastRay(const Ray& ray, float distance, LayerMask layers) {
    auto hits = CastCapsule({ray.Origin, ray.Origin, 0}, ray.Direction, distance, layers);
    // A hit at distance zero is a collider that the ray starts in, which the sweep reports and a
    // ray must not.
    std::erase_if(hits, [](const PhysicsHit& hit) { return hit.Distance == 0; });
    return hits;
}

std::vector<PhysicsHit> CastCapsule(const Capsule& capsule, Vector3 direction, float distance, LayerMask layers) {
    return CollisionWorld::Get().Sweep(capsule, Normalized(direction), distance, layers);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    std::vector<Collider*> colliders;
    // A sweep over no distance finds what touches the sphere where it stands.
    for (const auto& hit : CastCapsule({center, center, radius}, {}, 0, layers)) colliders.push_back(hit.Collider);
    return colliders;
}

std::size_t CastRay(const Ray& ray, float distance, LayerMask layers, std::span<PhysicsHit> hits) {
    return CollisionWorld::Get().RayTest(ray, distance, layers, hits);
}

std::size_t OverlapSphere(Vector3 center, float radius, LayerMask layers, std::span<Collider*> colliders) {
    return CollisionWorld::Get().Overlap(center, radius, layers, colliders);
}

} // namespace Tarvish::Physics
