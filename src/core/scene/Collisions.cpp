#include "core/scene/Collisions.h"

#include "core/maths/Maths.h"
#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace Tarvish::Collisions {
namespace {

constexpr float CharacterHeight = 180;
constexpr float CharacterRadius = 20;
/// Keeps the capsule just clear of the floor.
constexpr float SphereInset = CharacterRadius + 0.001f;

constexpr int SlideAttempts = 4;
constexpr float SlideTurn = 45;
constexpr float SlideFriction = 0.85f;
/// A slide shorter than this, or one that goes back by more than this share of its length, is no way on.
constexpr float MinimumSlide = 1;
constexpr float BackwardSlack = 0.01f;

Vector3 TurnedBy(Vector3 vector, float yaw) {
    return FromEuler({0, yaw, 0}) * vector;
}

/// Runs a query into a buffer that stays for the next one. A query that fills it is run again in one twice as large,
/// which is then kept: every collider is answered, and a crowded scene costs an allocation once, not every frame.
template <class Entry, class Query>
std::span<Entry> FillGrowing(std::vector<Entry>& buffer, const Query& query) {
    std::size_t count = query(std::span(buffer));
    while (count == buffer.size()) {
        buffer.resize(count * 2);
        count = query(std::span(buffer));
    }
    return std::span(buffer).first(count);
}

} // namespace

CollisionParam CreateCollisionParam(Vector3 beginPosition, Vector3 delta) {
    const Vector3 feet{beginPosition.x, std::max(beginPosition.y, 0.0f), beginPosition.z};
    return {.CapBegin = feet + Axis::Up * SphereInset,
            .CapEnd = feet + Axis::Up * (CharacterHeight - SphereInset),
            .Radius = CharacterRadius,
            .Direction = Normalized(delta),
            .Distance = glm::length(delta),
            .Mask = LayerHelper::PropMask()};
}

RayCastResult TryCapsuleCast(const CollisionParam& param, PhysicsHit& hit) {
    const Capsule capsule{param.CapBegin, param.CapEnd, param.Radius};
    const Vector3 direction = param.Direction == Vector3() ? Axis::Forward : param.Direction;
    for (const PhysicsHit& met : Physics::CastCapsule(capsule, direction, param.Distance, param.Mask)) {
        if (met.Collider->IsTrigger) continue;
        hit = met;
        return met.Distance > 0 ? RayCastResult::Blocked : RayCastResult::Overlapped;
    }
    hit = {};
    return RayCastResult::Pass;
}

namespace {

/// Whether anything but what the capsule already stands in meets it along the move or at its end: what it stands in
/// lets it go, and must not let it through whatever lies beyond. `hit` becomes what blocks it.
bool BlockedBeyondWhatItStandsIn(const CollisionParam& param, PhysicsHit& hit) {
    const Capsule capsule{param.CapBegin, param.CapEnd, param.Radius};
    const Vector3 direction = param.Direction == Vector3() ? Axis::Forward : param.Direction;
    // Nearest first, so what the capsule stands in comes before all else.
    const std::vector<PhysicsHit> along = Physics::CastCapsule(capsule, direction, param.Distance, param.Mask);
    const auto standsIn = std::span(along).first(static_cast<std::size_t>(
        std::ranges::find_if(along, [](const PhysicsHit& met) { return met.Distance > 0; }) - along.begin()));
    const auto isOther = [standsIn](const PhysicsHit& met) {
        return !met.Collider->IsTrigger &&
               std::ranges::none_of(standsIn, [&met](const PhysicsHit& in) { return in.Collider == met.Collider; });
    };
    const auto found = [&hit, &isOther](std::span<const PhysicsHit> hits) {
        const auto other = std::ranges::find_if(hits, isOther);
        if (other != hits.end()) hit = *other;
        return other != hits.end();
    };
    if (found(std::span(along).subspan(standsIn.size()))) return true;
    const Vector3 move = direction * param.Distance;
    const Capsule there{param.CapBegin + move, param.CapEnd + move, param.Radius};
    const std::vector<PhysicsHit> atTheEnd = Physics::CastCapsule(there, direction, 0, param.Mask);
    return found(atTheEnd);
}

} // namespace

bool CheckCollision(CollisionParam param, bool collideOnOverlapped, PhysicsHit& hit) {
    const RayCastResult onTheWay = TryCapsuleCast(param, hit);
    if (onTheWay == RayCastResult::Blocked) return true;
    if (onTheWay == RayCastResult::Overlapped) return collideOnOverlapped || BlockedBeyondWhatItStandsIn(param, hit);

    const Vector3 move = param.Direction * std::exchange(param.Distance, 0.0f);
    param.CapBegin += move;
    param.CapEnd += move;
    return TryCapsuleCast(param, hit) != RayCastResult::Pass;
}

namespace {

/// Slides the move along what it meets, a few times over. The first turn goes `firstTurn` degrees where that is not
/// zero, and otherwise towards the obstacle's run; `chosenTurn`, where given, learns which way that was.
std::optional<Vector3> Slide(CollisionParam param, float firstTurn, float* chosenTurn) {
    for (int attempt = 0; attempt < SlideAttempts; ++attempt) {
        const Vector3 move = param.Direction * param.Distance;
        PhysicsHit hit;
        if (!CheckCollision(param, false, hit)) return move;

        // Turning towards the obstacle's run first lets even a head-on move get past a corner.
        const Vector3 normal = Normalized(Maths::Make2D(hit.Normal));
        const Vector3 along = TurnedBy(-normal, 90);
        float turn = glm::dot(param.Direction, along) > 0 ? SlideTurn : -SlideTurn;
        if (attempt == 0) {
            if (firstTurn != 0) turn = firstTurn;
            if (chosenTurn) *chosenTurn = turn;
        }
        const Vector3 turned = TurnedBy(move, turn);
        const Vector3 slide = turned - normal * glm::dot(normal, turned);
        param.Direction = Normalized(slide);
        param.Distance = glm::length(slide) * SlideFriction;
    }
    return std::nullopt;
}

} // namespace

Vector3 ProcessSimpleSliding(CollisionParam param) {
    float turn = 0;
    const std::optional<Vector3> first = Slide(param, 0, &turn);
    const auto onward = [&](const std::optional<Vector3>& slide) {
        return slide && glm::length(*slide) >= MinimumSlide &&
               glm::dot(*slide, param.Direction) >= -BackwardSlack * glm::length(*slide);
    };
    if (turn == 0 || onward(first)) return first.value_or(Vector3());
    // A move met head-on, with something beside the obstacle on the side it turned to, may pass on the other side: a
    // player holding one key into a rock and the stone by it is neither held there for good nor pushed back.
    if (const std::optional<Vector3> other = Slide(param, -turn, nullptr); onward(other)) return *other;
    return first.value_or(Vector3());
}

namespace {

std::vector<PhysicsHit>& RaycastHits() {
    static std::vector<PhysicsHit> hits(RayCastBufferSize);
    return hits;
}

std::vector<Collider*>& Colliders() {
    static std::vector<Collider*> colliders(OverlapBufferSize);
    return colliders;
}

} // namespace

std::span<const PhysicsHit> RayCast(const Ray& ray, float distance, LayerMask mask) {
    return FillGrowing(RaycastHits(),
                       [&](std::span<PhysicsHit> room) { return Physics::CastRay(ray, distance, mask, room); });
}

std::span<Collider* const> OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    return FillGrowing(Colliders(),
                       [&](std::span<Collider*> room) { return Physics::OverlapSphere(center, radius, mask, room); });
}

void ClearBuffers() {
    std::ranges::fill(RaycastHits(), PhysicsHit{});
    std::ranges::fill(Colliders(), nullptr);
}

Node* RayCastContextAction(const Ray& ray, LayerMask mask, std::string_view tag) {
    for (const PhysicsHit& hit : Physics::CastRay(ray, Physics::Unlimited, mask)) {
        for (Node* node = hit.Collider->GetNode(); node; node = node->Parent()) {
            if (tag.empty() || node->Tag == tag) return node;
        }
    }
    return nullptr;
}

} // namespace Tarvish::Collisions
