// Carries out one battle action or taming attempt of the local player: off the mount, into reach, facing the
// target, the request, the motion and the locked movement for the action's length.
#pragma once

#include "core/values/Observable.h"
#include "engine/base/Event.h"
#include "logic/combat/DamageableEntity.h"
#include "logic/combat/UsingActionAlert.h"

#include <memory>
#include <optional>

namespace Tarvish {
class ItemData;
namespace Logic::Timer {
class PredictTimer;
}
} // namespace Tarvish

namespace Tarvish::Logic::Combat {

class BattleAction;

class UsingAction : public Owner {
public:
    enum class State { None = 0, Prepare = 1, Ready = 2, Using = 3, End = 4 };
    /// The reach of a taming tool beyond the animal's own radius: one tile.
    static constexpr float TamingReach = 200;
    static constexpr float ArrivalDistance = 10;
    /// Facing closer than this counts as facing.
    static constexpr float FacingTolerance = 4;
    static constexpr float TamingLength = 0.5f;
    static constexpr std::string_view TamingMotion = "Ride_Saddle";
    /// An approach that comes no closer by this much in this many seconds is blocked, and given up.
    static constexpr float ApproachProgress = 5;
    static constexpr double ApproachPatience = 1.5;

    UsingAction();
    ~UsingAction();

    Event<const std::shared_ptr<BattleAction>&, const DamageableEntity::Ptr&> UsedAction;
    Event<const std::shared_ptr<BattleAction>&> ActionCanceled;
    Event<const std::shared_ptr<BattleAction>&> ActionFinished;
    /// The server refused a battle action that was sent; its refusal is shown to the player as every refusal is.
    Event<const std::shared_ptr<BattleAction>&> ActionRefused;

    void Set(const std::shared_ptr<BattleAction>& action, const DamageableEntity::Ptr& target);
    void SetTamingAction(const std::shared_ptr<const ItemData>& tamingItem, const DamageableEntity::Ptr& target);
    void Clear();
    bool HasValue() const { return _action || _tamingItem; }
    State GetState() const { return _state; }
    void Update();

    Logic::Timer::PredictTimer& TamingTimer();
    Observable<double>& TamingBeginAt() { return _tamingBeginAt; }
    bool IsTamingTimerRunning() const;

private:
    void Step();
    void Prepare();
    void Ready();
    float SendBattleAction();
    void SendTaming();
    bool IsApproachBlocked(float distance);
    static std::optional<float> ReachOf(const DamageableEntity& target, float range);

    std::shared_ptr<BattleAction> _action;
    std::shared_ptr<const ItemData> _tamingItem;
    DamageableEntity::Ptr _target;
    std::optional<float> _radius;
    State _state = State::None;
    double _stateFinishTime = 0;
    UsingActionAlert _actionAlert;
    Observable<double> _tamingBeginAt;
    std::unique_ptr<Logic::Timer::PredictTimer> _tamingTimer;
    struct Approach {
        float Closest = 0;
        double Since = 0;
    };
    std::optional<Approach> _approach;
    bool _waitFrame = false;
};

} // namespace Tarvish::Logic::Combat
