/*
 * Keeps a single to-do card in step with the server's mission records. A full record rebuilds the
 * card and chooses its state, a progress record changes it in place, and both then tell the to-do
 * list. The state decides what the card's detail shows and which request its button sends. Sending
 * a request leaves the state alone: it changes when a record arrives or EndMission is called.
 * Answers that come later are bound to the system, which owns the card.
 */
#include "logic/missions/ArchipelagoMissionSystem.h"

#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/map/MapSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Regions.h"
#include "net/messages/map/Warp.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(ArchipelagoMissionSystem);

using L10N::T::_;
using Logic::PlayGuide::ToDoListSystem;

namespace Logic::Archipelago {

/// The card's icon when the intro's speaker has none.
constexpr std::string_view DefaultIcon = "todo_icon_walkie";

namespace {

std::string Headed(std::string_view format, const std::string& heading, const std::string& text) {
    return L10N::T::Format(format, heading, text);
}

} // namespace

// The popup is built at the click, so it shows the mission the card holds by then.
ArchipelagoToDoCollection::ArchipelagoToDoCollection() {
    SetHelpClicked({this, [this] { ShowMissionInfo(); }});
}

// Applies a progress record without rebuilding the list. A task is matched by its key, and an id
// that no task carries changes only the points.
void ArchipelagoToDoCollection::Update(const Messages::NotifyArchipelagoTodoProceed& record) {
    CurrentPoint.Set(record.CurrentPoint);
    for (const auto& item : ToDoList)
        if (auto* task = dynamic_cast<ArchipelagoToDo*>(item.get()); task && task->Key == record.Todo.Id)
            task->CurrentProgress = record.Todo.Progress;
    // Reads the points set above, so it has to come after them. With a ClearPoint of 100, a record
    // of 80 leaves the state as it was and one of 100 makes the card Reportable.
    if (HasEnoughPoint()) CurrentState = State::Reportable;
}

// Only Doing shows the progress and the task list. The other states hide the header and the list
// and put a text and one button in their place.
std::optional<PlayGuide::ToDoCollection::Detail> ArchipelagoToDoCollection::GetDetail() const {
    if (!ShowUI) return std::nullopt;
    Detail detail;
    switch (CurrentState) {
    case State::Doing: detail.Progress = std::pair(CurrentPoint.Value(), ClearPoint); return detail;
    case State::Reportable:
        detail.IsHeaderVisible = detail.IsTodoListVisible = false;
        detail.CommonText = Headed("\n[size=24]{0}[/size]<br>10</br>{1}",
                                   L10N::T::Format("<em>[icon=icon_mission_todo] {0}</em>", _("개척 임무 단계 완료")),
                                   _("개척 임무를 완료했습니다.\n진행 상황을 보고하세요."));
        detail.ButtonText = _("임무 보고");
        detail.ButtonClicked = {this, [] { ReportArchipelagoMission(); }};
        detail.ButtonEffect = PresetButton::Effect::Emphasis;
        return detail;
    case State::Done:
        detail.IsHeaderVisible = detail.IsTodoListVisible = false;
        detail.CommonText = Headed("\n[size=24]{0}[/size]<br>10</br>{1}", _("<em>다음 단계 진행</em>"),
                                   _("개척 임무를 완료했습니다.\n다음 섬으로 이동하세요."));
        detail.ButtonText = L10N::T::Format("[icon=icon_map_warphole] {0}", _("다음 섬으로"));
        detail.ButtonClicked = {this, [] { WarpToNextArchipelagoRegion(); }};
        detail.ButtonStyle = PresetButton::Style::Border;
        return detail;
    // ActiveRegion is here the island that holds the mission in progress, which ShowCard stored
    // once its information came. Its name is escaped so that characters in it are not read as
    // markup.
    case State::CanDo:
        detail.IsHeaderVisible = detail.IsTodoListVisible = false;
        detail.CommonText =
            Headed("\n[size=24]{0}[/size]<br>38</br>{1}", _("<em>다른 군도의 개척 임무</em>"),
                   _("<em>{0}</em> 섬에서 진행중인 개척 임무가 있습니다.", EscapeMarkup(ActiveRegion.Name)));
        detail.ButtonText = _("개척 임무 새로 받기");
        detail.ButtonClicked = {this, [] { RequestNewArchipelagoMission(); }};
        detail.ButtonStyle = PresetButton::Style::Border;
        return detail;
    }
    return std::nullopt;
}

// Sends the report and nothing more; the card stays Reportable until the system is told of the
// result.
void ArchipelagoToDoCollection::ReportArchipelagoMission() {
    ArchipelagoMissionSystem::RequestRegionClear();
}

// Three steps follow one another, each starting in the callback of the one before: the next
// island's information, the price of the journey, then the player's consent. The dialog needs both
// the name and the price, so it cannot open earlier. On the last island GetNextRegion is empty and
// nothing is asked.
void ArchipelagoToDoCollection::WarpToNextArchipelagoRegion() {
    const std::string next = ArchipelagoMissionSystem::GetNextRegion();
    if (next.empty() || !MapSystem::HasInstance()) return;
    auto system = ArchipelagoMissionSystem::Instance();
    MapSystem::Instance()->GetRegion(
        next, {system.Get(), [](const Messages::Region& region) {
                   // The region is copied into the inner callbacks, because the reference handed
                   // to this one need not last until the price and the player's answer arrive.
                   ArchipelagoMissionSystem::RequestWarpCost(
                       {ArchipelagoMissionSystem::Instance().Get(), [region](std::int64_t cost) {
                            UIManager::GetMessageBox()->ShowPayConfirm(
                                cost, Shared::Economy::Currency::TStone,
                                _("<em>{0}</em> 섬으로 이동하시겠습니까?", EscapeMarkup(region.Name)),
                                {ArchipelagoMissionSystem::Instance().Get(), [region](bool confirmed) {
                                     if (confirmed) ExploreSystem::WarpToNextArchipelagoRegion(region);
                                 }});
                        }});
               }});
}

// Asks first, since a new mission resets the one in progress; the request goes out only on a yes.
void ArchipelagoToDoCollection::RequestNewArchipelagoMission() {
    UIManager::GetMessageBox()->Show(_("개척 임무를 새로 받으면\n진행중인 개척 임무는 <em>초기화</em>됩니다.\n\n이 "
                                       "군도의 개척 임무를 새로 받으시겠습니까?"),
                                     {ArchipelagoMissionSystem::Instance().Get(), [](bool confirmed) {
                                          if (confirmed) ArchipelagoMissionSystem::RequestReissueArchipelagoTodos();
                                      }});
}

// Does nothing unless the mission screen's script is found.
void ArchipelagoToDoCollection::ShowMissionInfo() const {
    if (!UIManager::FindScript<MissionGroup>()) return;
    MissionInfoPopup::Data data;
    data.ClientName = L10N::T::Format("[icon=icon_mission]  {0}", _("개척 임무"));
    data.Subject = Title;
    for (const auto& item : ToDoList)
        if (const auto* task = dynamic_cast<const ArchipelagoToDo*>(item.get()))
            data.Description += _("<em>{0}</em> ({1:pt:})\n", task->LocalText, task->Point);
    // Each task line ends in a line break, so this second one leaves an empty line between the
    // tasks and the mission's own description.
    data.Description += "\n" + Description;
    data.Reward = Reward;
    MissionGroup::Open(data, false, false);
}

} // namespace Logic::Archipelago

// The key is set before the handlers are registered, because ShowCard looks the card up in the
// list by that key to tell whether it was already added.
void ArchipelagoMissionSystem::OnAwake() {
    _collection->SetKey(std::string(ToDoCollectionKey));
    _collection->Season = SeasonKey;
    auto& server = Connections::Frontend();
    server.On<Messages::CurrentArchipelagoTodos>(this, &ArchipelagoMissionSystem::OnCurrentArchipelagoTodos);
    server.On<Messages::NotifyArchipelagoTodoProceed>(this, &ArchipelagoMissionSystem::OnProceed);
}

// Two lookups by template id: the archipelago gives its table of missions, and the region gives
// the entry in it. The result points into that table and is not a copy. Null covers a player
// outside an archipelago as well as a missing row at either level.
const Yaml::ArchipelagoMission* ArchipelagoMissionSystem::GetCurrentMission() {
    const auto& archipelago = GameManager::Archipelago;
    const auto& region = GameManager::Region;
    if (!archipelago || !region) return nullptr;
    const auto* missions = Yaml::ArchipelagoMissionDict::Get(archipelago->TemplateId);
    if (!missions) return nullptr;
    const auto found = missions->find(region->TemplateId);
    return found == missions->end() ? nullptr : &found->second;
}

std::string ArchipelagoMissionSystem::GetNextRegion() {
    const auto& archipelago = GameManager::Archipelago;
    const auto& region = GameManager::Region;
    if (!archipelago || !region) return {};
    const auto& regions = archipelago->IncludedRegions;
    // Stops one short of the end, so index + 1 is always valid and an empty list is not entered.
    // With islands A, B and C, being on B gives C, while being on C, or on an island not in the
    // list, gives an empty id.
    for (std::size_t index = 0; index + 1 < regions.size(); ++index)
        if (regions[index].Id == region->Id) return regions[index + 1].Id;
    return {};
}

// Rebuilds the one shared card from a full record. The object itself is kept, so whoever holds it,
// the to-do list included, sees the new contents. Without a mission in the table for this island
// the card is left as it was.
void ArchipelagoMissionSystem::OnCurrentArchipelagoTodos(const Messages::CurrentArchipelagoTodos& record) {
    using State = Collection::State;
    const Yaml::ArchipelagoMission* mission = GetCurrentMission();
    if (!mission) return;
    // On the last island a cleared mission leads nowhere.
    if (record.IsClearedRegion && GetNextRegion().empty()) return;
    Collection& card = *_collection;
    card.ToDoList.clear();
    // The listeners go before the value is reset, so those of the previous mission do not hear of
    // the drop to 0.
    card.CurrentPoint.Changed.Clear();
    card.CurrentPoint.Set(0);
    card.Reward.reset();
    // Without current tasks the card keeps the empty list, the 0 points and the missing reward set
    // above, and still gets its texts and its state below.
    if (record.CurrentTodos) {
        const auto& todos = *record.CurrentTodos;
        card.CurrentPoint.Set(todos.CurrentPoint);
        card.Reward = todos.Reward;
        for (const auto& task : todos.Todos) {
            auto item = std::make_shared<Logic::Archipelago::ArchipelagoToDo>();
            item->Key = task.Id;
            item->CurrentProgress = task.Progress;
            item->TargetProgress = task.GoalCount;
            const auto contents = mission->ToDos.find(task.Id);
            // The record carries only ids and counts; the text and the points of a task come from
            // the table. A task the table lacks is still listed, worth 0 points.
            if (contents != mission->ToDos.end()) {
                item->LocalText = contents->second.Subject;
                item->Point = contents->second.Point;
            }
            card.ToDoList.push_back(std::move(item));
        }
        // Raised before the card's title, dialogues and state are written, so a listener should
        // take these from the mission it is handed and not from the card.
        if (!todos.IsNotified) MissionStarted.Raise(*mission);
    }
    card.Title = mission->Title;
    card.Intro = mission->Intro.value_or(Yaml::Dialogue{});
    card.Icon.clear();
    // The speaker of the intro's first line lends the icon. An intro without lines, or a speaker
    // without an icon, ends at the default below.
    if (!card.Intro.Talks.empty()) card.Icon = IconMap::Get(card.Intro.Talks.front().Messenger);
    if (card.Icon.empty()) card.Icon = Logic::Archipelago::DefaultIcon;
    card.Outro = mission->Outro.value_or(Yaml::Dialogue{});
    card.Description = mission->Description;
    // Has to be set before the state is chosen, because HasEnoughPoint compares against it.
    card.ClearPoint = mission->ClearPoint;
    const auto& here = GameManager::Region;
    // The order decides. A cleared island is Done whatever its points, and enough points make it
    // Reportable even if the active mission is elsewhere. Only then does the active island matter:
    // this one means Doing, while another one, none, or no known current region means CanDo.
    if (record.IsClearedRegion)
        card.CurrentState = State::Done;
    else if (card.HasEnoughPoint())
        card.CurrentState = State::Reportable;
    else
        card.CurrentState = here && record.ActiveRegionId == here->Id ? State::Doing : State::CanDo;
    card.ShowUI = !record.IsEpic;
    // Only the CanDo text names another island, so only that case waits for the island's
    // information before the card is shown. All others show at once, with the current region or an
    // empty one.
    if (card.CurrentState != State::CanDo || !record.ActiveRegionId || !MapSystem::HasInstance())
        return ShowCard(here ? *here : Region());
    MapSystem::Instance()->GetRegion(*record.ActiveRegionId,
                                     {this, [this](const Messages::Region& region) { ShowCard(Region(region)); }});
}

// The region is stored first, since the card's detail reads it. The card joins the list only once,
// being found by its key afterwards, but the list is told of the change each time.
void ArchipelagoMissionSystem::ShowCard(const Region& region) {
    _collection->ActiveRegion = region;
    if (!ToDoListSystem::HasInstance()) return;
    auto list = ToDoListSystem::Instance();
    if (!list->FindCollection(ToDoCollectionKey)) list->Add(_collection, false);
    list->SetUpdated(_collection, false);
}

void ArchipelagoMissionSystem::OnProceed(const Messages::NotifyArchipelagoTodoProceed& record) {
    _collection->Update(record);
    if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->SetUpdated(_collection, false);
}

// The tasks are already gone when MissionEnded is raised, but the card still holds its title,
// outro and reward for the listeners.
void ArchipelagoMissionSystem::EndMission() {
    _collection->CurrentState = Collection::State::Done;
    _collection->ToDoList.clear();
    if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->SetUpdated(_collection, false);
    MissionEnded.Raise(_collection);
}

void ArchipelagoMissionSystem::RequestRegionClear() {
    Connections::Frontend().Send(Messages::RequestArchipelagoRegionClear{}, true);
}

void ArchipelagoMissionSystem::RequestReissueArchipelagoTodos() {
    Connections::Frontend().Send(Messages::ReissueArchipelagoTodos{}, true);
}

// Only the first price of the answer is passed on. An answer without prices never calls onResult,
// so a caller must not count on being called back.
void ArchipelagoMissionSystem::RequestWarpCost(Callback<void(std::int64_t)> onResult) {
    Connections::Frontend()
        .Send(Messages::GetWarpCostToNextRegion{})
        .On<Messages::WarpCosts>(Instance().Get(), [onResult](const Messages::WarpCosts& costs) {
            if (!costs.Costs.empty() && onResult) onResult(costs.Costs.front().Cost);
        });
}

} // namespace Tarvish
