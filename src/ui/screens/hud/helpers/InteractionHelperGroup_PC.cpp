/*
 * Adds keyboard play to the floating names. The labels and the list both listen for the Collect
 * command: while names are shown, SetupClosestHelper leaves the key hint on at most one shown
 * label, and a label answers only if its key is visible; while they are hidden, OnClickCollectKey
 * picks the nearest object itself. A label's press raises HotKeyPressed during its click, which
 * OnClickHelperLabel uses to find whose target to take. The group handles the toggle key, the
 * button's tooltip and hiding the names for a fight.
 */
#include "ui/screens/hud/helpers/InteractionHelperGroup_PC.h"
#include "actors/pets/PetAI.h"
#include "actors/vehicles/VehiclePet.h"

#include "ui/screens/interaction/InteractionGroup.h"

#include "actors/ImmovableBase.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/hud/helpers/InteractionHelperLabelKey.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(InteractionHelperLabel_PC, _menuKey, _rideKey);
DEFINE_COMPONENT(InteractionHelperList_PC, _deadKey, _deadKeyPosition, _recalcPeriod);
DEFINE_COMPONENT(InteractionHelperGroup_PC);

namespace {

float Now() {
    return static_cast<float>(Time::Now());
}

bool LocalPlayerAlive() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->IsAlive();
}

bool HasTarget() {
    return InteractionSystem::Instance()->Target() != nullptr;
}

} // namespace

void InteractionHelperLabel_PC::OnInit() {
    SelectableWidget::OnInit();
    _menuKey->SetShortcut(InputCommand::Collect, L10N::T::_("링 메뉴 호출"));
    _rideKey->SetShortcut(InputCommand::Mount, L10N::T::_("펫 타기"));
    InputSystem::Instance()->On(InputCommand::Collect, this, &InteractionHelperLabel_PC::MenuKeyPressed);
    OnHovered.Add(this, [this](bool hovered) {
        if (_immovable) _immovable->Hover(hovered);
    });
}

// Each label registers for the same command, so the visible key decides which one reacts.
// HotKeyPressed must be up before the click and down after it: left up, it would make later
// pointer clicks on other names pick this label's target.
void InteractionHelperLabel_PC::MenuKeyPressed() {
    if (!_menuKey->GetNode()->IsActive()) return;
    HotKeyPressed = true;
    if (InputSystem::IsMouseButtonReversed)
        OnRightClick();
    else
        OnClick();
    HotKeyPressed = false;
}

std::optional<GameCursorType> InteractionHelperLabel_PC::SpecifiedCursor() const {
    // The pointer takes the kind of what the label names.
    if (!Target) return std::nullopt;
    return GameCursorUtil::ConvertToCursorType(InteractionObject(Target.Get()));
}

Box2 InteractionHelperLabel_PC::DrawnBox(const Node* space) const {
    Box2 box = InteractionHelperLabel::DrawnBox(space);
    for (const InteractionHelperLabelKey* key : {_menuKey.Get(), _rideKey.Get()})
        if (key && key->GetNode()->IsActive() && key->Widget()) box = box.Joined(key->Widget()->BoxIn(space));
    return box;
}

bool InteractionHelperLabel_PC::IsHotKeyShown() const {
    return _menuKey->GetNode()->IsActiveSelf();
}

void InteractionHelperLabel_PC::EnableHotKey(bool enable) {
    // Called again for the same labels at every recalculation, so a key already in the wanted
    // state is left alone. A locked label refuses both ways until UpdateContents unlocks it.
    if (_lockHotKey || _menuKey->GetNode()->IsActiveSelf() == enable) return;
    // The key comes back as it was laid out for this name, with its words where two keys stand.
    _menuKey->Activate(enable, _describesKeys);
}

// Clears both flags first, so that nothing decided for an earlier target lingers, and then lays
// the keys out for one of three cases: another player's pet, anything that cannot be ridden, or
// the player's own mount.
void InteractionHelperLabel_PC::UpdateContents() {
    InteractionHelperLabel::UpdateContents();
    _lockHotKey = false;
    _describesKeys = false;
    const PetAI* pet = Target ? Target->Get<PetAI>() : nullptr;
    if (pet && !pet->IsLocalPlayersPet()) {
        // Another player's pet offers nothing.
        _lockHotKey = true;
        _menuKey->Activate(false, false);
        _rideKey->Activate(false, false);
        return;
    }
    if (!pet || !pet->Vehicle() || !pet->Vehicle()->CanCarryRider()) {
        _menuKey->SetPosY(_menuKey->DefaultPosY());
        // Switched on here whatever the distance; SetupClosestHelper then takes it off the shown
        // labels that are not the nearest.
        _menuKey->Activate(true, false);
        _rideKey->Activate(false, false);
        return;
    }
    // The player's own pet also shows the key that gets on it: the two keys stand one over the other, each saying
    // what it does, on strips of one width.
    _describesKeys = true;
    _menuKey->SetPosY(_rideKey->SecondaryPosY());
    _menuKey->Activate(true, true);
    _rideKey->Activate(true, true);
    // With strips of 80 and 110, both end up 110 wide.
    const int wider = std::max(_menuKey->DescBgWidth(), _rideKey->DescBgWidth());
    _menuKey->SetDescBgWidth(wider);
    _rideKey->SetDescBgWidth(wider);
}

void InteractionHelperList_PC::Init() {
    InteractionHelperList::Init();
    if (_deadKey) _deadKey->SetShortcut(InputCommand::Collect, std::nullopt);
    ShowStateChanged.Add(this, [this] {
        // Runs on hiding as well as on showing, so the key over the dead player goes away with the
        // names.
        ShowShortcutOnDeadBody(IsShow);
        if (!IsShow)
            for (InteractionHelperLabel* label : Helpers) EnableHotKey(label, false);
    });
    InputSystem::Instance()->On(InputCommand::Collect, this, &InteractionHelperList_PC::OnClickCollectKey);
}

void InteractionHelperList_PC::RefreshHelpers() {
    InteractionHelperList::RefreshHelpers();
    SetupClosestHelper();
}

void InteractionHelperList_PC::OnLateUpdate() {
    InteractionHelperList::OnLateUpdate();
    // Between refreshes the nearest name is sought again only once _recalcPeriod has passed, 0.3
    // seconds by default, since the player moves while the set of names stays the same.
    if (IsShow && _recalculateAt < Now()) SetupClosestHelper();
}

void InteractionHelperList_PC::EnableHotKey(InteractionHelperLabel* label, bool enable) {
    if (auto* pc = dynamic_cast<InteractionHelperLabel_PC*>(label)) pc->EnableHotKey(enable);
}

Vector2 InteractionHelperList_PC::PlayerOnScreen() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a player or a camera the origin stands in. SetupClosestHelper may then still find a
    // nearest label, but with no player it gives no hint.
    if (!player || !MainCamera::HasInstance()) return {};
    return Vector2(MainCamera::WorldToTesselPos(player->GetNode()->Position()));
}

void InteractionHelperList_PC::SetupClosestHelper() {
    // Set before the early return, so an empty list also waits a full period, and a call from
    // RefreshHelpers puts off the next timed one.
    _recalculateAt = Now() + _recalcPeriod;
    if (Helpers.Count() == 0) return;
    InteractionHelperLabel* nearest =
        Nearest(PlayerOnScreen(), [](const InteractionHelperLabel& label) { return label.IsShow && label.InView; });
    // The hint shows only when the key would act on that name: the player is alive and has no
    // target yet. Otherwise the loop below takes the key off the nearest label too.
    const bool hinted = nearest && !HasTarget() && LocalPlayerAlive();
    if (hinted) EnableHotKey(nearest, true);
    for (InteractionHelperLabel* label : Helpers)
        if (label->IsShow && (label != nearest || !hinted)) EnableHotKey(label, false);
}

void InteractionHelperList_PC::ShowShortcutOnDeadBody(bool show) {
    if (!_deadKey) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const bool active = player && !player->IsAlive() && show;
    _deadKey->GetNode()->SetActive(active);
    if (active && MainCamera::HasInstance())
        _deadKey->GetNode()->SetLocalPosition(MainCamera::WorldToTesselPos(player->FloatingUIPosition()) +
                                              Vector3(_deadKeyPosition, 0));
}

void InteractionHelperList_PC::OnClickHelperLabel() {
    if (!LocalPlayerAlive()) return;
    // A key press belongs to the label whose flag is up, wherever the pointer is; with no flag up
    // it was a pointer click, which the base class resolves.
    const auto pressed = std::ranges::find_if(Helpers, [](InteractionHelperLabel* label) {
        const auto* pc = dynamic_cast<const InteractionHelperLabel_PC*>(label);
        return pc && pc->HotKeyPressed;
    });
    if (pressed != Helpers.end()) return TargetObject((*pressed)->Target.Get());
    InteractionHelperList::OnClickHelperLabel();
}

// Gives the collect key its meaning by state, in order: nothing in combat; for a dead player, drop
// the target or else open the menu for the dead; nothing while names are shown, as the hinted
// label answers the same press itself, or while a target is set; otherwise take the nearest
// object.
void InteractionHelperList_PC::OnClickCollectKey() {
    if (CombatSystem::IsInCombat()) return;
    if (!LocalPlayerAlive()) {
        if (HasTarget())
            InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
        else
            InteractionGroup::ShowPlayerDeadInteractionMenu();
        return;
    }
    if (IsShow || HasTarget()) return;
    // Repeated presses within RefreshPeriod reuse the buffer, which is why its entries are checked
    // again below.
    if (RefreshAt < Now()) {
        RefreshAt = Now() + RefreshPeriod;
        UpdateObjectBuffer();
    }
    if (!MainCamera::HasInstance()) return;
    const Vector2 me = PlayerOnScreen();
    Node* nearest = nullptr;
    float best = 0;
    for (Node* object : ObjectBuffer) {
        // An object on its way out has no place to be measured from; the others still count.
        if (!object || object->IsDoomed()) continue;
        const Vector2 at(MainCamera::WorldToTesselPos(object->Position()));
        // The squared distance is enough to compare by: an offset of 30 and 40 gives 2500, and no
        // root is needed.
        const float distance = glm::dot(at - me, at - me);
        // The first usable object is taken unconditionally, so the starting 0 in best is never
        // compared with.
        if (!nearest || distance < best) {
            nearest = object;
            best = distance;
        }
    }
    if (!nearest) return UIManager::SystemMsg(L10N::T::_("가까이에 쓸 수 있는 것이 없습니다."));
    TargetObject(nearest);
}

void InteractionHelperGroup_PC::OnStart() {
    InteractionHelperGroupBase::OnStart();
    InputSystem::Instance()->On(InputCommand::HelperButtonAction, this, [this] {
        // The command does not pass through the button, so the disabled state has to be checked
        // here, and the click sound played by hand.
        if (_magnifyingGlassDisabled) return;
        ToggleHelperListVisible();
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
    });
    UIBase::UIOpened.Add(this, &InteractionHelperGroup_PC::RefreshButton);
    UIBase::UIClosed.Add(this, &InteractionHelperGroup_PC::RefreshButton);
    _searchButton->OnHovered.Add(this, &InteractionHelperGroup_PC::ShowSearchButtonTooltip);
    if (GameManager::ClusterMode == ClusterMode::Online) {
        CombatSystem::Instance()->ChangedCombatMode.Add(this, [this](bool inCombat) {
            if (inCombat) {
                // Remembers whether the names were showing, so that a list the player had already
                // hidden stays hidden after the fight. The exchange below also clears the memory,
                // so one fight restores them at most once.
                _hiddenByCombat = HelperList().IsShow;
                if (_hiddenByCombat) HelperList().Hide();
            } else if (std::exchange(_hiddenByCombat, false)) {
                HelperList().Show();
            }
        });
    }
}

void InteractionHelperGroup_PC::OnDestroy() {
    // These two events are static and outlive this screen, so its handlers must be taken off
    // before it goes.
    UIBase::UIOpened.RemoveAll(this);
    UIBase::UIClosed.RemoveAll(this);
    InteractionHelperGroupBase::OnDestroy();
}

void InteractionHelperGroup_PC::SetMagnifyingGlassDisabled(bool disabled) {
    _magnifyingGlassDisabled = disabled;
    _searchButton->SetDisabled(disabled);
    // Enabling the button again does not bring the names back; that takes a new toggle.
    if (disabled) HelperList().Hide();
}

void InteractionHelperGroup_PC::ToggleHelperListVisible() {
    InteractionHelperGroupBase::ToggleHelperListVisible();
    ShowSearchButtonTooltip(false);
}

void InteractionHelperGroup_PC::RefreshButton() {
    const UIBase* current = UIBase::CurrentUI();
    // The button gives way only to a fullscreen screen; with no current screen, or a smaller one,
    // it stays.
    _searchButton->GetNode()->SetActive(!current || current->Anchor() != AnchorType::Fullscreen);
}

void InteractionHelperGroup_PC::ShowSearchButtonTooltip(bool show) {
    auto* tooltip = PopupGroup::Take<ButtonInfoTooltip>();
    if (!tooltip) return;
    tooltip->Sign = 1;
    if (!show) {
        tooltip->Hide();
        return;
    }
    tooltip->Set(InputCommand::HelperButtonAction, L10N::T::_("주변 사물의 이름 보기/끄기"));
    tooltip->Show(_searchButton->GetNode(), Vector2(-5, 20));
}

} // namespace Tarvish
