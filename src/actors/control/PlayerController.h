// Controls the local player: turns input into goals, runs the movement once a frame, and sets its pace. Features
// steer and watch the player through it. Positions are client positions.
//
// Teleports, the dash, death and the player's other own actions are in PlayerControllerActions.cpp.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"
#include "core/shared/Teleport.h"
#include "core/values/Observable.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "render/particles/ParticleType.h"

#include <set>
#include <vector>

namespace Tarvish {

namespace Messages {
struct SetBaseMoveSpeed;
}

class CharacterBehavior;
class LocalMotionUpdater;
class LocalMoveNavigator;
class LocalMoveOperator;
class PlayerBehavior;
struct InputCommandMessage;
struct Ray;

class PlayerController : public Singleton<PlayerController> {
    COMPONENT(PlayerController, Singleton)

public:
    using TeleportType = Shared::Teleport::TeleportType;

    /// In units a second.
    static constexpr float DefaultMoveSpeed = 500;
    static constexpr float MoveSpeedTired = 180;
    /// In degrees a second.
    static constexpr float DefaultRotSpeed = 540;
    /// How near to a point a walk ends, unless told otherwise.
    static constexpr float DefaultArrivalDistance = 10;

    PlayerController();
    ~PlayerController() override;

    /// There is one for as long as there is a controller. Do not keep it: the server's appear record replaces it.
    static PlayerBehavior& Player();
    static LocalMoveOperator& MoveOperator();
    /// A reconnect replaces it.
    static LocalMotionUpdater& MotionUpdater();

    /// The player has set off by stick, keys, drag or click.
    Event<> MoveStarted;
    /// That walk is over, however it ended; also raised by a teleport.
    Event<> MoveEnded;
    Event<> TryMoveWhenLocked;

    // Steering

    void MoveToPosition(Vector3 position, Callback<> onComplete = {}, float distance = DefaultArrivalDistance,
                        bool completeIfBlocked = false, bool showMoveCursor = false);
    void MoveToPosition(const Ray& ray, Callback<> onComplete = {}, float distance = DefaultArrivalDistance,
                        bool completeIfBlocked = false, bool showMoveCursor = false);
    /// `onGivenUp` is called when the walk is given up short of the target, at an obstacle in its way.
    void MoveToTarget(Node* target, Callback<> onComplete = {}, float distance = DefaultArrivalDistance,
                      bool completeIfBlocked = false, Callback<> onGivenUp = {});
    void RotateToObject(const Node* target, bool snap = false);
    void RotateToPosition(Vector3 position, bool snap = false);
    void TurnToYaw(float yaw, bool snap = false);
    /// In the next frame. A stick that is held must be let go before it moves the player again.
    void StopMove() { _stopMoveReserved = true; }
    /// Stops, until the stick is turned or let go.
    void IgnoreSimilarMoveDirection();
    void ShowMoveCursor(Vector3 position) const;
    void UpdateLastSentTransform(Vector3 position, float height, float yaw, std::uint8_t floor);

    /// Nothing is moved, played or sent meanwhile. It also sets the move lock.
    bool CutScenePlayMode() const { return _isCutScenPlayMode; }
    void SetCutScenePlayMode(bool on);
    /// Only forced requests change the clip.
    bool IsProhibitAnimRefresh = false;
    bool IgnoreOcclusionCheck = false;
    /// No river carries the player off while a screen has its key in here.
    std::set<std::string> WaterFlowRegisterSet;
    /// How many pixels tell a drag from a tap.
    float DragThreshold();

    // Pace

    float WaterRetardingSpeedRatio = 1;
    float CheatMoveSpeedMultiply = 1;

    /// On open ground, and where the player is now.
    float MoveSpeed() const;
    float GetCurrentMoveSpeed() const;
    float GetTileMoveSpeedRatio(Vector3 worldPos) const;
    void SetBaseMoveSpeed(const Messages::SetBaseMoveSpeed& speed);
    float RotateSpeed() const;
    void SetRotateSpeed(float degreesPerSecond) { _rotateSpeed = degreesPerSecond; }

    // Actions

    /// Behind the curtain, unless `instance`. The position's y counts from the ground, whatever the floor.
    void Teleport(Vector3 position, std::uint8_t floor, TeleportType type, bool instance);
    void Teleport(Vector3 position, TeleportType type, bool instance) { Teleport(position, 0, type, instance); }
    /// Takes the target's place and heading at once.
    void SnapToTarget(const Node& target);
    bool IsMovablePosition(Vector3 clientPos) const;

    /// The dash.
    bool CanTryJump() const;
    void TryJump();
    void PrepareCPR(const CharacterBehavior& target);
    void ResurrectionRequest(std::optional<Point2> warpholeTile = {});
    void RequestReviveImmediately(std::optional<std::string> voucherId);
    void Sleep(bool sleep);

private:
    /// After the input system, before the characters.
    int UpdateOrder() const override { return -100; }
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    void CreateProvisionalPlayer();
    void CreateMovement();
    void ReplaceMotionUpdater();
    LocalMoveNavigator& Steer();
    /// The points that a walk from where the player stands to `to` on storey `toFloor` passes, `to` last: by the
    /// stairs and doorways of houses.
    std::vector<Vector3> PlanRoute(Vector3 to, int toFloor) const;
    /// The storey that a walk from where the player stands to the point goes to: the player's own where a house's
    /// storey holds the point there, else the ground.
    int FloorOfGoal(Vector3 to) const;
    void WalkToPosition(Vector3 position, int floor, Callback<> onComplete, float distance, bool completeIfBlocked,
                        bool showMoveCursor);
    void WalkRoute();
    void RouteLegEnded();

    void InputMoved(const InputCommandMessage& message);
    void ProcessInputDirectionalMove();
    void EndDirectionalMove();
    void ProcessInputPickingMove(const InputCommandMessage& message, bool showMoveCursor);
    /// A tap, or a click of the PC's first button, on the ground walks there; on a thing it opens its ring instead.
    void WalkToTapped(const InputCommandMessage& message);
    void CheckPickingMoveEnded();

    void CheckOcclusion();
    void RefreshPlayerOutline();
    void Player_TileChanged();
    void Player_MotionConditionChanged();

    void SubscribeActions();
    void InputPlayerJumped();
    void Player_Died();
    void Player_Revived();

    float _bushMoveSpeedRatioTiny = 0.75f;
    float _bushMoveSpeedRatioSmall = 0.75f;
    float _bushMoveSpeedRatioMedium = 0.75f;
    float _bushMoveSpeedRatioLarge = 0.75f;
    float _roadMoveSpeedRatio = 1.2f;
    ParticleType _dieParticleType;
    ParticleType _moveCursorParticle;
    /// 0 takes it from the screen's density.
    float _dragThreshold = 0;

    std::unique_ptr<LocalMoveNavigator> _localMoveNavigator;
    std::unique_ptr<LocalMoveOperator> _localMoveOperator;
    std::unique_ptr<LocalMotionUpdater> _localMotionUpdater;

    /// A walk by stick or keys, or to a point, is under way.
    bool _manualDirectionalMove = false;
    bool _manualPickingMove = false;
    Vector3 _manualMoveDir;
    std::optional<Vector3> _lastMoveDir;
    bool _manualMoveAllowed = true;
    bool _ignoreSimilarMoveDir = false;
    bool _stopMoveReserved = false;
    bool _isCutScenPlayMode = false;

    /// A walk through doorways: the points still to pass, then its goal and what it asked for at the end.
    struct Route {
        std::vector<Vector3> Points;
        Ref<Node> Target;
        bool ToTarget = false;
        Callback<> OnComplete;
        float Distance = DefaultArrivalDistance;
        bool CompleteIfBlocked = false;
        Callback<> OnGivenUp;
    };
    Route _route;
    Vector3 _routeLeg;

    float _rotateSpeed = DefaultRotSpeed;
    std::unique_ptr<Messages::SetBaseMoveSpeed> _baseMoveSpeed;
    Observable<bool> _occluded;
    int _dieParticleId = 0;
};

} // namespace Tarvish
