/*
 * Decides what the context action bar offers and when that must be worked out again. OnStart and
 * WatchPlayer subscribe to combat, pets, estates, structures, the player and the vehicle, and
 * these changes lead to RefreshActionList, which builds the whole list anew and hands it to the
 * button row. Clicks come back from the row and go to InteractionSystem. Alongside this it feeds
 * cool-downs to the row and keeps one tooltip in step with the button it describes.
 */
#include "ui/screens/interaction/ContextActionGroupBase.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/pets/PetSkillStates.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "core/time/Times.h"
#include "data/pets/PetSkills.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/timers/Timer.h"
#include "logic/timers/TimerSystem.h"
#include "net/messages/pets/PetCare.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/hud/gauges/ActionProgressGauge.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/screens/interaction/ContextActionButtonsBase.h"

namespace Tarvish {

DEFINE_COMPONENT(ContextActionGroupBase, _actionButtons);
DEFINE_COMPONENT(ContextActionGroup);
DEFINE_COMPONENT(ContextActionGroup_PC);

namespace {

/// Above the pet's head.
constexpr float PetGaugeLift = 150;
/// How far from a held button's edge its tooltip stands on the phone.
constexpr float TouchTooltipGap = 10;

} // namespace

void ContextActionGroupBase::OnStart() {
    UIBase::OnStart();
    _actionButtons->MenuClicked.Add(this, &ContextActionGroupBase::OnClickMenuButton);
    if (GameManager::ClusterMode == ClusterMode::Online)
        CombatSystem::Instance()->ChangedCombatMode.Add(this, &ContextActionGroupBase::RefreshActionList);
    auto& timers = *TimerSystem::Instance();
    // Any subject's progress hides the bar, whatever its name. Hiding and showing pass the same
    // "Timer" reason, so the two calls belong together and must keep the same text.
    timers.StartSubjectProgress.Add(this, [this](const std::string&) { SetVisible(false, "Timer"); });
    timers.FinishedSubjectProgress.Add(
        this, [this](const std::string&, bool) { SetVisible(true, "Timer", ShowFadeSeconds); });
    // The player's pet's special actions come and go with its records and their use.
    if (PetManager::HasInstance()) {
        PetSkillStates& skills = PetManager::Instance()->SkillStates();
        skills.PetChanged.Add(this, &ContextActionGroupBase::RefreshActionList);
        skills.StateChanged.Add(this, [this](const PetSkillStates::State&) { RefreshActionList(); });
    }
    // An estate may be declared, or handed over, under a player who stands still: its menu comes and goes with it.
    if (EstateSystem::HasInstance())
        EstateSystem::Instance()->CurrentEstateChanged.Add(
            this, [this](const EstateSystem::EstatePtr&) { RefreshActionList(); });
    if (ArtifactManager::HasInstance()) {
        ArtifactManager& artifacts = *ArtifactManager::Instance();
        artifacts.Added.Add(this, &ContextActionGroupBase::OnArtifactAddedOrRemoved);
        artifacts.Removed.Add(this, &ContextActionGroupBase::OnArtifactAddedOrRemoved);
    }
    // A new search time only starts a cool-down on the row; the list of actions is not rebuilt for
    // it.
    InteractionSystem::Instance()->WarpholeSearchedAt.Changed.Add(
        this, [this](const double& searchedAt) { RefreshSearchWarpholeCooltime(searchedAt); });
    if (PetManager::HasInstance()) {
        PetManager::Instance()->PetActiveSkillUsed.Add(this, &ContextActionGroupBase::OnPetActiveSkillUsed);
        PetManager::Instance()->PetActiveSkillCanceled.Add(this, &ContextActionGroupBase::OnPetActiveSkillCanceled);
    }
    // Hovering and pressing share one handler, so a tooltip opens under a resting pointer as well
    // as under a held finger.
    _actionButtons->MenuHovered.Add(this, &ContextActionGroupBase::ShowActionTooltip);
    _actionButtons->MenuPressed.Add(this, &ContextActionGroupBase::ShowActionTooltip);
    // Fills the bar once at the start, without waiting for the first event.
    RefreshActionList();
}

void ContextActionGroupBase::RefreshSearchWarpholeCooltime(double searchedAt) {
    // Skills may shorten the wait between searches.
    const float cooldown =
        StatisticsSystem::HasInstance()
            ? StatisticsSystem::Instance()->GetDeriveds(Shared::Ability::Derived::PoiSearchingCooldownTime, 0)
            : 0;
    // A search at 500 with a wait of 60 cools until 560. With no StatisticsSystem the wait is 0,
    // so the end equals the start.
    _actionButtons->SetActionCooltime(Shared::System::Interaction::SearchWarphole, {}, searchedAt,
                                      searchedAt + cooldown);
}

void ContextActionGroupBase::OnPetActiveSkillUsed(const Messages::PetActiveSkillUsed& used) {
    PetManager& pets = *PetManager::Instance();
    const std::string petId = pets.GetPlayerPetId();
    // Without a player's pet, or a state for this skill, there is no rank to look the skill up by,
    // and the message is ignored.
    const PetSkillStates::State* state = petId.empty() ? nullptr : pets.SkillStates().GetState(used.SkillId);
    const auto* skill = state ? Yaml::PetActiveSkills::Get(used.SkillId, state->Rank) : nullptr;
    if (!skill) return;
    const double now = Times::ServerNow();
    // The skill id is the argument, so each of the pet's skills cools down on its own although
    // they share one action.
    _actionButtons->SetActionCooltime(Shared::System::Interaction::PetActiveSkill, used.SkillId, now,
                                      now + skill->Cooltime);
    // A lasting skill shows its time over the pet's head.
    const PetAI* pet = pets.GetPetObject(petId);
    // The cool-down is already set by now; a skill with no duration or icon, or a pet that has no
    // animal, goes without the gauge only.
    if (skill->CategoryIcon.empty() || skill->Duration <= 0 || !pet || !pet->TargetAnimal) return;
    // The timer is made under the pet's id, the same id by which OnPetActiveSkillCanceled stops
    // it.
    const auto timer = std::make_shared<Logic::Timer::Timer>(petId, std::nullopt, skill->Duration, 0.0f,
                                                             Logic::Timer::InterruptCondition::All);
    if (auto* gauge = Logic::Timer::Timer::Play<ActionProgressGauge>(timer)) {
        gauge->Set(skill->CategoryIcon);
        gauge->SetTarget(pet->TargetAnimal->GetBodyPartTransform(Shared::Battle::BodyPart::Head), {0, PetGaugeLift, 0});
    }
}

void ContextActionGroupBase::OnPetActiveSkillCanceled(const Messages::PetActiveSkillCanceled& canceled) {
    // The cool-down is found by skill and the timer by pet, so the first is cleared even when the
    // player no longer has a pet.
    _actionButtons->ClearActionCooltime(Shared::System::Interaction::PetActiveSkill, canceled.SkillId);
    const std::string petId = PetManager::Instance()->GetPlayerPetId();
    if (!petId.empty() && TimerSystem::HasInstance()) TimerSystem::Instance()->Stop(petId, "");
}

void ContextActionGroupBase::ShowActionTooltip(ContextActionButtonBase& button, bool on) {
    if (!on) {
        // Leaving one button may come after entering the next: only the button that showed it hides it.
        PopupGroup* holder = UIManager::Popup();
        auto* shown = holder ? holder->FindMadeTooltip<ActionTooltipBase>() : nullptr;
        if (shown && shown->IsVisible() && shown->ContextButton() == &button) shown->Hide();
        return;
    }
    // An action that says nothing of itself has its name on its button already.
    if (button.Description.empty()) return;
    auto* tooltip = PopupGroup::Take<ActionTooltipBase>();
    if (!tooltip) return;
    tooltip->Set(button);
    // Kept as a copy because the button's own Menu may be replaced while the tooltip is up;
    // HideStrandedTooltip compares the two.
    _tooltipMenu = button.Menu;
    PlaceTooltip(*tooltip, button);
}

void ContextActionGroupBase::PlaceTooltip(ActionTooltipBase& tooltip, ContextActionButtonBase& button) {
    tooltip.Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip.Sign = 1;
    tooltip.Show(button.GetNode(), Vector2(0, ActionTooltipLift));
}

void ContextActionGroup::OnStart() {
    ContextActionGroupBase::OnStart();
    _besideColumn.Follow(*this, *_actionButtons->GetNode());
}

void ContextActionGroup::OnScreenResized() {
    ContextActionGroupBase::OnScreenResized();
    // The row rests elsewhere on the new screen: it is read again at the column's next report.
    _besideColumn.Forget();
}

void ContextActionGroup::PlaceTooltip(ActionTooltipBase& tooltip, ContextActionButtonBase& button) {
    // The side is left to the button's place on the screen, so that the tooltip opens towards the middle.
    const bool upright = UIManager::IsPortraitScreen();
    tooltip.Direction = upright ? TooltipBase::TooltipDirection::Vertical : TooltipBase::TooltipDirection::Horizontal;
    // The gap lies along the axis on which the tooltip opens: (0, 10) on an upright screen, (10,
    // 0) on a wide one.
    tooltip.Show(button.GetNode(), upright ? Vector2(0, TouchTooltipGap) : Vector2(TouchTooltipGap, 0));
}

void ContextActionGroupBase::OnUpdate() {
    // The local player comes and goes with the session; the bar follows whoever it is now.
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player != _watched.Get()) WatchPlayer(player);
    // A structure taken away lies on its tiles until the frame in which it went has ended.
    if (_refreshDueAfter && Time::FrameCount() > *_refreshDueAfter) {
        _refreshDueAfter.reset();
        RefreshActionList();
    }
}

void ContextActionGroupBase::OnArtifactAddedOrRemoved(Artifact* artifact) {
    const PlayerBehavior* player = _watched.Get();
    if (!artifact || !player) return;
    // The player's tile counted from the structure's corner. A structure at (10, 5) of size 2 by 3
    // covers (11, 7), which gives (1, 2), but not (12, 5), where x is 2. Structures elsewhere
    // cause no refresh.
    const Point2 within = player->CurrentTile() - artifact->WorldTile;
    if (within.x >= 0 && within.y >= 0 && within.x < artifact->Size.x && within.y < artifact->Size.y)
        _refreshDueAfter = Time::FrameCount();
}

// Subscribes to what can change the offered actions: tile, floor, movement, death, revival and
// riding. A null player is allowed and skips the subscriptions.
void ContextActionGroupBase::WatchPlayer(PlayerBehavior* player) {
    _watched = player;
    if (player) {
        player->TileChanged.Add(this, [this](Point2, Point2) { RefreshActionList(); });
        player->Died.Add(this, [this](CharacterBehavior*, bool) { RefreshActionList(); });
        player->Revived.Add(this, [this](CharacterBehavior*) { RefreshActionList(); });
        player->IsMoving.Changed.Add(this, [this](const bool&) { RefreshActionList(); });
        player->Floor.Changed.Add(this, [this](const std::uint8_t&) { RefreshActionList(); });
        if (Driver* driver = player->Driver.Get()) {
            driver->RidingStateChanged.Add(this, [this] { RefreshActionList(); });
            // A change of vehicle goes to WatchVehicle instead of straight to the refresh, because
            // the ActionsChanged handler has to move to the new vehicle first.
            driver->VehicleChanged.Add(this, [this] { WatchVehicle(); });
        }
    }
    WatchVehicle();
    RefreshActionList();
}

void ContextActionGroupBase::WatchVehicle() {
    // Taken off before the pointer is replaced, or the vehicle left behind would go on refreshing
    // the bar. With no player, driver or vehicle nothing is watched.
    if (_watchedVehicle) _watchedVehicle->ActionsChanged.RemoveAll(this);
    _watchedVehicle = _watched && _watched->Driver ? _watched->Driver->Vehicle() : nullptr;
    if (_watchedVehicle) _watchedVehicle->ActionsChanged.Add(this, &ContextActionGroupBase::RefreshActionList);
    RefreshActionList();
}

// Asks for the complete list each time and keeps nothing from the last one, so it can be called on
// any change and in any order.
void ContextActionGroupBase::RefreshActionList() {
    std::vector<InteractionMenuData> actions;
    // A fight leaves the bar empty.
    if (!CombatSystem::IsInCombat()) InteractionSystem::Instance()->GetContextActionList(actions);
    ShowActions(actions);
}

void ContextActionGroupBase::ShowActions(const std::vector<InteractionMenuData>& actions) {
    _actionList = actions;
    _actionButtons->SetActions(_actionList);
    IsShow = !_actionList.empty();
    // Last, because it compares the tooltip with what SetActions has just put on the buttons.
    HideStrandedTooltip();
}

void ContextActionGroupBase::HideStrandedTooltip() {
    // A button that goes, or turns to another action, under a resting pointer or a held finger hears of no leaving.
    PopupGroup* holder = UIManager::Popup();
    ActionTooltipBase* tooltip = holder ? holder->FindMadeTooltip<ActionTooltipBase>() : nullptr;
    ContextActionButtonBase* shownFor = tooltip && tooltip->IsVisible() ? tooltip->ContextButton() : nullptr;
    if (!shownFor) return;
    for (const auto& button : _actionButtons->Buttons()) {
        if (button.Get() != shownFor) continue;
        // Hide clears the shown flag at once, so a button still fading out counts as gone. If the
        // slot turned from one action to another, _tooltipMenu still holds the old one and the
        // tooltip closes; if the action stayed, the tooltip stays too.
        if (!button->IsShown() || !button->Menu.IsEqualKey(_tooltipMenu)) tooltip->Hide();
        return;
    }
}

void ContextActionGroupBase::OnClickMenuButton(const InteractionMenuData& menu) {
    // One lock serves the whole bar: after an action, a click on any button is dropped until
    // TouchLockSeconds have passed. A dropped click does not prolong the lock.
    if (Time::Now() < _touchLockTime) return;
    InteractionSystem::Instance()->DoNoneTargetAction(menu);
    _touchLockTime = Time::Now() + TouchLockSeconds;
}

// Both lookups take the first button with this action, so index and node belong together. When
// there is none, index is -1 and the result is null.
Node* ContextActionGroupBase::GetActionTransform(InteractionData::Interaction code, int& index) const {
    index = _actionButtons->GetActionButtonIndex(code);
    ContextActionButtonBase* button = _actionButtons->GetActionButton(code);
    return button ? button->GetNode() : nullptr;
}

} // namespace Tarvish
