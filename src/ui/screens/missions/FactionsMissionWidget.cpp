/*
 * Fills the mission screen with a node per faction and keeps the action bar on the selected one.
 * FactionSystem holds the data: while the widget is enabled, its update event leads to
 * UpdateMissionInfos, which rebuilds the grid if needed, sets each node's state and settles the
 * selection. The bar's buttons come back as events, which open the mission popup or send requests
 * to FactionSystem, with a confirmation first where a mission is cancelled or gems are paid. Those
 * requests need the island and tile held by the parent MissionGroup.
 */
#include "ui/screens/missions/FactionsMissionWidget.h"

#include "core/text/L10N.h"
#include "logic/factions/FactionSystem.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/missions/MissionActionBar.h"
#include "ui/screens/missions/MissionFactionNode.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(FactionsMissionWidget, _actionBar, _factionScrollView, _factionPortraits);

using L10N::T::_;
using Shared::Economy::Currency;
using Shared::Faction::FactionType;

namespace {

// Costs without a gem entry count as 0, so the payment question is still asked, with a price of 0.
std::int64_t GemCost(const Messages::Costs& costs) {
    const auto gem = costs._Costs.find(Currency::Gem);
    return gem == costs._Costs.end() ? 0 : gem->second;
}

} // namespace

void FactionsMissionWidget::OnAwake() {
    Init();
}

void FactionsMissionWidget::Init() {
    // Both OnAwake and OnEnable call this. The exchange returns the old flag, so the first call
    // goes on and later ones stop, and the bar's events are not subscribed to twice.
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<MissionGroup>();
    _factionScrollView->Nodes.Init();
    BuildNodes();
    MissionActionBar& bar = *_actionBar;
    bar.MissionStartClicked.Add(this, [this](const Messages::Mission& mission) {
        if (_parent) _parent->ShowMissionInfo(MissionInfoPopup::Data(mission), true, false);
    });
    bar.MissionDetailClicked.Add(this, [this](const Messages::Mission& mission) {
        if (_parent) _parent->ShowMissionInfo(MissionInfoPopup::Data(mission), false, false);
    });
    bar.MissionCancelClicked.Add(this, [this](const Messages::Mission& mission) {
        // Stopping a mission is confirmed first. The id is copied because the bar passes a
        // reference to a local copy of the mission, which is gone by the time the player answers.
        UIManager::GetMessageBox()->Show(_("진행 중인 임무를 중단합니다."),
                                         {this, [this, id = mission.Id](bool ok) {
                                              if (ok && _parent)
                                                  FactionSystem::CancelAndRecommendMission(id, _parent->EntityId(),
                                                                                           _parent->Tile());
                                          }});
    });
    bar.MissionRefreshClicked.Add(this, [this](const Messages::Mission& mission) {
        if (!_parent) return;
        auto system = FactionSystem::Instance();
        // With a shuffle left, it is used at once and nothing is asked. With none left, the price
        // is fetched, the player confirms it, and the count is recharged; that path doesn't
        // shuffle the mission itself, so the player presses the button again.
        if (system->ShuffleCondition().RemainCount() >= 1)
            return system->ShuffleMission(_parent->EntityId(), _parent->Tile(), mission.Faction);
        FactionSystem::GetRechargeShuffleCost(
            mission.Faction, {this, [this](const Messages::Costs& costs) {
                                  AskPayConfirm(GemCost(costs), _("다른 임무 받기 횟수를 충전합니다."),
                                                {this, [this] {
                                                     FactionSystem::Instance()->RechargeMissionShuffleCount(
                                                         _parent->EntityId(), _parent->Tile());
                                                 }});
                              }});
    });
    // The event carries a faction type instead of a mission, since this button is offered while
    // the faction has none. _parent is used unchecked in the inner callback because AskPayConfirm
    // tests it just before calling.
    bar.MissionResetCooltimeClicked.Add(this, [this](FactionType type) {
        FactionSystem::GetRecommendMissionImmediatelyCost(
            type, {this, [this, type](const Messages::Costs& costs) {
                       AskPayConfirm(GemCost(costs), _("다음 임무를 바로 받으시겠습니까?"),
                                     {this, [this, type] {
                                          FactionSystem::RecommendMissionImmediately(_parent->EntityId(),
                                                                                     _parent->Tile(), type);
                                      }});
                   }});
    });
}

void FactionsMissionWidget::BuildNodes() {
    const auto& types = FactionSystem::Instance()->MissionFactionTypes();
    // The flag matters on the first call: with no factions, the empty new list equals the empty
    // old one, and the node count would otherwise never be set.
    if (_nodesBuilt && types == _nodeTypes) return;
    // The factions of another island: the grid follows them.
    _nodesBuilt = true;
    _nodeTypes = types;
    auto& nodes = _factionScrollView->Nodes;
    nodes.Set(static_cast<int>(types.size()));
    for (int index = 0; index < nodes.Count(); ++index) {
        auto* node = nodes.Get<MissionFactionNode>(index);
        node->Init();
        // Portraits are looked up by the faction's number, not by its place in the grid. A number
        // past the end of the list gives an empty sprite name.
        const auto number = static_cast<std::size_t>(types[index]);
        node->SetFactionType(types[index],
                             number < _factionPortraits.size() ? _factionPortraits[number] : std::string());
        // Nodes can be reused when the list changes, so the old subscription is taken off first; a
        // second one would handle each click twice.
        node->Clicked.Remove(this, &FactionsMissionWidget::OnNodeClicked);
        node->Clicked.Add(this, &FactionsMissionWidget::OnNodeClicked);
    }
    LayoutGrid();
}

// Runs onOk only after a yes, and only if the parent screen still exists at that moment. Callers
// rely on this and use _parent without a check of their own.
void FactionsMissionWidget::AskPayConfirm(std::int64_t cost, const std::string& text, Callback<> onOk) {
    UIManager::GetMessageBox()->ShowPayConfirm(cost, Currency::Gem, text,
                                               {this,
                                                [this, onOk](bool ok) {
                                                    if (ok && _parent && onOk) onOk();
                                                }},
                                               _("예"));
}

void FactionsMissionWidget::OnEnable() {
    Init();
    // The view's size or orientation may have changed while the widget was disabled, so the cells
    // are measured again.
    LayoutGrid();
    FactionSystem::Instance()->FactionsUpdated.Add(this, &FactionsMissionWidget::UpdateMissionInfos);
}

void FactionsMissionWidget::OnDisable() {
    // The system may already be gone when the widget is disabled, for instance during shutdown,
    // and must not be asked for then.
    if (FactionSystem::HasInstance())
        FactionSystem::Instance()->FactionsUpdated.Remove(this, &FactionsMissionWidget::UpdateMissionInfos);
}

void FactionsMissionWidget::LayoutGrid() {
    auto* view = UIUtility::NeededOn<UIWidget>(_factionScrollView->GetNode(), "to lay the factions' grid out in");
    if (!view) return;
    // Portrait gives a single column with four rows in view, landscape two columns and two rows. A
    // landscape view of 800 by 600 gets cells of 400 by 300.
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    const int width = portrait ? view->Width() : view->Width() / 2;
    const int height = portrait ? view->Height() / 4 : view->Height() / 2;
    auto& nodes = _factionScrollView->Nodes;
    // The grid scales its cells from the template's size: that one takes the size too.
    if (nodes.BaseObject) nodes.BaseObject->Get<UIWidget>()->SetDimensions(width, height);
    for (int index = 0; index < nodes.Count(); ++index) {
        auto* node = nodes.Get<MissionFactionNode>(index);
        node->GetNode()->Get<UIWidget>()->SetDimensions(width, height);
        node->UpdateLayout();
    }
    _factionScrollView->ResetPosition();
}

SelectableButton* FactionsMissionWidget::StartButton() const {
    return _actionBar->GetStartButton();
}

// Gives null for a faction without a node; UpdateMissionInfos skips such a type.
MissionFactionNode* FactionsMissionWidget::FindNode(FactionType type) const {
    auto& nodes = _factionScrollView->Nodes;
    for (int index = 0; index < nodes.Count(); ++index)
        if (auto* node = nodes.Get<MissionFactionNode>(index); node->FactionType() == type) return node;
    return nullptr;
}

void FactionsMissionWidget::UpdateMissionInfos() {
    auto system = FactionSystem::Instance();
    // The bar keeps this address and reads the count through it later, so the condition must
    // outlive the bar's use of it. It is set before SelectFaction below, which rebuilds the
    // buttons and writes the count on them.
    _actionBar->SetShuffleCondition(&system->ShuffleCondition());
    _actionBar->SetDailyMissionAvailableAt(system->DailyMissionAvailableAt());
    // The grid must match the current factions before the loop looks their nodes up.
    BuildNodes();
    // Read once, so the nodes of one update are judged at the same moment.
    const double now = Logic::Faction::ServerNow();
    const auto& types = system->MissionFactionTypes();
    if (types.empty()) _selectedType = FactionType::Invalid;
    std::optional<FactionType> first;
    bool selectionEnabled = false;
    // A node shows its mission if there is one, else a countdown if the next mission lies ahead,
    // else a reason for having none. Only the last case disables the node.
    for (FactionType type : types) {
        MissionFactionNode* node = FindNode(type);
        if (!node) continue;
        const auto* faction = system->GetFaction(type);
        bool enabled = true;
        if (faction && faction->Mission) {
            node->Set(*faction->Mission);
        } else {
            const double availableAt = faction ? faction->MissionAvailableAt : 0;
            const std::string reason = faction ? faction->RecommendFailReason : std::string();
            // A waiting faction stays selectable, because the action bar offers to end the wait
            // for gems.
            if (now < availableAt) {
                node->SetCooltime(availableAt);
            } else {
                enabled = false;
                if (!reason.empty())
                    node->SetHasntMission(reason);
                else if (faction && faction->Level >= 1)
                    node->SetHasntMission(_("전달받은 통신이 없습니다."));
                else
                    node->SetUnknown();
            }
        }
        node->SetDisabled(!enabled);
        if (!enabled) continue;
        if (!first) first = type;
        selectionEnabled |= type == _selectedType;
    }
    // The player's selection is kept while its node is enabled; otherwise the first enabled one
    // takes over. If A is selected but has nothing, B is waiting and C has a mission, B is
    // selected. With none enabled, the type becomes Invalid.
    if (!selectionEnabled) _selectedType = first.value_or(FactionType::Invalid);
    SelectFaction(_selectedType);
}

// Marks the one matching node, clears the mark on the others and hands the faction to the bar.
// Invalid passes null, which leaves the bar without buttons.
void FactionsMissionWidget::SelectFaction(FactionType type) {
    _selectedType = type;
    auto& nodes = _factionScrollView->Nodes;
    for (int index = 0; index < nodes.Count(); ++index) {
        auto* node = nodes.Get<MissionFactionNode>(index);
        node->SetSelected(node->FactionType() == type);
    }
    _actionBar->SetFaction(type == FactionType::Invalid ? nullptr : FactionSystem::Instance()->GetFaction(type));
}

void FactionsMissionWidget::OnNodeClicked() {
    // The click event carries no sender, so the node is taken from the current selectable; if that
    // is something else, the cast gives null and the click is ignored.
    if (auto* node = dynamic_cast<MissionFactionNode*>(Selectable::Current.Get())) SelectFaction(node->FactionType());
}

void FactionsMissionWidget::CloseFactionNode() {
    auto& nodes = _factionScrollView->Nodes;
    for (int index = 0; index < nodes.Count(); ++index)
        nodes.Get<MissionFactionNode>(index)->MissionWidgetOpened = false;
}

} // namespace Tarvish
