#include "engine/physics/CollisionWorld.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Frame.h"
#include "engine/scene/NodeFollowing.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace Tarvish {

struct CollisionWorld::Body {
    /// Null once it has left the world.
    Collider* Source = nullptr;
    /// Bodies are followed in the order they were made, which keeps the broad phase's tree the same however they were
    /// found.
    std::uint64_t Order = 0;
    std::uint32_t PlaceVersion = 0;
    bool Pending = false;
    /// In the world's list of triggers.
    bool Listed = false;
    /// On the world's clock: when its place or shape last changed, and, for a trigger, when what is inside it was last
    /// worked out.
    std::uint64_t MovedAt = 0;
    std::uint64_t CheckedAt = 0;
    Vector3 Scale;
    std::shared_ptr<btCollisionShape> Shape;
    std::vector<Ref<Collider>> Inside;
    /// The bodies of those inside, read only while no body has left the world since they were found.
    std::vector<const Body*> InsideBodies;
    btCollisionObject Object;
};

namespace {

constexpr float FarthestCast = 1e6f;
/// A cast stops this close to a surface, and backs off by as much, so that it never ends in an overlap.
constexpr float Skin = 0.02f;
constexpr int MaxAdvances = 32;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform Place(Vector3 position, Quaternion rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

/// The gap between a shape and an object, negative if they overlap, with the nearest point and normal of the object.
btPointCollector Gap(const btCollisionShape& shape, const btTransform& place, const btCollisionObject& object) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(&shape),
                               static_cast<const btConvexShape*>(object.getCollisionShape()), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = place;
    input.m_transformB = object.getWorldTransform();
    btPointCollector gap;
    detector.getClosestPoints(input, gap, nullptr);
    if (!gap.m_hasResult) gap.addContactPoint({0, 1, 0}, place.getOrigin(), -Skin); // Too deep inside to measure.
    return gap;
}

/// Advances to the plane that touches the object at its nearest point, again and again: a convex object lies wholly
/// behind that plane, so no step overshoots.
std::optional<PhysicsHit> Approach(const btCollisionShape& shape, btTransform place, Vector3 direction, float distance,
                                   const btCollisionObject& object) {
    const btVector3 start = place.getOrigin();
    float travelled = 0;
    for (int advance = 0; advance < MaxAdvances && travelled <= distance; ++advance) {
        place.setOrigin(start + ToBullet(direction * travelled));
        const btPointCollector gap = Gap(shape, place, object);
        PhysicsHit hit{nullptr, travelled, FromBullet(gap.m_pointInWorld), FromBullet(gap.m_normalOnBInWorld)};
        if (gap.m_distance < 0) return hit;
        const float closing = -glm::dot(hit.Normal, direction);
        if (closing < 1e-5f) break;
        if (gap.m_distance <= 2 * Skin && distance > 0) {
            hit.Distance = std::max(travelled, std::numeric_limits<float>::min());
            return hit;
        }
        travelled += std::max(gap.m_distance - Skin, Skin) / closing;
    }
    return std::nullopt;
}

class Candidates : public btBroadphaseAabbCallback {
public:
    Candidates(btBroadphaseInterface& broadphase, const btVector3& min, const btVector3& max) {
        broadphase.aabbTest(min, max, *this);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        Objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    std::vector<const btCollisionObject*> Objects;
};

/// The candidates of a cast that moves, found along its path instead of in the box around the whole path: a long ray
/// across the island meets a few of the thousands of colliders in its box. Each must lie in that box too, so these are
/// the same candidates in the same order, less those that the path passes too far from to touch.
class PathCandidates : public btBroadphaseRayCallback {
public:
    /// `reach` is how far the cast's shape stands out from its centre on each axis.
    PathCandidates(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& direction, float distance,
                   const btVector3& reach, const btVector3& min, const btVector3& max)
        : _box(btDbvtVolume::FromMM(min, max)) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = distance;
        const btVector3 slack = reach + btVector3(PathSlack, PathSlack, PathSlack);
        broadphase.rayTest(from, from + direction * distance, *this, -slack, slack);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (Intersect(static_cast<const btDbvtProxy*>(proxy)->leaf->volume, _box))
            Objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    std::vector<const btCollisionObject*> Objects;

private:
    /// Far more than the skin, and than floats' error along the longest cast.
    static constexpr float PathSlack = 1;
    btDbvtVolume _box;
};

const CollisionWorld::Body* BodyOf(const btCollisionObject& object) {
    return static_cast<const CollisionWorld::Body*>(object.getUserPointer());
}

/// Only bodies in the world are in the broad phase, and each has its collider.
Collider* ColliderOf(const btCollisionObject& object) {
    return BodyOf(object)->Source;
}

/// Keeps the broad phase's candidates in a list that the caller reuses.
class CandidatesInto : public btBroadphaseAabbCallback {
public:
    explicit CandidatesInto(std::vector<const void*>& objects) : _objects(objects) { _objects.clear(); }
    bool process(const btBroadphaseProxy* proxy) override {
        _objects.push_back(proxy->m_clientObject);
        return true;
    }

private:
    std::vector<const void*>& _objects;
};

/// Writes every object that the ray enters into a buffer, leaving out those on other layers and those it starts in.
class AllRayHits : public btCollisionWorld::RayResultCallback {
public:
    AllRayHits(const Ray& ray, float distance, LayerMask layers, std::span<PhysicsHit> hits)
        : _ray(ray), _distance(distance), _layers(layers), _hits(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Count < _hits.size() && _layers.Contains(ColliderOf(object)->GetNode()->Layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const float distance = result.m_hitFraction * _distance;
        if (distance <= 0 || Count >= _hits.size()) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        _hits[Count++] = {ColliderOf(*result.m_collisionObject), distance, _ray.Origin + _ray.Direction * distance,
                          Normalized(FromBullet(normal))};
        return m_closestHitFraction; // Not narrowing the ray lets it go on to the objects behind.
    }

    std::size_t Count = 0;

private:
    Ray _ray;
    float _distance;
    LayerMask _layers;
    std::span<PhysicsHit> _hits;
};

} // namespace

struct CollisionWorld::Bullet {
    btDefaultCollisionConfiguration Configuration{[] {
        btDefaultCollisionConstructionInfo pools; // No contacts are kept, so the large default pools would be waste.
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 1;
        return pools;
    }()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btNullPairCache NoPairs;
    btDbvtBroadphase Broadphase{&NoPairs};
    btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};
};

CollisionWorld::CollisionWorld() : _bullet(std::make_shared<Bullet>()) {
    _bullet->Broadphase.m_deferedcollide = true;
    Frame::On(Frame::Phase::FixedStep).Add(this, &CollisionWorld::ReportTriggers);
}

CollisionWorld& CollisionWorld::Get() {
    static CollisionWorld& world = *new CollisionWorld; // Never destroyed, like the nodes that it follows.
    return world;
}

void CollisionWorld::Add(Collider& collider) {
    auto known = _bodyOf.find(&collider);
    if (known == _bodyOf.end()) {
        known = _bodyOf.emplace(&collider, _bodies.insert(_bodies.end(), std::make_shared<Body>())).first;
        Body& body = **known->second;
        body.Source = &collider;
        body.Order = ++_made;
        body.Object.setUserPointer(&body);
        _bodiesAt.emplace(collider.GetNode(), &body);
        NodeFollowing::Follow(*collider.GetNode());
    }
    const std::shared_ptr<Body>& body = *known->second;
    body->PlaceVersion = 0;
    if (!std::exchange(body->Pending, true)) _pending.push_back(body);
    ListIfTrigger(body);
}

void CollisionWorld::Remove(Collider& collider) {
    const auto known = _bodyOf.find(&collider);
    if (known == _bodyOf.end()) return;
    const auto place = known->second;
    _bodyOf.erase(known);
    Body& body = **place;
    const Node* node = collider.GetNode();
    for (auto [at, end] = _bodiesAt.equal_range(node); at != end; ++at) {
        if (at->second == &body) {
            _bodiesAt.erase(at);
            NodeFollowing::LetGo(*node);
            break;
        }
    }
    body.Source = nullptr;
    _leftAt = ++_clock;
    if (body.Object.getBroadphaseHandle()) _bullet->World.removeCollisionObject(&body.Object);
    _bodies.erase(place);
}

void CollisionWorld::ListIfTrigger(const std::shared_ptr<Body>& body) {
    if (!body->Source->IsTrigger || std::exchange(body->Listed, true)) return;
    const auto place =
        std::ranges::upper_bound(_triggers, body->Order, {}, [](const auto& listed) { return listed->Order; });
    _triggers.insert(place, body);
}

void CollisionWorld::FollowNodes() {
    NodeFollowing::TakeMoved(_moved);
    if (_moved.empty() && _pending.empty()) return;
    _following.clear();
    for (const Node* node : _moved) {
        for (auto [at, end] = _bodiesAt.equal_range(node); at != end; ++at) _following.push_back(at->second);
    }
    for (const auto& body : _pending) {
        body->Pending = false;
        if (!body->Source) continue;
        _following.push_back(body.get());
        ListIfTrigger(body);
    }
    _pending.clear(); // Lets go of the bodies that have left meanwhile; the others are in the list.
    std::ranges::sort(_following, {}, &Body::Order);
    const auto repeated = std::ranges::unique(_following);
    _following.erase(repeated.begin(), repeated.end());
    for (Body* body : _following) Follow(*body);
}

void CollisionWorld::Follow(Body& body) {
    const Node& node = *body.Source->GetNode();
    if (body.PlaceVersion == node.PlaceVersion()) return;
    if (const Vector3 scale = node.WorldScale(); body.PlaceVersion == 0 || scale != body.Scale) {
        body.Scale = scale;
        body.Shape = body.Source->MakeShape(scale);
        body.Object.setCollisionShape(body.Shape.get());
    }
    body.PlaceVersion = node.PlaceVersion();
    body.MovedAt = ++_clock;
    body.Object.setWorldTransform(Place(node.ToWorld(body.Source->Center), node.Rotation() * body.Source->Turn()));
    if (body.Object.getBroadphaseHandle())
        _bullet->World.updateSingleAabb(&body.Object);
    else
        _bullet->World.addCollisionObject(&body.Object);
}

std::vector<PhysicsHit> CollisionWorld::Sweep(const Capsule& capsule, Vector3 direction, float distance,
                                              LayerMask layers) {
    FollowNodes();
    distance = std::clamp(distance, 0.0f, FarthestCast);
    const btCapsuleShapeZ shape(capsule.Radius, glm::distance(capsule.From, capsule.To));
    const btTransform place = Place((capsule.From + capsule.To) / 2.0f, LookRotation(capsule.To - capsule.From));
    const Vector3 move = direction * distance;
    const Vector3 min = glm::min(capsule.From, capsule.To) - capsule.Radius + glm::min(move, {});
    const Vector3 max = glm::max(capsule.From, capsule.To) + capsule.Radius + glm::max(move, {});

    const auto candidates = [&] {
        if (distance == 0 || direction == Vector3())
            return Candidates(_bullet->Broadphase, ToBullet(min), ToBullet(max)).Objects;
        const Vector3 reach = glm::abs(capsule.To - capsule.From) / 2.0f + capsule.Radius;
        return PathCandidates(_bullet->Broadphase, place.getOrigin(), ToBullet(direction), distance, ToBullet(reach),
                              ToBullet(min), ToBullet(max))
            .Objects;
    }();
    std::vector<PhysicsHit> hits;
    for (const auto* object : candidates) {
        if (!layers.Contains(ColliderOf(*object)->GetNode()->Layer)) continue;
        if (const auto hit = Approach(shape, place, direction, distance, *object))
            hits.emplace_back(*hit).Collider = ColliderOf(*object);
    }
    std::ranges::stable_sort(hits, {}, &PhysicsHit::Distance);
    return hits;
}

std::size_t CollisionWorld::RayTest(const Ray& ray, float distance, LayerMask layers, std::span<PhysicsHit> hits) {
    FollowNodes();
    distance = std::clamp(distance, 0.0f, FarthestCast);
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    if (distance == 0 || unit.Direction == Vector3() || hits.empty()) return 0;
    AllRayHits all(unit, distance, layers, hits);
    _bullet->World.rayTest(ToBullet(unit.Origin), ToBullet(unit.Origin + unit.Direction * distance), all);
    return all.Count;
}

std::size_t CollisionWorld::Overlap(Vector3 center, float radius, LayerMask layers, std::span<Collider*> colliders) {
    FollowNodes();
    const btSphereShape sphere(std::max(radius, 0.0f));
    const btTransform place = Place(center, glm::identity<Quaternion>());
    CandidatesInto found(_candidates);
    _bullet->Broadphase.aabbTest(ToBullet(center - radius), ToBullet(center + radius), found);
    std::size_t count = 0;
    for (const void* candidate : _candidates) {
        if (count == colliders.size()) break;
        const auto& object = *static_cast<const btCollisionObject*>(candidate);
        Collider* collider = ColliderOf(object);
        if (layers.Contains(collider->GetNode()->Layer) && Gap(sphere, place, object).m_distance < 0)
            colliders[count++] = collider;
    }
    return count;
}

bool CollisionWorld::InsideMayHaveChanged(const Body& trigger, std::span<const void* const> candidates) const {
    if (trigger.CheckedAt == 0 || trigger.MovedAt > trigger.CheckedAt || _leftAt > trigger.CheckedAt) return true;
    const auto movedSince = [&](const Body* body) { return body->MovedAt > trigger.CheckedAt; };
    return std::ranges::any_of(candidates,
                               [&](const void* candidate) {
                                   return movedSince(BodyOf(*static_cast<const btCollisionObject*>(candidate)));
                               }) ||
           std::ranges::any_of(trigger.InsideBodies, movedSince);
}

void CollisionWorld::ReportTriggers() {
    FollowNodes(); // Also keeps the list of moved nodes short when nothing asks.
    std::erase_if(_triggers, [](const auto& body) {
        const bool trigger = body->Source && body->Source->IsTrigger;
        body->Listed = trigger;
        return !trigger;
    });
    std::vector<std::shared_ptr<Body>> triggers;
    std::ranges::copy_if(_triggers, std::back_inserter(triggers), [](const auto& body) {
        return body->Source->Entered.HasSubscribers() || body->Source->Exited.HasSubscribers();
    });
    for (const auto& body : triggers) {
        FollowNodes();
        const btBroadphaseProxy* box = body->Object.getBroadphaseHandle();
        if (!box) continue; // The handler of an earlier trigger has disabled it.
        CandidatesInto found(_triggerCandidates);
        _bullet->Broadphase.aabbTest(box->m_aabbMin, box->m_aabbMax, found);
        // An island's triggers stand among thousands of colliders that never move: what overlaps one is worked out
        // again only when it or something in its box or inside it has moved, or something has left the world.
        if (!InsideMayHaveChanged(*body, _triggerCandidates)) continue;
        std::vector<Ref<Collider>> inside;
        std::vector<const Body*> insideBodies;
        for (const void* candidate : _triggerCandidates) {
            const auto& other = *static_cast<const btCollisionObject*>(candidate);
            if (&other != &body->Object && Gap(*body->Shape, body->Object.getWorldTransform(), other).m_distance < 0) {
                inside.emplace_back(ColliderOf(other));
                insideBodies.push_back(BodyOf(other));
            }
        }
        body->CheckedAt = ++_clock;
        body->InsideBodies = std::move(insideBodies);
        const auto before = std::exchange(body->Inside, inside);
        for (Collider* other : before) {
            if (std::count(inside.begin(), inside.end(), other) == 0) body->Source->Exited.Raise(other);
        }
        for (Collider* other : inside) {
            if (other && std::count(before.begin(), before.end(), other) == 0) body->Source->Entered.Raise(other);
        }
    }
}

} // namespace Tarvish
