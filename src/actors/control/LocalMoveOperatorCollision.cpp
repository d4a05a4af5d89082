// The stages that turn the move which the local player wants into the one that it can make.
#include "actors/ImmovableBase.h"
#include "actors/control/LocalMoveOperator.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/Storey.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "core/maths/Maths.h"
#include "core/maths/VectorExtensions.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish {
namespace {

/// At full power, whatever the player's own speed.
constexpr float PushSpeed = 250;
/// A slide goes on this far past its obstacle, so that the player does not dither at corners.
constexpr float SlideOverrun = 50;
/// A walk that meets a wall head-on slides aside this far at most, round a post or a table but not down a whole
/// carriage: the slide that leads no nearer the goal ends there.
constexpr float LongestSideSlide = 160;
/// The least share of the move that a slide keeps, the cosine of the angle between them, to lead on towards the goal.
constexpr float LeastSlideLean = 0.1f;
constexpr float LeastPrologueMove = 0.3f;

constexpr float HighestStep = 40;
/// This far above or below its floor's base, the player belongs to the next floor.
constexpr float FloorChangeHeight = 120.00001f;
constexpr float GroundRayLength = 380;

constexpr float DeepWaterNoticeSeconds = 2;

/// Along the surface, to the side that the move leans to.
Vector3 SlideDirection(Vector3 move, Vector3 normal) {
    const Vector3 along = Normalized(Vector3(-normal.z, 0, normal.x));
    return glm::dot(along, move) >= 0 ? along : -along;
}

bool IsPartOfTarget(const Node& touched, const Node& target) {
    if (const auto* vehicle = target.GetInParents<VehicleBase>(); vehicle && touched.IsUnder(vehicle->GetNode()))
        return true;
    const auto* placed = target.GetInParents<ImmovableBase>();
    return placed && touched.Tag == "Interactable" && touched.GetInParents<ImmovableBase>() == placed;
}

/// Whether the walk could only circle the obstacle, because the point that it must reach is in it.
bool LiesWithin(const MoveParam& goal, const CollisionParam& body, const Collider* obstacle) {
    if (goal.MoveType != MoveType::MoveToPosition || goal.DistanceThreshold > body.Radius) return false;
    const Capsule there{WithY(goal.TargetPos, body.CapBegin.y), WithY(goal.TargetPos, body.CapEnd.y), body.Radius};
    return std::ranges::any_of(Physics::CastCapsule(there, Axis::Forward, 0, body.Mask),
                               [obstacle](const PhysicsHit& hit) { return hit.Collider == obstacle; });
}

std::optional<int> StoriesAt(Vector3 position) {
    const Point2 tile(Terrain::Util::ClientPositionToTilePosition(position));
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    return object ? object->Stories() : std::nullopt;
}

std::uint8_t LimitFloor(std::uint8_t floor, std::optional<int> stories) {
    return static_cast<std::uint8_t>(std::clamp<int>(stories.value_or(0) - 1, 0, floor));
}

} // namespace

Vector3 LocalMoveOperator::ProcessCollisionWithSliding(const MoveParam& moveParam, Vector3 delta, Step& step) {
    // Above everything, nothing is in the way.
    if (const auto* driver = PlayerController::Player().Driver.Get(); driver && driver->IsHovering())
        return step.From + delta;
    const Vector3 feet = WithY(step.From, Storey::BaseOf(step.Floor) + step.Height);
    const Vector3 pushed = ProcessUnitPushArea(feet, delta, step);
    if (pushed == Vector3()) return step.From;

    const CollisionParam param = Collisions::CreateCollisionParam(feet, pushed);
    const Vector3 slid = InputSystem::Instance()->MovedByManual() ? Collisions::ProcessSimpleSliding(param)
                                                                  : ProcessPathFindSliding(moveParam, param, step);
    return GameManager::IsPrologueMode ? KeepFreeInPrologue(step.From, pushed, slid) : step.From + slid;
}

Vector3 LocalMoveOperator::ProcessUnitPushArea(Vector3 basePos, Vector3 delta, Step& step) const {
    const auto push = _unitPushArea.ProcessUnitPush(basePos + delta / 2.0f);
    if (!push) return delta;
    step.IsMoving = true;
    return glm::mix(delta, Maths::Make2D(push->Direction) * PushSpeed * Time::Delta(), push->Power);
}

Vector3 LocalMoveOperator::ProcessPathFindSliding(const MoveParam& moveParam, const CollisionParam& param, Step& step) {
    const Vector3 move = param.Direction * param.Distance;
    const auto turnTo = [&](Vector3 direction) {
        CollisionSlideOccurred.Raise(direction);
        step.IsMoving = true;
    };
    // Sideways, the slide spends what it may go; then a walk meets the wall that stands straight before its goal.
    const auto mayGoOn = [&] {
        if (glm::dot(_prevSliding, Normalized(move)) > LeastSlideLean) return true;
        _sideSlideLeft -= param.Distance;
        return _sideSlideLeft >= 0;
    };
    const auto canSlide = [&] {
        CollisionParam slide = param;
        slide.Direction = _prevSliding;
        PhysicsHit ignored;
        return !CheckCollision(moveParam, slide, true, ignored);
    };

    if (PhysicsHit hit; CheckCollision(moveParam, param, false, hit)) {
        const bool isWorthSliding = !LiesWithin(moveParam, param, hit.Collider);
        if (isWorthSliding && _prevSliding == Vector3()) {
            _prevSliding = SlideDirection(move, hit.Normal);
            _slidOn = hit.Collider;
            _slidingKeepLengthCounter = SlideOverrun;
            _sideSlideLeft = LongestSideSlide;
            turnTo(_prevSliding);
        }
        if (isWorthSliding && _prevSliding != Vector3() && canSlide() && mayGoOn())
            return _prevSliding * param.Distance;
        // In a corner the slide along one obstacle runs into the next, such as a counter's end into the stools
        // before it: it slides on along what is in the way now, where that still leads on, rather than stopping. Where
        // the way along it that the move leans to is shut, as the way up the stools' end is by the counter along which
        // a walk from past them to the meal slid, it takes the other way along it, down round the stools' corner.
        if (isWorthSliding && hit.Collider != _slidOn && _sideSlideLeft >= 0) {
            const Vector3 before = _prevSliding, along = SlideDirection(move, hit.Normal);
            for (const Vector3& way : {along, -along}) {
                _prevSliding = way;
                if (!canSlide()) continue;
                _slidOn = hit.Collider;
                _slidingKeepLengthCounter = SlideOverrun;
                turnTo(_prevSliding);
                return _prevSliding * param.Distance;
            }
            _prevSliding = before;
        }
        // Nor that way: it is shut by the next obstacle, as the way along the stools' end is by the counter's end for
        // a walk to the counter from past them. The slide turns back along the first, round its other end, as far as
        // a side slide may go.
        if (isWorthSliding && _prevSliding != Vector3() && _sideSlideLeft >= 0) {
            _prevSliding = -_prevSliding;
            if (canSlide()) {
                _slidingKeepLengthCounter = SlideOverrun;
                turnTo(_prevSliding);
                return _prevSliding * param.Distance;
            }
        }
        GiveUp();
        return {};
    }

    if (_prevSliding == Vector3()) return move;
    if (_slidingKeepLengthCounter < 0) {
        _prevSliding = {};
        turnTo(move);
        return move;
    }
    if (!canSlide()) return move;
    _slidingKeepLengthCounter -= param.Distance;
    return _prevSliding * param.Distance;
}

// The prologue's narrow rooms must not trap the player: one who is stuck is put back where it last moved freely.
Vector3 LocalMoveOperator::KeepFreeInPrologue(Vector3 from, Vector3 wanted, Vector3 slid) {
    if (glm::length(wanted) < LeastPrologueMove) GiveUp();
    if (PhysicsHit hit; !Collisions::CheckCollision(Collisions::CreateCollisionParam(from, slid), true, hit))
        _lastSafePosition = from;
    return slid == Vector3() ? _lastSafePosition.value_or(from) : from + slid;
}

bool LocalMoveOperator::CheckCollision(const MoveParam& moveParam, const CollisionParam& param,
                                       bool collideOnOverlapped, PhysicsHit& hit) {
    if (!Collisions::CheckCollision(param, collideOnOverlapped, hit)) return false;
    if (moveParam.TargetObj && IsPartOfTarget(*hit.Collider->GetNode(), *moveParam.TargetObj))
        _outcome = Outcome::Reached;
    return true;
}

// False when the step cannot be made.
bool LocalMoveOperator::ProcessHeight(Step& step) {
    if (GameManager::IsPrologueMode || !TerrainBase::IsPlayerInitialized()) {
        step.Floor = 0;
        step.Height = 0;
        return true;
    }
    if (step.To == step.From) return true;

    const float depth = TerrainBase::Instance()->GetTileDepth(Terrain::Util::ClientPositionToTilePosition(step.To));
    if (TerrainWater::IsTooDeepToSwim(depth, PlayerController::Player().SwimmableDepthRatio())) {
        // A balloon passes over everything else but keeps to the island: the open sea ends its flight too, only
        // without the swimmer's notice.
        const auto* driver = PlayerController::Player().Driver.Get();
        const bool isHovering = driver && driver->IsHovering();
        if (!isHovering && Time::Now() >= _nextDeepWaterNotice) {
            _nextDeepWaterNotice = Time::Now() + DeepWaterNoticeSeconds / 2;
            NoticeDeepWater();
        }
        return false;
    }

    const float base = Storey::BaseOf(step.Floor);
    const std::optional<float> ground = GetWorldHeight(step.To, step.Floor, step.Height);
    const std::optional<int> stories = StoriesAt(step.To);
    const std::uint8_t floor = LimitFloor(step.Floor, stories);
    const float footing = ground.value_or(Storey::BaseOf(floor));
    if (std::abs(footing - (base + step.Height)) > HighestStep) {
        step.Floor = LimitFloor(step.Floor, StoriesAt(step.From));
        const float ownBase = Storey::BaseOf(step.Floor);
        step.Height = GetWorldHeight(step.From, step.Floor, step.Height).value_or(ownBase) - ownBase;
        return false;
    }

    const float rise = footing - Storey::BaseOf(floor);
    step.Floor = floor;
    if (rise > FloorChangeHeight && floor + 1 < stories.value_or(0)) ++step.Floor;
    if (rise < -FloorChangeHeight && floor > 0) --step.Floor;
    step.Height = footing - Storey::BaseOf(step.Floor);
    PlayerController::Instance()->WaterRetardingSpeedRatio =
        TerrainWater::GetRelativeSpeed(step.Floor == 0 ? depth : 0);
    return true;
}

std::optional<float> LocalMoveOperator::GetWorldHeight(Vector3 position, std::uint8_t floor, float height) {
    const Ray down{WithY(position, Storey::BaseOf(floor + 1) + height), -Axis::Up};
    for (const PhysicsHit& hit : Physics::CastRay(down, GroundRayLength, LayerHelper::PropMask())) {
        if (hit.Collider->GetNode()->Tag == "Steppable") return hit.Point.y;
    }
    return std::nullopt;
}

void LocalMoveOperator::NoticeDeepWater() {
    UIManager::SystemMsg("NoticeDeepWater", L10N::T::_("깊어서 더이상 이동할 수 없습니다."), DeepWaterNoticeSeconds);
}

} // namespace Tarvish
