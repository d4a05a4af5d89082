// The local player's battles: the combat mode that the server switches, the selected target, the nearby fighters,
// the actions and their slots, the action in progress and the queue of hits.
#pragma once

#include "app/GameSystem.h"
#include "core/values/Observable.h"
#include "data/player/PlayerActions.h"
#include "logic/combat/BattleAction.h"
#include "logic/combat/DamageableEntities.h"
#include "logic/combat/DamagedProcesser.h"
#include "logic/combat/UsingAction.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Actions;
struct AttackAlerted;
struct BattleBegun;
struct BattleEnded;
struct BattleScenario;
struct TensionChanged;
struct VehicleProjectileFired;
} // namespace Messages

class ItemData;
class PlayerBehavior;

class CombatSystem : public GameSystem<CombatSystem> {
    COMPONENT(CombatSystem, GameSystem)

public:
    using BattleActionPtr = std::shared_ptr<Logic::Combat::BattleAction>;
    using Target = Observable<DamageableEntity::Ptr>;

    CombatSystem();
    ~CombatSystem() override;

    Event<bool> ChangedCombatMode;
    Event<const Messages::AttackAlerted&> AttackAlerted;
    Event<const Messages::VehicleProjectileFired&> VehicleProjectileFired;
    Event<> PlayerActionsUpdated;
    Event<const BattleActionPtr&> BattleActionUsed;
    Event<const BattleActionPtr&> BattleActionCanceled;
    Event<const Messages::TargetChanged&> TargetChanged;

    /// Actions by slot; empty entries allowed. Empty until a list with a slotted action.
    const std::vector<BattleActionPtr>& ActionSlots() const { return _actionSlots; }
    Logic::Combat::UsingAction& UsingAction() { return _usingAction; }
    Logic::Combat::DamagedProcesser& DamagedProcesser() { return _damagedProcesser; }
    Logic::Combat::DamageableEntities& DamageableEntities() { return _damageableEntities; }

    bool CombatMode() const { return _combatMode; }
    /// Whether the local player fights now; false before the system exists.
    static bool IsInCombat() { return HasInstance() && Instance()->CombatMode(); }
    void SetCombatMode(bool combatMode);
    Target& GetTarget() { return _target; }
    /// The engine time from which the battle may be left.
    Observable<float>& BattleLeaveAvailableAt() { return _battleLeaveAvailableAt; }

    /// Switches the preview of the attack areas; only the developer tools do.
    static inline bool AttackAlertEnabled = false;

    void SelectTarget(const DamageableEntity::Ptr& target);
    void SelectTarget(const std::string& entityId);
    void ClearTarget() { SelectTarget(DamageableEntity::Ptr()); }
    static void ExitBattle();
    static bool IsPvPEnabled();
    static bool IsHostilePlayer(const PlayerBehavior* otherPlayer);

    // Actions
    std::vector<BattleActionPtr> GetCurrentBattleActions() const;
    BattleActionPtr GetBattleAction(const std::string& id) const;
    void SetCurrentBattleActions(const std::vector<BattleActionPtr>& actions);
    bool IsUsableAction(const BattleActionPtr& action) const;
    bool IsUsableTamingAction();
    void UseBattleAction(const std::string& id);
    void UseBattleAction(const std::string& id, DamageableEntity::Ptr target, bool targetSelect);
    void UseTamingAction(const DamageableEntity::Ptr& target, const std::shared_ptr<const ItemData>& tool);
    /// The action that stands in the slot while the server gives none; null when there is none.
    const Yaml::PlayerAction* GetPlaceholderAction(int index);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnMainSceneLoaded();
    void OnReady();

    void OnBattleBegun(const Messages::BattleBegun& begun);
    void OnBattleEnded(const Messages::BattleEnded& ended);
    void OnDamaged(const Messages::Damaged& damaged);
    void OnTargetChanged(const Messages::TargetChanged& changed);
    void OnTensionChanged(const Messages::TensionChanged& changed);
    void OnActions(const Messages::Actions& actions);
    void OnBattleScenario(const Messages::BattleScenario& scenario);
    void OnVehicleProjectileFired(const Messages::VehicleProjectileFired& fired);
    void OnTargetReport(const DamageableEntity::Ptr& target);
    void OnDamagePlayed(const Messages::Damaged& damaged);
    void OnUsedAction(const BattleActionPtr& action, const DamageableEntity::Ptr& target);
    void RebuildSlots();
    void RefillPlaceholderActions();
    static float RetreatTime();

    bool _combatMode = false;
    Logic::Combat::DamageableEntities _damageableEntities;
    Logic::Combat::UsingAction _usingAction;
    Logic::Combat::DamagedProcesser _damagedProcesser{_damageableEntities};
    OrderedMap<std::string, BattleActionPtr> _currentActions;
    bool _isDirtyPlaceholderActions = true;
    std::map<int, const Yaml::PlayerAction*> _currentPlaceholderActions;
    Target _target{nullptr,
                   [](const DamageableEntity::Ptr& a, const DamageableEntity::Ptr& b) { return SameEntity(a, b); }};
    Observable<float> _battleLeaveAvailableAt;
    std::optional<double> _actionSlotsDirtyAt;
    std::vector<BattleActionPtr> _actionSlots;
};

} // namespace Tarvish
