/*
 * Turns a mission list into an ordered row of to-do cards and points one guide event at the first
 * step still open. Update walks the list once, moving or creating cards until the front of the row
 * mirrors it, and drops the cards left behind. Only then, and only in a safehouse, does it pass
 * that step to UpdateHelper, which changes the helper when the step's id differs from the last
 * one. The helper events are loaded on the first such change and outlive Clear.
 */
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/explore/Region.h"
#include "logic/missions/MissionToDo.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"

#include <algorithm>

namespace Tarvish::Logic::Faction {

using PlayGuide::PlayGuideSystem;
using PlayGuide::ToDoListSystem;

namespace {

constexpr std::string_view HelperEventFile = "PlayGuide/mission_helper_guide_event";

} // namespace

std::string MissionToDoUpdater::GenerateKey(Shared::Faction::FactionType faction) {
    return "Faction." + std::to_string(static_cast<int>(faction));
}

// Cards before `searchFrom` already belong to earlier missions of the list, so a second mission of
// the same faction gets a card of its own.
int MissionToDoUpdater::IndexOf(Shared::Faction::FactionType faction, int searchFrom) const {
    for (int index = std::max(0, searchFrom); index < static_cast<int>(_collections.size()); ++index)
        if (_collections[index].first == faction) return index;
    return -1;
}

void MissionToDoUpdater::Update(const std::vector<Messages::Mission>& missions) {
    int from = 0;
    std::string helperId;
    std::shared_ptr<MissionToDoCollection> helperCollection;
    for (const Messages::Mission& mission : missions) {
        // A skipped mission claims no card; one it had before stays behind `from` and is removed,
        // unless a later mission of its faction takes it.
        if (!mission.StartedAt || mission.Todos.empty()) continue;
        int index = IndexOf(mission.Faction, from);
        bool added = false;
        if (index < 0) {
            auto card = std::make_shared<MissionToDoCollection>(mission.Faction);
            _collections.emplace_back(mission.Faction, card);
            index = static_cast<int>(_collections.size()) - 1;
            if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->Add(card, false);
            added = true;
        }
        // Everything before `from` is settled. With cards A, B, C and missions C, A, the swaps
        // give C, B, A and then C, A, B, and RemoveUnused(2) drops B.
        if (index != from) std::swap(_collections[from], _collections[index]);
        const auto card = _collections[from].second;
        card->UpdateMission(mission);
        card->UpdateTodos(added);
        if (!helperCollection) {
            const auto open = std::ranges::find_if(
                mission.Todos, [](const Messages::MissionToDo& step) { return step.Progress != step.GoalCount; });
            if (open != mission.Todos.end()) {
                helperId = open->Id;
                helperCollection = card;
            }
        }
        ++from;
    }
    RemoveUnused(from);
    const auto& region = GameManager::Region;
    if (region && region->Role() == Shared::Region::Role::Safehouse) UpdateHelper(helperId, helperCollection);
}

void MissionToDoUpdater::RemoveUnused(int from) {
    if (from >= static_cast<int>(_collections.size())) return;
    for (int index = from; index < static_cast<int>(_collections.size()); ++index)
        if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->Remove(_collections[index].second, true);
    _collections.erase(_collections.begin() + from, _collections.end());
}

// Leaves `_lastHelperEvent` set, so a caller must replace or reset it right afterwards.
void MissionToDoUpdater::ForgetLastHelper() {
    if (!_lastHelperEvent) return;
    if (PlayGuideSystem::HasInstance()) PlayGuideSystem::Instance()->RemoveHelperTargets(_lastHelperEvent);
    _lastHelperEvent->ToDoCollection.reset();
}

void MissionToDoUpdater::UpdateHelper(const std::string& todoId,
                                      const std::shared_ptr<MissionToDoCollection>& collection) {
    if (todoId == _lastHelperId) return;
    if (!_helperEvents) {
        // The map exists even when loading fails, so a broken file is not read again at every
        // change of step.
        _helperEvents.emplace();
        LoadHelpeEvents(*_helperEvents);
    }
    ForgetLastHelper();
    _lastHelperId = todoId;
    const auto found = _helperEvents->find(todoId);
    _lastHelperEvent = found == _helperEvents->end() ? nullptr : found->second;
    // A null event is assigned too, so a card whose step has no helper loses the one of its
    // previous step.
    if (collection) collection->GuideEvent = _lastHelperEvent;
    if (!_lastHelperEvent) return;
    _lastHelperEvent->ToDoCollection = collection;
    if (PlayGuideSystem::HasInstance()) PlayGuideSystem::Instance()->ApplyHelperTarget(_lastHelperEvent);
}

void MissionToDoUpdater::LoadHelpeEvents(HelperEvents& events) {
    const auto json = Json::ReadFromFile<JsonValue>(std::string(HelperEventFile));
    if (!json || !json->IsObject()) {
        Log::Error(Concat("Deserialize MissionHelperGuideEvent failed: ", HelperEventFile));
        return;
    }
    events.clear();
    PlayGuideSystem::LoadPlayGuideEventJson(*json, events);
}

void MissionToDoUpdater::Clear() {
    // With the id forgotten, the next UpdateHelper applies the event again even if the same step
    // is still open.
    _lastHelperId.clear();
    ForgetLastHelper();
    _lastHelperEvent.reset();
    _collections.clear();
}

} // namespace Tarvish::Logic::Faction
