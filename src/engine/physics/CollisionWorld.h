// The enabled colliders, kept in Bullet's broad phase. Internal to the engine.
#pragma once

#include "engine/base/Owner.h"
#include "engine/physics/Physics.h"

#include <list>
#include <memory>
#include <unordered_map>

namespace Tarvish {

class Node;

class CollisionWorld : public Owner {
public:
    static CollisionWorld& Get();

    /// Adding one again makes its shape afresh.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::vector<PhysicsHit> Sweep(const Capsule& capsule, Vector3 direction, float distance, LayerMask layers);
    /// These two allocate nothing: see Physics.h.
    std::size_t RayTest(const Ray& ray, float distance, LayerMask layers, std::span<PhysicsHit> hits);
    std::size_t Overlap(Vector3 center, float radius, LayerMask layers, std::span<Collider*> colliders);

    /// A collider's place in the world, which its broad phase's entries point to.
    struct Body;

private:
    struct Bullet;

    CollisionWorld();
    void FollowNodes();
    void Follow(Body& body);
    /// Puts it in the list of triggers if its collider is one and it is not there yet.
    void ListIfTrigger(const std::shared_ptr<Body>& body);
    void ReportTriggers();
    /// Whether anything may have come into the trigger or left it since it was last looked at, given what lies in its
    /// box now.
    bool InsideMayHaveChanged(const Body& trigger, std::span<const void* const> candidates) const;

    std::shared_ptr<Bullet> _bullet;
    /// In the order they were added. An island's structures add and take away a thousand at once, which searches of a
    /// list made slow: each is found by its collider, and leaves the list without moving the others.
    std::list<std::shared_ptr<Body>> _bodies;
    std::unordered_map<const Collider*, std::list<std::shared_ptr<Body>>::iterator> _bodyOf;
    /// An island holds thousands of colliders that never move, so a query reads only the bodies added or changed since
    /// the last and those whose nodes have moved, found through the nodes.
    std::unordered_multimap<const Node*, Body*> _bodiesAt;
    std::vector<std::shared_ptr<Body>> _pending;
    /// The bodies whose colliders were triggers when last added or followed, in the order they were made: an island
    /// holds thousands of colliders, few of them triggers. Those that have left or stopped being triggers leave it at
    /// the next report.
    std::vector<std::shared_ptr<Body>> _triggers;
    std::vector<const Node*> _moved;
    std::vector<Body*> _following;
    std::uint64_t _made = 0;
    /// The broad phase's answer to an overlap, kept so that asking again allocates nothing; and to a trigger's box,
    /// apart, since a trigger's handlers may ask for overlaps.
    std::vector<const void*> _candidates;
    std::vector<const void*> _triggerCandidates;
    /// Counts the changes to the bodies' places and the looks into the triggers, in order.
    std::uint64_t _clock = 0;
    /// When a body last left the world.
    std::uint64_t _leftAt = 0;
};

} // namespace Tarvish
