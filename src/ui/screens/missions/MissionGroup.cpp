/*
 * Opens the mission screen in one of two ways: with the list of factions for a radio station, or
 * with just the popup of a single mission. The station way stores the entity and tile, asks
 * FactionSystem for recommendations and shows the list or a failure label when the reply comes.
 * The single way leaves the list inactive, and that inactive node is what later tells
 * OnPopupClosed to close the whole screen. The interaction handlers are registered through a
 * screen hook, so they do not depend on an existing screen.
 */
#include "ui/screens/missions/MissionGroup.h"

#include "actors/ImmovableBase.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "logic/factions/FactionSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/missions/FactionsMissionWidget.h"
#include "ui/screens/missions/MissionActionBar.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(MissionGroup, _titleWidget, _factionsMission, _failedLabel);

using L10N::T::_;
using Interaction = InteractionData::Interaction;

namespace {

constexpr float LevelMessageSeconds = 3;
constexpr float FadeSeconds = 0.2f;

// Gives null both for a null target and for one without the component, so the handlers need a
// single check.
const ImmovableBase* TargetOf(InteractionObject* target) {
    return target ? target->GetTargetComponent<ImmovableBase>() : nullptr;
}

// Looked up anew on each call and null when the popup layer or the tooltip is absent, so each
// caller tests it.
MissionInfoPopup* Popup() {
    return UIManager::Popup() ? UIManager::Popup()->FindTooltip<MissionInfoPopup>() : nullptr;
}

// The radio station's ring; the screen is made when it is to open.
const bool hooked = ScreenHooks::Add("MissionGroup", [](const Owner& owner) {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    interaction.AddInteractionHandler(Interaction::AcceptMission,
                                      ScreenHooks::ToScreen(owner, &MissionGroup::OnAcceptMission));
    // Reporting a prop needs no screen: the handler sends the entity, its type and its tile
    // straight to the server.
    interaction.AddInteractionHandler(Interaction::ReportFactionProp,
                                      {&owner, [](InteractionObject* target) {
                                           const ImmovableBase* prop = TargetOf(target);
                                           if (!prop) return;
                                           Connections::Frontend().Send(
                                               Messages::ReportFactionProp{.EntityId = prop->EntityId,
                                                                           .EntityType = prop->EntityType,
                                                                           .Tile = prop->WorldTile},
                                               true);
                                       }});
    interaction.AddInteractionHandler(Interaction::CancelAllMissions,
                                      ScreenHooks::ToScreen(owner, &MissionGroup::OnCancelAllMissions));
});

} // namespace

void MissionGroup::OnStart() {
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("임무"));
    if (MissionInfoPopup* popup = Popup()) popup->Closed.Add(this, &MissionGroup::OnPopupClosed);
    // Everything starts hidden; the two ways of opening decide what becomes visible.
    SetChildrenActive(false);
}

void MissionGroup::OnAcceptMission(InteractionObject* target) {
    const ImmovableBase* prop = TargetOf(target);
    if (!prop) return;
    const auto* constants = Yaml::Constants::Instance();
    // Without the constants the required level is 0, so no player from level 0 up is turned away.
    const int activation = constants ? constants->Faction.Mission.ActivationLevel : 0;
    if (StatisticsSystem::Instance()->Level() < activation)
        return UIManager::SystemMsg(_("{0:lv:} 부터 임무를 받을 수 있습니다.", activation), LevelMessageSeconds);
    Open(prop->EntityId, prop->WorldTile);
}

void MissionGroup::OnCancelAllMissions(InteractionObject* target) {
    const ImmovableBase* prop = TargetOf(target);
    if (!prop) return;
    UIManager::GetMessageBox()->Show(_("진행 중인 모든 임무를 중단합니다."),
                                     {this, [entityId = prop->EntityId, tile = prop->WorldTile](bool confirmed) {
                                          if (!confirmed) return;
                                          // One request goes out for each started mission.
                                          // Missions merely offered are left alone: with three
                                          // missions of which two are started, two are cancelled.
                                          for (const auto* faction : FactionSystem::Instance()->GetFactions())
                                              if (faction->Mission && faction->Mission->StartedAt)
                                                  FactionSystem::CancelAndRecommendMission(faction->Mission->Id,
                                                                                           entityId, tile);
                                      }});
}

// A plain opening has neither a station nor a mission to show, so it is treated as a programming
// error.
bool MissionGroup::Open() {
    throw std::logic_error("The mission screen opens at a radio station or for one mission");
}

void MissionGroup::Open(const std::string& entityId, Point2 tile) {
    _entityId = entityId;
    _tile = tile;
    Node* content = _factionsMission->GetNode();
    content->SetActive(false);
    _failedLabel->GetNode()->SetActive(false);
    UIBase::Open();
    // Both are hidden again after the base opening, so that whatever it switches on, neither the
    // old list nor an old failure shows while the request runs.
    content->SetActive(false);
    _failedLabel->GetNode()->SetActive(false);
    LoadingRingWidget* ring = UIManager::Popup()->LoadingRing();
    // The ring goes on the parent because the content itself is inactive during the wait.
    ring->AttachToWidget(content->Parent());
    FactionSystem::Instance()->RecommendMissions(entityId, tile, {this, [this, ring, content](bool succeeded) {
                                                                      // The ring comes off before the result is looked at,
                                                                      // so it disappears on failure as well as on success.
                                                                      ring->DetachFromWidget(content->Parent());
                                                                      if (!succeeded) {
                                                                          content->SetActive(false);
                                                                          _failedLabel->GetNode()->SetActive(true);
                                                                          return;
                                                                      }
                                                                      content->SetActive(true);
                                                                      _factionsMission->UpdateMissionInfos();
                                                                      auto* fade =
                                                                          AnimationWidget::Get(content, FadeSeconds);
                                                                      // Alpha is put to 0 first so that the 0.2 second
                                                                      // fade starts from an invisible list and not from
                                                                      // the alpha of an earlier opening.
                                                                      fade->SetAlpha(0, false);
                                                                      fade->SetAlpha(1);
                                                                  }});
}

// Does nothing when no mission screen is found. The popup is shown after the opening, since
// TryOpen hides a popup that is already visible.
void MissionGroup::Open(const MissionInfoPopup::Data& mission, bool isAcceptable, bool isCancel) {
    auto* screen = UIManager::FindScript<MissionGroup>();
    if (!screen) return;
    screen->UIBase::Open();
    screen->SetChildrenActive(false);
    screen->ShowMissionInfo(mission, isAcceptable, isCancel);
}

void MissionGroup::ShowMissionInfo(const MissionInfoPopup::Data& mission, bool isAcceptable, bool isCancel) {
    if (MissionInfoPopup* popup = Popup()) popup->Show(mission, isAcceptable, isCancel);
}

// Null while there is no start button, so callers have to check the result.
Node* MissionGroup::GetStartButtonTransform() const {
    SelectableButton* button = _factionsMission->StartButton();
    return button ? button->GetNode() : nullptr;
}

// With the faction list active, closing the popup just returns to the list. With the list
// inactive, as after opening for one mission, nothing would be left on the screen, so it closes
// too.
void MissionGroup::OnPopupClosed() {
    if (IsOpened() && !_factionsMission->GetNode()->IsActive()) Close();
}

// The base class can refuse; in that case a visible popup is left as it is.
bool MissionGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    if (MissionInfoPopup* popup = Popup(); popup && popup->IsVisible()) popup->Hide();
    return true;
}

// Closes one layer at a time: a visible popup is hidden and false reports that the screen itself
// stays open. The next call, with no popup in the way, closes the open faction node and then asks
// the base class.
bool MissionGroup::TryClose() {
    if (MissionInfoPopup* popup = Popup(); popup && popup->IsVisible()) {
        popup->Hide();
        return false;
    }
    _factionsMission->CloseFactionNode();
    return UIBase::TryClose();
}

} // namespace Tarvish
