/*
 * Guides the player through tasks that span the world and a screen, by joining smaller locators or
 * by pairing one with the targets of an open screen. In each, SelectPhase processes the inner
 * locators, decides which source leads and remembers that choice; UpdateTargetTransform then takes
 * the target from the remembered source, so it relies on SelectPhase having run first. The inner
 * locators are given the outer one's shared parameters in OnInitialized, before they are
 * processed.
 */
#include "ui/screens/playguide/locators/CompositeLocators.h"

#include "actors/structures/Artifact.h"
#include "core/text/Strings.h"
#include "logic/playguide/EnumNames.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/delivery/DeliveryGroup.h"
#include "ui/screens/delivery/DeliveryWidget.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/screens/missions/MissionInfoPopup.h"

namespace Tarvish::UI::PlayGuide::ClickTarget {

namespace {

using Logic::PlayGuide::ParseIgnoreCase;

const Artifact* ArtifactOf(const Node& object) {
    return object.Get<Artifact>();
}

// Handed to the interaction locator as its test for objects: an artifact passes once it is fully
// built and while it is not broken. A node without an Artifact fails.
bool IsWorkbench(const Node& object) {
    const Artifact* artifact = ArtifactOf(object);
    return artifact && artifact->BuildCompleted() && artifact->Condition != Shared::Building::Condition::Broken;
}

bool IsBuildingSite(const Node& object) {
    const Artifact* artifact = ArtifactOf(object);
    return artifact && artifact->BuildState() == Shared::Building::BuildingState::Occupied;
}

// The phases in which the craft locator keeps the lead in LocatorBuild even though a site has been
// found.
bool IsCraftWalk(const std::string& phase) {
    return phase == "select_slot" || phase == "select_item" || phase == "craft_button";
}

template <class T>
bool IsOpen() {
    const T* screen = UIManager::FindMade<T>();
    return screen && screen->IsOpened();
}

} // namespace

LocatorInteractionAndCraft::LocatorInteractionAndCraft() : _interaction(false, &IsWorkbench), _craft(true, false) {}

void LocatorInteractionAndCraft::OnInitialized() {
    _interaction.Initialize(SharedParameters());
    _craft.Initialize(SharedParameters());
}

std::string LocatorInteractionAndCraft::SelectPhase() {
    _interaction.Process();
    _craft.Process();
    // The world interaction leads only while the craft locator is at "bottom_left_menu"; in any
    // other phase crafting leads. The cast gives both branches one pointer type.
    _chosen = _craft.CurrentPhase == "bottom_left_menu" ? static_cast<Locator*>(&_interaction) : &_craft;
    return _chosen->CurrentPhase;
}

void LocatorInteractionAndCraft::UpdateTargetTransform() {
    if (_chosen) Follow(*_chosen);
}

// The tutorial passes no test for objects; otherwise only artifacts in the Occupied state count as
// sites.
LocatorBuild::LocatorBuild(bool isTutorial)
    : _isTutorial(isTutorial), _interaction(false, isTutorial ? nullptr : &IsBuildingSite), _craft(false, isTutorial) {}

void LocatorBuild::OnInitialized() {
    _interaction.Initialize(SharedParameters());
    _craft.Initialize(SharedParameters());
}

std::string LocatorBuild::SelectPhase() {
    _interaction.Process();
    _craft.Process();
    const bool noSite = !_interaction.TargetTransform();
    // With a site found, "select_item" still stays with crafting, while "bottom_left_menu" goes to
    // the site. With none found, crafting leads whatever its phase, unless the tutorial overrules
    // it below.
    bool crafting = noSite || IsCraftWalk(_craft.CurrentPhase);
    // The tutorial's raft is always near: without it in sight the hand waits on the world, not on the menu.
    if (_isTutorial && noSite) crafting = false;
    _chosen = crafting ? static_cast<Locator*>(&_craft) : &_interaction;
    return _chosen->CurrentPhase;
}

void LocatorBuild::UpdateTargetTransform() {
    if (_chosen) Follow(*_chosen);
}

void LocatorThroughInteraction::OnInitialized() {
    _interaction.Initialize(SharedParameters());
}

std::string LocatorThroughInteraction::SelectPhase() {
    // Processed even while the screen is open, so that its phase and target are current as soon as
    // the screen closes.
    _interaction.Process();
    // Kept for UpdateTargetTransform, so that target and phase come from the same side even if the
    // screen opens or closes in between.
    _inScreen = InScreen();
    return _inScreen ? SelectScreenPhase() : _interaction.CurrentPhase;
}

void LocatorThroughInteraction::UpdateTargetTransform() {
    if (!_inScreen) {
        SetTargetTransform(_interaction.TargetTransform());
        // The parameter goes along with the target, since both belong to the interaction's current
        // phase.
        CurrentParameter = _interaction.CurrentParameter;
        return;
    }
    // A null from the screen, as for a phase it has no target for, falls back to the base class's
    // way of setting the target.
    if (Node* target = ScreenTarget())
        SetTargetTransform(target);
    else
        Locator::UpdateTargetTransform();
}

bool LocatorMissionStart::InScreen() const {
    return IsOpen<MissionGroup>();
}

std::string LocatorMissionStart::SelectScreenPhase() {
    const auto* popup = UIManager::Popup() ? UIManager::Popup()->FindTooltip<MissionInfoPopup>() : nullptr;
    // A popup that exists but is hidden counts as absent, so the hand goes back to the start
    // button.
    return popup && popup->IsVisible() ? "confirm_mission" : "start_mission";
}

Node* LocatorMissionStart::ScreenTarget() {
    if (CurrentPhase == "start_mission") {
        const auto* missions = UIManager::FindScript<MissionGroup>();
        return missions ? missions->GetStartButtonTransform() : nullptr;
    }
    if (CurrentPhase == "confirm_mission") {
        const auto* popup = UIManager::Popup() ? UIManager::Popup()->FindTooltip<MissionInfoPopup>() : nullptr;
        // Each link may be missing: no popup group, no popup or no button gives null, and the
        // caller falls back.
        return popup && popup->ConfirmButton() ? popup->ConfirmButton()->GetNode() : nullptr;
    }
    return nullptr;
}

bool LocatorMissionDelivery::InScreen() const {
    return IsOpen<DeliveryGroup>();
}

std::string LocatorMissionDelivery::SelectScreenPhase() {
    const auto* delivery = UIManager::FindMade<DeliveryGroup>();
    // Until the delivery can be made the hand stays on the items; it moves to the button once
    // CanDeliver holds, and back if that ceases.
    return delivery && delivery->CanDeliver() ? "delivery_button" : "select_item";
}

Node* LocatorMissionDelivery::ScreenTarget() {
    const auto* delivery = UIManager::FindMade<DeliveryGroup>();
    if (!delivery) return nullptr;
    if (CurrentPhase == "select_item") return delivery->Widget().GetSelectableItemTransform();
    if (CurrentPhase == "delivery_button") return delivery->Widget().ConfirmButton()->GetNode();
    return nullptr;
}

void LocatorSailing::OnInitialized() {
    // The base must run too, as it initializes the interaction that SelectPhase processes.
    LocatorThroughInteraction::OnInitialized();
    const auto found = GetParameters().find("select_island");
    // Without a "select_island" entry the role, biome and level keep their initial values.
    if (found == GetParameters().end()) return;
    // A parameter that is not a number gives level 0.
    _level = Strings::TryInt(found->second.Param).value_or(0);
    const auto parts = Strings::SplitAndTrim(found->second.Id, ':');
    if (!parts.empty()) _role = ParseIgnoreCase<Shared::Region::Role>(parts[0]).value_or(Shared::Region::Role::Invalid);
    // The Id reads as role, colon, biome, in any letter case. With one part only the role is set
    // and the biome is left as it was; a name that does not parse becomes Invalid.
    if (parts.size() > 1)
        _biome = ParseIgnoreCase<Shared::Region::Biome>(parts[1]).value_or(Shared::Region::Biome::Invalid);
}

bool LocatorSailing::InScreen() const {
    return IsOpen<ExploreGroup>();
}

std::string LocatorSailing::SelectScreenPhase() {
    const auto* sea = UIManager::FindScript<ExploreGroup>();
    // The tooltip must be the one for the wanted role, biome and level; with another island's
    // open, the phase stays on selecting the island.
    return sea && sea->IsTargetToolTipVisible(_role, _biome, _level) ? "click_tooltip" : "select_island";
}

Node* LocatorSailing::ScreenTarget() {
    const auto* sea = UIManager::FindScript<ExploreGroup>();
    if (!sea) return nullptr;
    if (CurrentPhase == "select_island") return sea->GetIslandTransoform(_role, _biome, _level);
    if (CurrentPhase == "click_tooltip") return sea->GetTooltipButtonTransoform();
    return nullptr;
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget
