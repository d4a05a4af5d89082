/*
 * Turns a faction's mission record into a to-do card whose rows are the mission's steps.
 * UpdateMission stores the record and has to come before UpdateTodos, which fills the rows from
 * that stored copy and then refreshes the map marker and the skip timer from the rows. Between
 * records, time alone changes what is shown: Process rewrites a step's countdown and Update
 * notices when the mission becomes skippable. Changes reach the screen by telling the to-do list,
 * either in full or for the text only.
 */
#include "logic/missions/MissionToDo.h"

#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/social/Factions.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "logic/factions/Faction.h"
#include "logic/factions/FactionSystem.h"
#include "logic/map/MapSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/playguide/Util.h"
#include "net/messages/map/Regions.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/terrain/Util.h"

namespace Tarvish::Logic::Faction {

using PlayGuide::ToDoListSystem;

namespace {

// Does nothing while there is no to-do list, so the callers need not check for one.
void TellList(PlayGuide::ToDoBase& item, bool textOnly) {
    if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->SetUpdated(item, textOnly);
}

void TellList(const std::shared_ptr<PlayGuide::ToDoCollection>& collection, bool textOnly) {
    if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->SetUpdated(collection, textOnly);
}

// Looked up at each use and not stored; null when the navigation screen's script is not found,
// which the callers check.
PointTargetController* Markers() {
    auto* navigation = UIManager::FindScript<NavigateGroup>();
    return navigation ? &navigation->Point() : nullptr;
}

} // namespace

// Writes the text of a timed step as its label with the remaining time below. DisplayText keeps
// the bare label, since LocalText is overwritten by each countdown.
void MissionToDo::Process() {
    if (!ExpiresAt) {
        LocalText = DisplayText;
        return;
    }
    const float frameTime = static_cast<float>(Time::Now());
    // Rewrites the countdown at most once a second, however often it is called.
    if (frameTime - _lastUpdatedAt < 1) return;
    _lastUpdatedAt = frameTime;
    const double now = ServerNow();
    if (now > *ExpiresAt) {
        // Dropping the deadline sends the next call down the untimed path above, which puts the
        // bare label back.
        ExpiresAt.reset();
        return;
    }
    LocalText = L10N::T::_("{0}\n남은 시간 {1}", DisplayText, TimedeltaFormatter::ColonFormat(*ExpiresAt - now));
    TellList(*this, true);
}

MissionToDoCollection::MissionToDoCollection(Shared::Faction::FactionType factionType) : _factionType(factionType) {
    Icon = PlayGuide::NPCTypeExtensions::ToDoIcon(PlayGuide::Util::FactionTypeToNPCType(factionType));
    SetKey(MissionToDoUpdater::GenerateKey(factionType));
    // Reads _mission at the click, so the popup shows the latest mission stored and not the one
    // present at construction.
    SetHelpClicked({this, [this] {
                        if (UIManager::FindScript<MissionGroup>())
                            MissionGroup::Open(MissionInfoPopup::Data(_mission), true, true);
                    }});
    if (const Yaml::Faction* row = Yaml::Factions::Get(factionType)) Season = row->Season;
}

// Depends on DelayedTime alone, which UpdateSkippable sets, so the answer can change with no new
// record.
bool MissionToDoCollection::IsSkippable() const {
    return ServerNow() > _skippableInfo.DelayedTime;
}

void MissionToDoCollection::UpdateMission(const Messages::Mission& mission) {
    _mission = mission;
    Title = mission.Subject;
    // Cleared at once, so the previous mission's island is not named while the new one is looked
    // up, or when this mission is on the current island.
    _regionName.clear();
    const auto& region = GameManager::Region;
    // The card is reused for the faction's next mission, which may well be on this island.
    IsDisabled = region && mission.RegionId != region->Id;
    // Only a mission on another island needs a name for its message. With no current region the
    // card also counts as enabled.
    if (!IsDisabled) return;
    if (!MapSystem::HasInstance()) return;
    // The lookup may answer after the card is gone; a weak pointer lets it notice that without
    // keeping the card alive.
    std::weak_ptr<MissionToDoCollection> self = Self();
    MapSystem::Instance()->GetRegion(mission.RegionId, {this, [self](const Messages::Region& found) {
                                                            auto card = self.lock();
                                                            if (!card) return;
                                                            card->_regionName = found.Name;
                                                            TellList(card, true);
                                                        }});
}

// Fills the rows by position, reusing those there are and adding the lacking ones. With added set,
// no row is reported to the list on its own.
void MissionToDoCollection::UpdateTodos(bool added) {
    const auto& steps = _mission.Todos;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Messages::MissionToDo& step = steps[i];
        if (i >= ToDoList.size()) ToDoList.push_back(std::make_shared<MissionToDo>());
        // The cast relies on the list holding nothing but the MissionToDo rows made here.
        auto* item = static_cast<MissionToDo*>(ToDoList[i].get());
        item->Key = Key();
        if (_mission.StartedAt && _mission.TimeLimit)
            item->ExpiresAt = *_mission.StartedAt + *_mission.TimeLimit;
        else
            item->ExpiresAt.reset();
        // Compared before the fields are overwritten below, or nothing would ever differ. A row
        // showing a countdown also counts as changed, because its LocalText is then more than the
        // label.
        const bool changed = !added && (item->TargetProgress != step.GoalCount ||
                                        item->CurrentProgress != step.Progress || item->LocalText != step.Label);
        item->Id = step.Id;
        item->LocalText = item->DisplayText = step.Label;
        item->TargetProgress = step.GoalCount;
        item->CurrentProgress = step.Progress;
        item->IsCompleted = item->TargetProgress == item->CurrentProgress;
        item->Tooltip = step.Tooltip;
        item->FactionType = _factionType;
        // A step without a destination overwrites the tile too, so a reused row does not keep the
        // place of an earlier step.
        item->TargetTile = step.Destination ? Vector2(step.Destination->x, step.Destination->y) : Vector2(0, 0);
        item->MissionType = step.Type;
        item->MissionOrder = step.Order;
        if (changed) TellList(*item, false);
    }
    // Both read the rows, so they run only once all of them are filled.
    UpdateNavigate();
    UpdateSkippable();
}

// A step marked StartWithPrev belongs to the group opened by the nearest step before it that is
// not. The result is the opener of the first group with an unfinished step: if A is complete and
// B, started with A, is not, this returns A, even though A itself is done. Null means that the
// card is disabled, empty or finished.
MissionToDo* MissionToDoCollection::GetCurrentToDo() const {
    if (IsDisabled || ToDoList.empty()) return nullptr;
    MissionToDo* candidate = nullptr;
    for (const auto& entry : ToDoList) {
        auto* step = dynamic_cast<MissionToDo*>(entry.get());
        if (!step) continue;
        if (step->MissionOrder != Shared::Faction::MissionTodoOrder::StartWithPrev) candidate = step;
        if (!step->IsCompleted && candidate) return candidate;
    }
    return nullptr;
}

void MissionToDoCollection::UpdateNavigate() {
    PointTargetController* markers = Markers();
    if (!markers) return;
    const MissionToDo* current = GetCurrentToDo();
    // The marker is filed under the card's key, so it must be cleared here or it would go on
    // pointing at an earlier step's tile.
    if (!current || !current->HasTile()) {
        markers->ClearTarget(Key());
        return;
    }
    markers->SetTarget(
        Key(),
        {.Position = Terrain::Util::TilePositionToClientPosition(current->TargetTile), .Icon = Icon, .Season = Season});
}

void MissionToDoCollection::ClearNavigate() const {
    if (PointTargetController* markers = Markers()) markers->ClearTarget(Key());
}

// Keeps the moment from which the mission can be skipped. The constants name one step per mission
// to watch, and each change in its progress starts the wait afresh: with a SkipTime of 60,
// progress at server time 1000 moves the moment to 1060.
void MissionToDoCollection::UpdateSkippable() {
    const auto* constants = Yaml::Constants::Instance();
    const Yaml::SkipTutorialMissions* entry = nullptr;
    if (constants)
        if (const auto found = constants->SkipTutorialMissionses.find(_mission.Id);
            found != constants->SkipTutorialMissionses.end())
            entry = &found->second;
    const MissionToDo* watched = nullptr;
    if (entry)
        for (const auto& item : ToDoList) {
            auto* step = dynamic_cast<const MissionToDo*>(item.get());
            if (step && step->Id == entry->TodoId) {
                watched = step;
                break;
            }
        }
    if (watched && !watched->IsCompleted) {
        // Records without progress on the watched step must not push the moment back, so they end
        // here.
        if (watched->CurrentProgress == _skippableInfo.LastProgressCount) return;
        _skippableInfo.TodoId = watched->Id;
        _skippableInfo.LastProgressCount = watched->CurrentProgress;
        _skippableInfo.DelayedTime = ServerNow() + entry->SkipTime;
        return;
    }
    // Reached when no step is watched or the watched one is complete. The list is told only if
    // there was a timer to drop.
    if (_skippableInfo.IsEmpty()) return;
    _skippableInfo = {};
    TellList(Self(), true);
}

// No record arrives when the wait runs out, so it is noticed here. IsNotified keeps the list from
// being told again at every update.
void MissionToDoCollection::Update() {
    ToDoCollection::Update();
    if (!IsSkippable() || _skippableInfo.IsNotified) return;
    _skippableInfo.IsNotified = true;
    TellList(Self(), true);
}

std::optional<PlayGuide::ToDoCollection::Detail> MissionToDoCollection::GetDetail() const {
    auto detail = ToDoCollection::GetDetail();
    if (!IsSkippable()) return detail;
    // The skip button needs a detail to sit in, even when the base card has none.
    if (!detail) detail.emplace();
    detail->ButtonText = L10N::T::_("즉시 완료");
    // The id is copied, so the button skips the mission it was made for even if the card has moved
    // on to another.
    detail->ButtonClicked = {this, [id = _mission.Id] { FactionSystem::RequestSkipTutorialMission(id); }};
    detail->ButtonStyle = PresetButton::Style::Solid;
    return detail;
}

void MissionToDoCollection::OnAddItem() {
    ToDoCollection::OnAddItem();
    UpdateNavigate();
}

void MissionToDoCollection::OnRemoveItem() {
    ToDoCollection::OnRemoveItem();
    ClearNavigate();
}

std::string MissionToDoCollection::GetMessage() const {
    // The name is filled only for a mission on another island and after its lookup answered; until
    // then the base message stands.
    if (_regionName.empty()) return ToDoCollection::GetMessage();
    return L10N::T::_("<em>{0}</em> 섬에서 임무를 진행할 수 있습니다.", EscapeMarkup(_regionName));
}

} // namespace Tarvish::Logic::Faction
