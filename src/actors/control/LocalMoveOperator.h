// Moves the local player, without waiting for the server: each frame it works out the next place from the goals, the
// clip's root motion, the river and what is in the way, and hands that to the message generator.
//
// What may stop a step (animals, obstacles, water, floors) is in LocalMoveOperatorCollision.cpp.
#pragma once

#include "actors/control/LocalUnitPushArea.h"
#include "actors/control/MoveGoals.h"
#include "actors/control/MoveMsgGenerator.h"
#include "engine/base/Event.h"

namespace Tarvish {

class LocalMotionUpdater;
struct CollisionParam;
struct PhysicsHit;
struct PlayerAnimationClipInfo;

class LocalMoveOperator {
public:
    /// A walk has reached its goal, or has been given up.
    Event<> MovingBlocked;
    Event<float> YawUpdated;
    Event<> TargetYawReached;
    /// A slide along an obstacle begins or ends; with the way in which the player goes on.
    Event<Vector3> CollisionSlideOccurred;

    void SetMotionUpdater(LocalMotionUpdater& motionUpdater);
    LocalUnitPushArea& UnitPushArea() { return _unitPushArea; }

    // Where the player logically is; until that is first set, where its character is.
    /// In y, the height above its floor.
    Vector3 LastSentPosition() const;
    std::uint8_t LastSentFloor() const;
    float LastSentYaw() const;
    /// Whether it walked of its own accord in this frame.
    bool MovedByManual() const { return _movedByManual; }

    /// For a place that the server knows already.
    void UpdateLastSent(Vector3 position, float height, float yaw, std::uint8_t floor);
    /// The position's y counts from the ground, whatever the floor.
    void Teleport(Vector3 position, std::uint8_t floor);
    /// The step of a frame. The goals may be changed by the events while it runs.
    void ProcessLocalPlayerMovements(const MoveParam& moveParam, const YawParam& yawParam);
    /// Does not wait for the path delay.
    void SendPendingMovement() { _moveMsgGenerator.SendMoveMessage(); }

    /// The y of what can be stepped on there, within a floor's height.
    static std::optional<float> GetWorldHeight(Vector3 position, std::uint8_t floor, float height);
    static void NoticeDeepWater();

private:
    /// One frame's move, as it passes through the stages.
    struct Step {
        /// On the ground plane.
        Vector3 From;
        Vector3 To;
        std::uint8_t Floor = 0;
        float Height = 0;
        float Yaw = 0;
        bool IsYawSnapped = false;
        bool IsMoving = false;
    };
    enum class Outcome { Underway, Reached, Blocked };

    Vector3 ProcessOwnMove(const MoveParam& moveParam, const YawParam& yawParam, Step& step);
    Vector3 ProcessLocomotionLocalPlayer(Vector3 from, const MoveParam& moveParam);
    void ProcessYaw(const YawParam& yawParam, Step& step);
    Vector3 ProcessWaterFlowLocalPlayer(Step& step);
    void Report(const Step& step);
    void ConcludeGoal(const MoveParam& moveParam);

    Vector3 ProcessCollisionWithSliding(const MoveParam& moveParam, Vector3 delta, Step& step);
    Vector3 ProcessUnitPushArea(Vector3 basePos, Vector3 delta, Step& step) const;
    Vector3 ProcessPathFindSliding(const MoveParam& moveParam, const CollisionParam& param, Step& step);
    Vector3 KeepFreeInPrologue(Vector3 from, Vector3 wanted, Vector3 slid);
    bool CheckCollision(const MoveParam& moveParam, const CollisionParam& param, bool collideOnOverlapped,
                        PhysicsHit& hit);
    bool ProcessHeight(Step& step);
    void GiveUp();

    std::optional<Vector3> _lastSentPosition;
    std::optional<float> _lastSentYaw;
    std::optional<std::uint8_t> _lastSentFloor;
    bool _movedByManual = false;
    /// Of the goal, in this frame.
    Outcome _outcome = Outcome::Underway;

    /// Zero when not sliding.
    Vector3 _prevSliding;
    /// What the slide goes along, compared only, never reached through: it may be gone.
    const void* _slidOn = nullptr;
    /// How much further to slide once the direct way is free.
    float _slidingKeepLengthCounter = 0;
    /// How much further the slide may go that takes the walk no nearer its goal.
    float _sideSlideLeft = 0;
    /// In the prologue, the last place from which a move was free.
    std::optional<Vector3> _lastSafePosition;
    double _nextDeepWaterNotice = 0;

    MoveMsgGenerator _moveMsgGenerator;
    Ref<LocalMotionUpdater> _motionUpdater;
    LocalUnitPushArea _unitPushArea;
};

} // namespace Tarvish
