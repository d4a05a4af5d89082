/*
 * Runs the battle action panel: presses reported by the button container become events for using
 * an action, a pet skill or taming, or a message that says why not. Changes in combat, inventory
 * and pet skills set a time at which the pet slot, the taming slot or the leave button is due.
 * RefreshDirtyItems refreshes what is due, refills the player's slots on every call, and then
 * retries remembered presses or lets auto battle strike. It all needs a CombatGroup above it,
 * whose battle view decides whether the buttons or the toggle show.
 */
#include "ui/screens/combat/BattleActionButtons.h"

#include "actors/pets/PetManager.h"
#include "actors/pets/PetSkillStates.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/pets/PetSkills.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/TameableHelper.h"
#include "logic/explore/Region.h"
#include "logic/input/InputSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/combat/BattleActionButton.h"
#include "ui/screens/combat/BattleActionButtonContainer.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(BattleActionButtons, _actionButtons, _toggleButton, _normalToggle, _alertToggle, _disabledToggle,
                 _leaveButton, _leaveButtonstateSet, _battleModeLockButton, _autoButton);

namespace {

using ButtonState = BattleActionButton::ButtonState;
constexpr std::string_view MessageKey = "BattleAction";
constexpr float FogTooltipSeconds = 4;
constexpr int FogTooltipWidth = 350;
constexpr float SwitchTooltipSeconds = 5;
constexpr int SwitchTooltipWidth = 300;

CombatSystem& Combat() {
    return *CombatSystem::Instance();
}

// An empty reason means there is nothing to tell the player, so the functions that look for a
// reason may return one freely.
void Refuse(const std::string& reason) {
    if (!reason.empty()) UIManager::SystemMsg(std::string(MessageKey), reason, BattleActionButtons::MessageSeconds);
}

} // namespace

void BattleActionButtons::OnStart() {
    _parent = GetNode()->GetInParents<CombatGroup>();
    // The handlers below use the parent without a check, so without one nothing is subscribed and
    // the panel switches itself off.
    if (!_parent) {
        GetNode()->SetActive(false);
        return;
    }
    _parent->BattleModeLock().Changed.Add(this, [this](bool locked) { _battleModeLockButton->SetSelected(locked); });
    // The subscription reports later changes only; the value already held has to be shown by hand.
    _battleModeLockButton->SetSelected(_parent->BattleModeLock().Value());
    _battleModeLockButton->Clicked.Add(this, [this] {
        auto& lock = _parent->BattleModeLock();
        lock = !lock.Value();
        ShowBattleModeLockTooltip(lock.Value());
    });
    _autoBattle.Changed.Add(this, [this](bool on) { _autoButton->SetSelected(on); });
    _autoBattle = Preferences::GetBool(AutoBattleKey, true);
    _autoButton->SetSelected(_autoBattle.Value());
    _autoButton->Clicked.Add(this, [this] {
        _autoBattle = !_autoBattle.Value();
        Preferences::SetBool(AutoBattleKey, _autoBattle.Value());
        // Remembers that the player has found the switch, after which Show no longer explains it.
        Preferences::SetBool(AutoBattleClikedKey, true);
        // Using the switch also lifts a hold left by a refused attack, so switching on takes
        // effect at once.
        _autoBattleHeld = false;
        if (_autoBattle.Value()) ShowAutoBattleTooltip();
    });
    PvpIslandSystem::Instance()->GameStarted.Add(this, [this] {
        SetToggleButton(std::nullopt);
        _battleModeLockButton->GetNode()->SetActive(false);
        _leaveButton->SetActive(false);
    });
    _actionButtons->PlayerActionPressed.Add(this, &BattleActionButtons::OnPlayerActionPress);
    _actionButtons->PetActionPressed.Add(this, &BattleActionButtons::OnPetActionPress);
    _actionButtons->TameActionPressed.Add(this, &BattleActionButtons::OnTameActionPress);

    CombatSystem& combat = Combat();
    combat.ChangedCombatMode.Add(this, [this](bool) {
        // A due time of 0 is always past, so the slot is refreshed in the next pass; an unset time
        // means no refresh is planned. The pet slot depends on combat mode, as it is empty outside
        // it.
        _petActionDirtyAt = 0;
        RefreshLeaveButton();
    });
    combat.GetTarget().Changed.Add(this, [this](const DamageableEntity::Ptr& target) {
        // The hold belongs to the target on which the attack was refused; a new target gets a
        // fresh try.
        if (target != _target) _autoBattleHeld = false;
        _target = target;
        _tamingDirtyAt = 0;
    });
    // Striking again by itself would only be refused again, every time the attack is free.
    combat.UsingAction().ActionRefused.Add(this, [this](const auto&) { _autoBattleHeld = true; });
    combat.UsingAction().TamingBeginAt().Changed.Add(this, [this](double) { _tamingDirtyAt = 0; });
    combat.BattleLeaveAvailableAt().Changed.Add(this, [this](float) { _leaveButtonDirtyAt = 0; });
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, [this] { _tamingDirtyAt = 0; });
    if (PetManager::HasInstance()) {
        PetSkillStates& skills = PetManager::Instance()->SkillStates();
        skills.StateChanged.Add(this, [this](const PetSkillStates::State&) { _petActionDirtyAt = 0; });
        skills.PetChanged.Add(this, [this] { _petActionDirtyAt = 0; });
    }

    // The first view is applied once the terrain is ready; later ones arrive through
    // BattleViewChanged.
    if (TerrainBase::HasInstance())
        TerrainBase::Instance()->OnReady({this, [this] { OnChangeViewMode(static_cast<int>(_parent->BattleView)); }});
    _parent->BattleViewChanged.Add(
        this, [this](CombatGroup::BattleViewMode view) { OnChangeViewMode(static_cast<int>(view)); });

    // The prologue hides the switches and the toggle and turns auto battle off without writing the
    // preference, so the player's choice survives it. The return skips the click handlers of the
    // buttons hidden here.
    if (GameManager::IsPrologueMode) {
        _autoBattle = false;
        _toggleButton->SetActive(false);
        _autoButton->GetNode()->SetActive(false);
        _leaveButton->SetActive(false);
        _battleModeLockButton->GetNode()->SetActive(false);
        return;
    }
    PointerEvents::Get(_disabledToggle)->Clicked.Add(this, [this] {
        if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>()) {
            tooltip->Set({}, L10N::T::_("안개 상태에서는 <alert>전투모드로 진입할 수 없습니다.</alert>"),
                         FogTooltipWidth);
            tooltip->Show(_disabledToggle.Get(), {}, FogTooltipSeconds);
        }
    });
    PointerEvents::Get(_normalToggle)->Clicked.Add(this, &BattleActionButtons::OnToggleClicked);
    PointerEvents::Get(_alertToggle)->Clicked.Add(this, &BattleActionButtons::OnToggleClicked);
    PointerEvents::Get(_leaveButton)->Clicked.Add(this, &BattleActionButtons::OnLeaveClicked);
    _battleLeaveState.Changed.Add(this, [this](BattleLeaveState state) { _leaveButtonstateSet.Apply(state); });
    _leaveButtonstateSet.Apply(_battleLeaveState.Value());
}

void BattleActionButtons::OnToggleClicked() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Ignored in combat mode and for a dead or absent player; otherwise only the view is changed
    // here, and the buttons follow through BattleViewChanged.
    if (!Combat().CombatMode() && player && player->IsAlive())
        _parent->SetBattleView(CombatGroup::BattleViewMode::Battle);
}

void BattleActionButtons::OnLeaveClicked() {
    UISound::PlayClick(UISound::ClickType::ActionButtonDefault);
    // Deactive means the time at which leaving is allowed has not passed yet, so the click is
    // answered with the reason instead of the event.
    if (_battleLeaveState.Value() == BattleLeaveState::Deactive)
        Refuse(L10N::T::_("일정 시간 피해를 받지 않으면 전투에서 벗어날 수 있습니다."));
    else
        BattleLeaveClicked.Raise();
}

void BattleActionButtons::OnChangeScreenSize() {
    int panel = 0;
    int container = 0;
    // Portrait is tested first, so a prologue on a portrait screen uses 60 and 40 rather than 100
    // and 60. A landscape screen outside the prologue puts both back to 0.
    if (UIManager::IsPortraitScreen()) {
        panel = 60;
        container = 40;
    } else if (GameManager::IsPrologueMode) {
        panel = 100;
        container = 60;
    }
    if (auto* rect = GetNode()->Get<UIRect>()) {
        rect->BottomAnchor.Absolute = panel;
        rect->ResetAnchors();
    }
    if (auto* rect = _actionButtons->GetNode()->Get<UIRect>()) {
        rect->BottomAnchor.Absolute = container;
        rect->ResetAnchors();
    }
}

void BattleActionButtons::OnChangeViewMode(int view) {
    if (static_cast<CombatGroup::BattleViewMode>(view) == CombatGroup::BattleViewMode::Battle)
        Show();
    else
        Hide();
    // Must follow Show or Hide, because the leave state is worked out from _isShow.
    RefreshLeaveButton();
}

void BattleActionButtons::Show() {
    _isShow = true;
    // Presses held when the panel was last hidden may never have been released here; kept, they
    // would fire as soon as it shows again.
    _pressedPlayerActions.clear();
    _actionButtons->GetNode()->SetActive(true);
    _toggleButton->SetActive(false);
    // Returns at once while _isShow is false, so the flag has to be set before this call.
    RefreshDirtyItems();
    if (_autoBattle.Value() && !Preferences::GetBool(AutoBattleClikedKey, false)) ShowAutoBattleTooltip();
}

void BattleActionButtons::Hide() {
    _isShow = false;
    _actionButtons->GetNode()->SetActive(false);
    _toggleButton->SetActive(true);
    HideActionTooltip();
}

void BattleActionButtons::HideToggle(bool hide, const std::string& key) {
    if (auto* visibility = _toggleButton->Get<VisibleController>()) visibility->SetVisible(!hide, key);
}

void BattleActionButtons::RefreshDirtyItems() {
    if (!_isShow) return;
    // The gauge's change mark is compared with the last one seen; when it differs, the taming slot
    // is made due and refreshed further down in this same pass, since its state depends on the
    // target's life.
    if (IsPresent(_target) && _target->GaugeChanged != _targetGaugeChangedFrame) {
        _targetGaugeChangedFrame = _target->GaugeChanged;
        _tamingDirtyAt = 0;
    }
    // The slots are refilled before the reserved actions are tried, because those are judged by
    // whether their button is clickable now.
    RefreshPlayerActions();
    ProcessReservedPlayerAction();
    const double now = Time::Now();
    if (_leaveButtonDirtyAt && now > *_leaveButtonDirtyAt) RefreshLeaveButton();
    if (_petActionDirtyAt && now > *_petActionDirtyAt) {
        // Cleared before the refresh, which may plan a new time.
        _petActionDirtyAt.reset();
        RefreshPetAction();
    }
    if (_tamingDirtyAt && now > *_tamingDirtyAt) RefershTamingState();
}

void BattleActionButtons::RefreshPetAction() {
    // Cleared here too, for a direct call; the time is set again below only while the skill is
    // cooling down.
    _petActionDirtyAt.reset();
    const std::optional<Messages::PetActiveSkill> skill = GetPetBattleActionSkills();
    _actionButtons->SetPetAction(skill);
    const PetSkillStates* states = PetManager::HasInstance() ? &PetManager::Instance()->SkillStates() : nullptr;
    const PetSkillStates::State* state = skill && states ? states->GetState(skill->SkillId) : nullptr;
    // Looked at again when the cool-down ends.
    if (state && state->ReactivatedAt && *state->ReactivatedAt > Times::ServerNow())
        _petActionDirtyAt = Times::UnixTimeToOmrekTime(*state->ReactivatedAt);
}

std::optional<Messages::PetActiveSkill> BattleActionButtons::GetPetBattleActionSkills() const {
    // Outside combat mode the pet has no battle skill, and its slot stays empty.
    if (!Combat().CombatMode() || !PetManager::HasInstance()) return std::nullopt;
    const auto& pet = PetManager::Instance()->SkillStates().Pet;
    if (!pet) return std::nullopt;
    // The pet's first special action that can be used in a fight.
    for (const auto& available : pet->Statistics.AvailableActiveSkill) {
        const auto* row = Yaml::PetActiveSkills::Get(available.SkillId, available.Rank);
        // The context is a set of flags, so a skill usable in battle and elsewhere counts as well.
        if (row && (row->Context() & Shared::Pet::SkillContext::Battle) != Shared::Pet::SkillContext::None)
            return available;
    }
    return std::nullopt;
}

void BattleActionButtons::RefreshPlayerActions() {
    CombatSystem& combat = Combat();
    const auto& slots = combat.ActionSlots();
    for (int index = 0; index < _actionButtons->PlayerActionSlotCount(); ++index) {
        // A slot past the end of the list or without an action shows the placeholder, locked,
        // instead of staying blank.
        if (index < std::ssize(slots) && slots[index])
            _actionButtons->SetAction(index, slots[index]);
        else
            _actionButtons->SetPlaceholderAction(index, combat.GetPlaceholderAction(index));
    }
}

// With leaving allowed from 30, a call at 25 gives Deactive and plans another look once 30 has
// passed; that one gives InBattle in combat mode and Prepare outside it. A hidden panel is
// Deactive and plans nothing.
void BattleActionButtons::RefreshLeaveButton() {
    _leaveButtonDirtyAt.reset();
    BattleLeaveState state = BattleLeaveState::Deactive;
    if (_isShow) {
        const float available = Combat().BattleLeaveAvailableAt().Value();
        if (available < Time::Now())
            state = Combat().CombatMode() ? BattleLeaveState::InBattle : BattleLeaveState::Prepare;
        else
            _leaveButtonDirtyAt = available;
    }
    _battleLeaveState = state;
}

void BattleActionButtons::RefershTamingState() {
    _tamingDirtyAt = _actionButtons->SetTameAction(_target);
}

// Starts at most one thing in a pass, in a fixed order: nothing while an action or the taming
// timer runs, then a waiting taming press, then the player's own presses, and auto battle last.
void BattleActionButtons::ProcessReservedPlayerAction() {
    CombatSystem& combat = Combat();
    auto& using_ = combat.UsingAction();
    if (using_.HasValue() || using_.IsTamingTimerRunning()) return;
    if (UsePressedTaming()) return;
    if (UsePlayerPressedAction()) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!_autoBattle.Value() || !player || player->IsRiding() || !combat.CombatMode() ||
        !IsPresent(combat.GetTarget().Value()))
        return;
    // Moving by hand pauses auto battle and lifts the hold, so it strikes again once the player
    // stands still.
    if (InputSystem::Instance()->MovedByManual()) {
        _autoBattleHeld = false;
        return;
    }
    if (_autoBattleHeld) return;
    const auto& slots = combat.ActionSlots();
    // Auto battle uses the second slot only, index 1, so at least two slots are needed.
    if (slots.size() <= 1 || !slots[1]) return;
    const auto& basic = slots[1];
    // Waits a little beyond the prohibited time, so a press by the player can come first.
    if (Times::ServerNow() < basic->ProhibitedUntil + AutoBattleDelay) return;
    BattleActionButton* button = _actionButtons->GetActionButton(basic->Data.Id);
    // The order matters: DoPlayerAction already raises ActionUsed, so it may run only after the
    // button is known to be clickable. The click effect follows a successful use.
    if (!button || !button->IsClickable() || !DoPlayerAction(basic)) return;
    button->ShowClickEffect();
}

// Returns true when taming claims this pass, even if it only waits; the caller then tries nothing
// else.
bool BattleActionButtons::UsePressedTaming() {
    if (!_tamingPressedAt) return false;
    BattleActionButton* slot = _actionButtons->TameButton();
    // The press lapses when it is too old or the slot stops being clickable, for instance because
    // the target has recovered.
    if (Time::Now() > *_tamingPressedAt + TamingPressSeconds || !slot || !slot->IsClickable()) {
        _tamingPressedAt.reset();
        return false;
    }
    // Waiting for the attack's last moment, auto battle does not begin another.
    if (!Combat().IsUsableTamingAction()) return true;
    // Cleared before the event is raised, so one press leads to one use.
    _tamingPressedAt.reset();
    TamingActionUsed.Raise();
    return true;
}

// Held buttons are tried from the newest to the oldest, so of two held at once the one pressed
// last wins. After them the last press counts for a short while even if already released, which
// lets a quick tap during another action still take effect.
bool BattleActionButtons::UsePlayerPressedAction() {
    for (auto it = _pressedPlayerActions.rbegin(); it != _pressedPlayerActions.rend(); ++it) {
        BattleActionButton* button = it->Get();
        if (button && button->IsClickable() && DoPlayerAction(button->Id)) return true;
    }
    BattleActionButton* last = _lastPressedAction.first.Get();
    if (Time::Now() < _lastPressedAction.second + PressMemorySeconds && last && last->IsClickable())
        return DoPlayerAction(last->Id);
    return false;
}

bool BattleActionButtons::DoPlayerAction(const std::string& id) {
    return DoPlayerAction(Combat().GetBattleAction(id));
}

// The use itself is left to the listeners of ActionUsed; true means that the event was raised, not
// that the action has succeeded.
bool BattleActionButtons::DoPlayerAction(const std::shared_ptr<Logic::Combat::BattleAction>& action) {
    if (!Combat().IsUsableAction(action)) return false;
    ActionUsed.Raise(action->Data.Id);
    return true;
}

void BattleActionButtons::OnPlayerActionPress(BattleActionButton& button, bool press) {
    // Done for a press as well as a release: a button is then held at most once, and a new press
    // moves it to the end, where it is tried first.
    std::erase_if(_pressedPlayerActions, [&](const Ref<BattleActionButton>& held) { return held.Get() == &button; });
    if (!press) {
        HideActionTooltip();
        return;
    }
    _autoBattleHeld = false;
    const auto action = Combat().GetBattleAction(button.Id);
    // An id without a battle action belongs to a placeholder; its table row supplies the missing
    // skill for the message and the tooltip.
    const Yaml::PlayerAction* row = action ? nullptr : Yaml::PlayerActions::Get(button.Id);
    if (!DoPlayerAction(action)) {
        Refuse(action ? GetActionFailReason(action.get()) : GetActionFailReason(row));
        // The gauge shakes only when stamina is the obstacle, not for a cool-down or water.
        if (action && LacksStamina(*action))
            if (auto* hud = UIManager::FindScript<PlayerHudGroupBase>()) hud->VibrateStaminaGauge();
    }
    // Remembered after a refusal too, so the action is tried again in later passes once its button
    // is clickable.
    _lastPressedAction = {&button, Time::Now()};
    _pressedPlayerActions.emplace_back(&button);
    auto* tooltip = PopupGroup::Take<ActionTooltipBase>();
    if (!tooltip || (!action && !row)) return;
    if (action)
        tooltip->Set(action);
    else
        tooltip->Set(*row);
    ShowTooltip(button, *tooltip);
}

void BattleActionButtons::OnPetActionPress(BattleActionButton& button, bool press) {
    if (!press) {
        HideActionTooltip();
        return;
    }
    _autoBattleHeld = false;
    // Unlike a player action, a pet press is not remembered: on an unclickable button it only
    // shows the tooltip.
    if (button.IsClickable()) PetActionUsed.Raise(button.Id);
    const auto* skill = PetUtil::GetPlayerPetSkill(button.Id);
    auto* tooltip = skill ? PopupGroup::Take<ActionTooltipBase>() : nullptr;
    if (!tooltip) return;
    tooltip->Set(*skill);
    ShowTooltip(button, *tooltip);
}

void BattleActionButtons::OnTameActionPress(BattleActionButton& button, bool press) {
    if (!press) {
        HideActionTooltip();
        return;
    }
    _autoBattleHeld = false;
    // Three outcomes: taming starts now; the button is ready but the moment is not, so the press
    // waits for UsePressedTaming; or the slot is not clickable and the reason is told.
    if (button.IsClickable() && Combat().IsUsableTamingAction())
        TamingActionUsed.Raise();
    else if (button.IsClickable())
        _tamingPressedAt = Time::Now();
    else
        Refuse(GetTamingFailReason(_target));
    if (auto* tooltip = PopupGroup::Take<ActionTooltipBase>()) {
        tooltip->SetTamingHelp();
        ShowTooltip(button, *tooltip);
    }
}

bool BattleActionButtons::LacksStamina(const Logic::Combat::BattleAction& action) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // A deactivated action is refused for that and not for stamina, so it does not count as
    // lacking any.
    if (!player || action.GetDeactivateUntil()) return false;
    const Gauge& stamina = player->Stamina();
    return action.Stamina() > 0 && !stamina.IsNone() && stamina.Get() < action.Stamina();
}

std::string BattleActionButtons::GetActionFailReason(const Logic::Combat::BattleAction* action) {
    // While an action is deactivated its button already shows why, so no message is given.
    if (!action || action->GetDeactivateUntil()) return {};
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return {};
    // Stamina is checked before water, so a tired player in the water reads about stamina.
    if (LacksStamina(*action)) return L10N::T::_("스테미너가 부족합니다.");
    if (Terrain::Util::IsWater(const_cast<PlayerBehavior*>(player)->GetBiome()))
        return L10N::T::_("물속에서는 전투를 할 수 없습니다.");
    return {};
}

std::string BattleActionButtons::GetActionFailReason(const Yaml::PlayerAction* action) {
    const auto address = action ? action->GetParentSkill() : std::nullopt;
    if (!address) return {};
    const auto* node = SkillSystem::Instance()->FindSkill(address->SkillId, address->SubId, address->Level);
    // With a node of level 3 and a skill learned to level 2 the message names the node; from level
    // 3 on the skill is not what is missing, and there is no message.
    if (!node || node->Parent().Level >= node->Level()) return {};
    return L10N::T::_("{0:을} 배우면 사용 가능합니다.", node->Name);
}

// Reports the first obstacle only: for a tameable type the item, then the life, then the
// cool-down. At a rate of 0.3, a target at half its life gives the message about life even while
// the cool-down runs.
std::string BattleActionButtons::GetTamingFailReason(const DamageableEntity::Ptr& target) {
    if (!IsPresent(target) || !target->IsAlive()) return {};
    const int type = target->GetEntityTypeId();
    if (TameableHelper::Instance().IsTameableType(type)) {
        if (!BattleActionButtonContainer::HoldsCapturableItem()) return L10N::T::_("포획용 아이템이 없습니다.");
        const auto* constants = Yaml::Constants::Instance();
        if (!constants) return {};
        if (target->GetLife().Ratio() > constants->Taming.TamableHpRate)
            return L10N::T::_("동물의 체력이 낮아야 포획 가능합니다.");
        const double begun = Combat().UsingAction().TamingBeginAt().Value();
        if (Times::ServerNow() < begun + constants->Taming.TamingCooltime)
            return L10N::T::_("포획할 준비가 되지 않았습니다.");
        return {};
    }
    // A warp guard is passed over in silence, as no skill would make it tameable.
    if (BattleActionButtonContainer::IsWarpGuard(*target)) return {};
    // No node means that no skill opens this type; otherwise the message names the skill that
    // does.
    const auto* node = TameableHelper::Instance().RequiredForTaming(type);
    if (!node) return L10N::T::_("포획이 불가능한 동물입니다.");
    return L10N::T::_("<em>{0}</em> 스킬이 필요합니다.", node->Name);
}

// Exactly one of the three toggles is active: the disabled one for no value, the normal one for
// false, the alert one for true. On a PvP island the value is dropped, so the disabled one shows.
void BattleActionButtons::SetToggleButton(std::optional<bool> alert) {
    if (GameManager::Region && GameManager::Region->IsPvpIsland()) alert.reset();
    _disabledToggle->SetActive(!alert);
    _normalToggle->SetActive(alert && !*alert);
    _alertToggle->SetActive(alert && *alert);
}

Node* BattleActionButtons::GetButton(int slot) const {
    BattleActionButton* button = _actionButtons->GetActionButton(slot);
    return button ? button->GetNode() : nullptr;
}

void BattleActionButtons::ShowTooltip(BattleActionButton& button, ActionTooltipBase& tooltip) {
    // Placed above or below the button on a portrait screen, where there is little room beside it,
    // and to its side otherwise, 10 units away either way.
    const bool portrait = UIManager::IsPortraitScreen();
    tooltip.Direction = portrait ? TooltipBase::TooltipDirection::Vertical : TooltipBase::TooltipDirection::Horizontal;
    tooltip.Show(button.GetNode(), portrait ? Vector2(0, 10) : Vector2(10, 0));
}

void BattleActionButtons::HideActionTooltip() {
    // Hiding also clears the tooltip's subject, so it is done only for one that is visible.
    if (PopupGroup* holder = UIManager::Popup())
        if (auto* tooltip = holder->FindTooltip<ActionTooltipBase>(); tooltip && tooltip->IsVisible()) tooltip->Hide();
}

void BattleActionButtons::ShowAutoBattleTooltip() {
    // With the switch hidden, as in the prologue, there is nothing for the tooltip to point at.
    if (!_autoButton->GetNode()->IsActive()) return;
    ShowSwitchTooltip(_autoButton->GetNode(), L10N::T::_("전투시 기본 공격을 자동으로 사용"));
}

void BattleActionButtons::ShowBattleModeLockTooltip(bool on) {
    if (!_battleModeLockButton->GetNode()->IsActive()) return;
    ShowSwitchTooltip(_battleModeLockButton->GetNode(),
                      on ? L10N::T::_("전투 종료시 전투모드를 자동으로 해제하지 않습니다")
                         : L10N::T::_("전투 종료시 전투모드를 자동으로 해제합니다"));
}

void BattleActionButtons::ShowSwitchTooltip(Node* button, const std::string& text) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    // The buttons may have only just been shown, before their anchors have placed them for this screen.
    std::vector<const UIRect*> placed;
    // Collected from the button upwards and settled in reverse, the outermost first: a rect
    // anchored to its parent can be placed correctly only after the parent. For a button in a
    // panel in a root, the order is root, panel, button.
    for (const Node* node = button; node; node = node->Parent())
        if (const auto* rect = node->Get<UIRect>()) placed.push_back(rect);
    for (auto rect = placed.rbegin(); rect != placed.rend(); ++rect) (*rect)->Settle();
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set({}, text, SwitchTooltipWidth);
    tooltip->Show(button, {}, SwitchTooltipSeconds);
}

} // namespace Tarvish
