// The battle action panel: the action slots, taming, the battle toggle, the leave button and the auto-battle and
// lock switches. It keeps the buttons in step with the combat system, fires the basic attack while auto battle is on,
// repeats a held action once it is usable, and explains a refused press.
#pragma once

#include "core/values/Observable.h"
#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "logic/combat/DamageableEntity.h"
#include "ui/framework/controls/selectables/WidgetStates.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Combat {
class BattleAction;
}
namespace Messages {
struct PetActiveSkill;
}
namespace Yaml {
struct PlayerAction;
}

class ActionTooltipBase;
class BattleActionButton;
class BattleActionButtonContainer;
class CombatGroup;
class SelectableWidget;

class BattleActionButtons : public Component, public IScreenResizeReceiver {
    COMPONENT(BattleActionButtons, Component)

public:
    NESTED_ENUM(BattleLeaveState, Deactive, Prepare, InBattle);
    static constexpr std::string_view AutoBattleKey = "AutoBattle";
    static constexpr std::string_view AutoBattleClikedKey = "AutoBattleClicked";
    /// How long a tap waits for its action to become usable.
    static constexpr double PressMemorySeconds = 0.5;
    /// How long a tap on the taming slot waits for the attack under way to end: longer than a battle action lasts, so
    /// that a snare thrown as a punch lands is thrown once it has, before auto battle punches again.
    static constexpr double TamingPressSeconds = 1.5;
    /// How long auto battle waits after the basic attack's prohibition.
    static constexpr double AutoBattleDelay = 0.3;
    static constexpr float MessageSeconds = 3;

    Event<> BattleLeaveClicked;
    Event<const std::string&> ActionUsed;
    Event<const std::string&> PetActionUsed;
    Event<> TamingActionUsed;

    void Show();
    void Hide();
    bool IsShown() const { return _isShow; }
    void OnChangeViewMode(int view);
    void SetToggleButton(std::optional<bool> alert);
    /// Keeps the battle toggle out of sight while something lies over it under that key, such as a talk's band that
    /// takes the taps there: half covered, it could not be pressed.
    void HideToggle(bool hide, const std::string& key);
    Node* GetButton(int slot) const;
    BattleActionButtonContainer& Container() const { return *_actionButtons; }
    BattleLeaveState LeaveState() const { return _battleLeaveState.Value(); }
    bool AutoBattle() const { return _autoBattle.Value(); }

    void RefreshDirtyItems();
    void RefreshLeaveButton();
    /// The pet's special action for fights, and its cool-down.
    void RefreshPetAction();
    /// The pet's first skill that it may use in a fight; none out of one.
    std::optional<Messages::PetActiveSkill> GetPetBattleActionSkills() const;
    void RefreshPlayerActions();
    void RefershTamingState();
    void ProcessReservedPlayerAction();
    /// Throws the snare that a tap asked for while an attack was under way, once it has ended; true while the tap
    /// waits or when it was used, so that auto battle begins no attack meanwhile.
    bool UsePressedTaming();
    bool UsePlayerPressedAction();
    bool DoPlayerAction(const std::string& id);
    bool DoPlayerAction(const std::shared_ptr<Logic::Combat::BattleAction>& action);
    static std::string GetActionFailReason(const Logic::Combat::BattleAction* action);
    static std::string GetActionFailReason(const Yaml::PlayerAction* action);
    static bool LacksStamina(const Logic::Combat::BattleAction& action);
    static std::string GetTamingFailReason(const DamageableEntity::Ptr& target);
    void OnChangeScreenSize() override;

private:
    void OnStart() override;
    void OnUpdate() override { RefreshDirtyItems(); }
    void OnDisable() override {
        _pressedPlayerActions.clear();
        _tamingPressedAt.reset();
    }
    void OnPlayerActionPress(BattleActionButton& button, bool press);
    void OnPetActionPress(BattleActionButton& button, bool press);
    void OnTameActionPress(BattleActionButton& button, bool press);
    void ShowTooltip(BattleActionButton& button, ActionTooltipBase& tooltip);
    void ShowAutoBattleTooltip();
    void ShowBattleModeLockTooltip(bool on);
    void ShowSwitchTooltip(Node* button, const std::string& text);
    void OnLeaveClicked();
    void OnToggleClicked();
    static void HideActionTooltip();

    Link<BattleActionButtonContainer> _actionButtons;
    Link<Node> _toggleButton;
    Link<Node> _normalToggle;
    Link<Node> _alertToggle;
    Link<Node> _disabledToggle;
    Link<Node> _leaveButton;
    WidgetStates _leaveButtonstateSet;
    Link<SelectableWidget> _battleModeLockButton;
    Link<SelectableWidget> _autoButton;

    std::optional<double> _petActionDirtyAt = 0;
    std::optional<double> _tamingDirtyAt = 0;
    std::optional<double> _leaveButtonDirtyAt = 0;
    std::vector<Ref<BattleActionButton>> _pressedPlayerActions;
    std::pair<Ref<BattleActionButton>, double> _lastPressedAction{nullptr, -1000};
    /// When the taming slot was tapped while an attack was under way; none when no tap waits.
    std::optional<double> _tamingPressedAt;
    bool _isShow = false;
    Ref<CombatGroup> _parent;
    int _targetGaugeChangedFrame = 0;
    Observable<bool> _autoBattle;
    /// Auto battle stands still after the server refused what it used, until the player acts again.
    bool _autoBattleHeld = false;
    Observable<BattleLeaveState> _battleLeaveState{BattleLeaveState::Deactive};
    DamageableEntity::Ptr _target;
};

} // namespace Tarvish
