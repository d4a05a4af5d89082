/*
 * Runs the guide: loads the flows and events of a role, restores saved progress, and then keeps
 * one event current while several flows may have started. OnWelcome leads to Initialize, and
 * BeginGuide follows when the terrain's chunks have loaded. From there BeginFlow and
 * MoveToNextEvent pick an event, ChangeEvent makes it current or queues it, and CompleteEvent
 * moves its flow on and saves. The blank event stands for nothing to show. The current event, the
 * delayed queue and the overlap flag are shared by these steps and together decide which flow has
 * its turn.
 */
#include "logic/playguide/PlayGuideSystem.h"

#include "logic/factions/FactionSystem.h"
#include "net/messages/clan/Factions.h"

#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Routine.h"
#include "logic/memos/MemoSystem.h"
#include "logic/playguide/FlowCondition.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/Storage.h"
#include "world/terrain/TerrainBase.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

DEFINE_COMPONENT(PlayGuideSystem);

namespace {

// A key that is missing, empty or unreadable gives the same empty record, so a record that does
// not parse starts its flows from the beginning instead of stopping the load.
GuideStorageData ReadRecord(const OrderedMap<std::string, Bytes>& stored, const std::string& key) {
    const auto found = stored.find(key);
    if (found == stored.end() || found->second.empty()) return PlayGuideSystem::DefaultStorageData();
    return Json::Read<GuideStorageData>(found->second).value_or(PlayGuideSystem::DefaultStorageData());
}

constexpr std::string_view ShowOtherPlayerCommand = "Event_ShowOtherPlayer";

void Append(std::vector<std::string>& names, const std::string& name) {
    names.push_back(name);
}

} // namespace

// One instance serves the whole run, so other code tests for it by pointer. StartEvent writes the
// ending flow's stack into it, which is why ReloadFlow and ClearAll set its FlowStack back to
// null.
const PlayGuideSystem::EventPtr& PlayGuideSystem::BlankEvent() {
    static const EventPtr blank = [] {
        auto event = std::make_shared<GuideEvent>();
        event->Name = GuideEvent::Blank;
        return event;
    }();
    return blank;
}

const GuideStorageData& PlayGuideSystem::DefaultStorageData() {
    static const GuideStorageData empty;
    return empty;
}

// A role named Tutorial gives "tutorial_guide_progress" as its key and
// "PlayGuide/tutorial_play_guide_event" as its event file. Renaming a role in the enum therefore
// changes the key too, and progress saved under the old one is no longer found.
std::string PlayGuideSystem::GetConfig(GuideRole role, GuideConfig item) {
    std::string name(EnumName(role));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    switch (item) {
    case GuideConfig::StorageKey: return Concat(name, "_guide_progress");
    case GuideConfig::EventFile: return Concat("PlayGuide/", name, "_play_guide_event");
    case GuideConfig::FlowFile: return Concat("PlayGuide/", name, "_play_guide_flow");
    }
    return {};
}

std::string PlayGuideSystem::FlowFile(GuideRole role) {
    return GetConfig(role, GuideConfig::FlowFile);
}
std::string PlayGuideSystem::EventFile(GuideRole role) {
    return GetConfig(role, GuideConfig::EventFile);
}
std::string PlayGuideSystem::StorageKey(GuideRole role) {
    return GetConfig(role, GuideConfig::StorageKey);
}

// Loading and saving both ask this, so the common record is written for the same roles that load
// the common files.
bool PlayGuideSystem::HasCommonGuide(GuideRole role) {
    return role != GuideRole::Tutorial && role != GuideRole::Safehouse && role != GuideRole::Instance &&
           role != GuideRole::Offline && role != GuideRole::Editable;
}

// Lines count from 0: the first line of an event `intro` is "playguide_intro_0". The sound events
// have to carry these exact names to be found.
std::string PlayGuideSystem::VoiceEventName(const std::string& eventName, int line) {
    return Concat("playguide_", eventName, "_", line);
}

std::string PlayGuideSystem::QuizVoiceEventName(const std::string& eventName, int branch, int line) {
    return Concat("playguide_", eventName, "_quiz_", branch, "_", line);
}

// A condition that still waits keeps this false even when the stacks have all finished, since its
// flow has yet to begin.
bool PlayGuideSystem::AllCompleted() const {
    return _remainFlowConditions.empty() &&
           std::ranges::all_of(_flowStacks, [](const auto& stack) { return stack->Recoder.IsFinished(); });
}

bool PlayGuideSystem::Enabled() const {
    // LoadEvents puts the blank event into the dictionary first, so a size of 1 means that no real
    // event was loaded.
    return !AllCompleted() && _eventDictionary.size() > 1;
}

void PlayGuideSystem::OnAwake() {
    // ChangeEvent reads the current event's fields without a null test, so it is set before any
    // handler is added.
    _currentEvent = BlankEvent();
    Command = std::make_unique<CustomCommand>();
    Connections::Frontend().On<Messages::ReturnerInfo>(this, &PlayGuideSystem::OnReturnerInfo);
    Connections::Frontend().On<Messages::NomadInfo>(this, &PlayGuideSystem::OnNomadInfo);
    FactionSystem::Instance()->FactionsUpdated.Add(this, &PlayGuideSystem::RepairActivatedFactions);
    GameManager::Instance()->AddOnReady(this, &PlayGuideSystem::AskComingBack);
    GameManager::Instance()->WelcomeReceived.Add(this, &PlayGuideSystem::OnWelcome);
    GameManager::Instance()->MainSceneLoaded.Add(this, &PlayGuideSystem::OnMainSceneLoaded);
    // SetCurrentEvent applies an event's pointers before it adds the card, and ApplyHelperTarget
    // does nothing while the card is not ready. This handler applies them again once the list
    // announces the card.
    ToDoListSystem::Instance()->Added.Add(this, [this](const ToDoListSystem::CollectionPtr& card, bool) {
        if (auto event = card->GuideEvent.lock()) ApplyHelperTarget(event);
    });
}

void PlayGuideSystem::AskComingBack() {
    // Only the online service knows who has been away.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend().Send(Messages::GetReturnerInfo{});
    Connections::Frontend().Send(Messages::GetNomadInfo{});
}

void PlayGuideSystem::OnReturnerInfo(const Messages::ReturnerInfo& info) {
    _returner.Is = info.IsReturner;
    _returner.Count = info.ReturnerCount;
    CheckComingBackGuide(_returner, ReturnerFlow);
    // `Until` is on the server's clock: with 1000 there and a predicted time of 940, the question
    // is asked again in 60 seconds. The former routine is stopped first, so at most one is
    // waiting.
    const double left = info.Until - Connections::Frontend().GetPredictedServerTime();
    if (left > 0) {
        _returnerQuery.Stop();
        _returnerQuery = StartRoutine(AskReturnerAgain(left));
    }
    ReturnerUpdated.Raise(info.IsReturner);
}

void PlayGuideSystem::OnNomadInfo(const Messages::NomadInfo& info) {
    _nomad.Is = info.IsNomad;
    _nomad.Count = info.NomadCount;
    CheckComingBackGuide(_nomad, NomadFlow);
}

Routine PlayGuideSystem::AskReturnerAgain(double seconds) {
    co_await Seconds(seconds);
    Connections::Frontend().Send(Messages::GetReturnerInfo{});
}

void PlayGuideSystem::CheckComingBackGuide(ComingBack& state, std::string_view flow) {
    // Runs both when an answer arrives and at the end of BeginGuide, so whichever comes later does
    // the work. An empty `Is` means that no answer has come yet.
    if (!IsGuideBegin || !state.Is) return;
    const std::string name(flow);
    // Progress is dropped when the player no longer counts as coming back, or has come back once
    // more. With a LastCount of 1 and a Count of 2, a flow already progressed is reloaded and then
    // begun from its start; with a Count of 1 it goes on where it stood.
    if ((!*state.Is || state.Count > state.LastCount) && IsFlowProgressed(name)) ReloadFlow(name);
    if (!*state.Is) return;
    // Stored before BeginFlow, whose first move saves the record: that record must carry the new
    // count, or a later session could take the same return for another one and reload the flow.
    state.LastCount = state.Count;
    BeginFlow(name, true);
}

void PlayGuideSystem::OnWelcome(const Messages::Welcome& welcome) {
    const bool isMine = welcome.PersonalRegionId && *welcome.PersonalRegionId == welcome.Region.Id;
    Initialize(static_cast<GuideRole>(welcome.Region.Role), welcome.Storage.Data, isMine);
}

void PlayGuideSystem::OnMainSceneLoaded() {
    // Enabled reads what Initialize has loaded, so a guide that is empty or already finished is
    // not hooked to the terrain at all.
    if (GameManager::IsPrologueMode || !Enabled() || !TerrainBase::HasInstance()) return;
    TerrainBase::Instance()->LoadingChunksFinished.Add(this, &PlayGuideSystem::BeginGuide);
}

void PlayGuideSystem::Initialize(GuideRole role, const OrderedMap<std::string, Bytes>& stored,
                                 bool isMyPersonalRegion) {
    // Clearing comes before the early returns below, so a role or visit without a guide is left
    // with no flows and no events, for which Enabled gives false.
    ClearAll();
    Initialized = true;
    if (role == GuideRole::Invalid || role == GuideRole::Sandbox) return;
    // The cluster mode overrides the role from the welcome, so the visitor tests that follow have
    // to look at the replaced role.
    if (GameManager::ClusterMode == ClusterMode::Offline) role = GuideRole::Offline;
    if (GameManager::ClusterMode == ClusterMode::Editable) role = GuideRole::Editable;
    // A saved world's guide and the creative island's are about the host's own island, and keep their progress on
    // it: a visitor, who came by the host's address, is asked nothing there.
    if (role == GuideRole::Editable && GameManager::IsVisiting()) return;
    if (role == GuideRole::Offline && GameManager::VisitsHost) return;
    _currentGuideRole = role;
    _isMyPersonalRegion = isMyPersonalRegion;
    LoadFlows(stored);
    LoadEvents();
}

void PlayGuideSystem::LoadFlows(const OrderedMap<std::string, Bytes>& stored) {
    // A guide whose own file does not read is left out whole, its common part too, also where only that part is
    // wanted.
    const bool onlyCommon = _currentGuideRole == GuideRole::Personal && !_isMyPersonalRegion;
    if (LoadFlowFile(_currentGuideRole, false, !onlyCommon) && HasCommonGuide(_currentGuideRole))
        LoadFlowFile(GuideRole::Common, true);

    const GuideStorageData own = ReadRecord(stored, StorageKey(_currentGuideRole));
    const GuideStorageData common = ReadRecord(stored, StorageKey(GuideRole::Common));
    _returner.LastCount = own.LastReturnerCount;
    _nomad.LastCount = own.LastNomadCount;
    if (Command) Command->LoadDogGuideProgress(own);
    const auto conditions = _remainFlowConditions;
    for (const auto& condition : conditions) {
        // The flag set on loading picks the record, and BuildRecord splits the flows by the same
        // flag, so a flow is read back from the record that it was saved in.
        const auto& record = _flowDict.at(condition->Name)->Common ? common : own;
        const auto progress = record.CompletedEvents.find(condition->Name);
        SetUpFlowStack(*condition,
                       progress == record.CompletedEvents.end() ? std::vector<std::string>{} : progress->second);
    }
}

bool PlayGuideSystem::LoadFlowFile(GuideRole role, bool common, bool add) {
    const std::string file = FlowFile(role);
    const auto flows = Json::ReadFromFile<OrderedMap<std::string, FlowJson>>(file);
    if (!flows) {
        Log::Error(Concat("Deserialize PlayGuideFlow failed: ", file));
        return false;
    }
    if (add) LoadPlayGuideFlowJson(*flows, _flowDict, _remainFlowConditions, common);
    return true;
}

void PlayGuideSystem::LoadPlayGuideFlowJson(const OrderedMap<std::string, FlowJson>& flows, FlowDictionary& dictionary,
                                            FlowConditions& conditions, bool common) {
    for (const auto& [name, json] : flows) {
        // The first file wins. The role's own flows are loaded before the common ones, so a name
        // found in both keeps the role's list and its progress stays in the role's record.
        if (dictionary.contains(name)) continue;
        dictionary.emplace(name, std::make_shared<Flow>(Flow{.Common = common, .List = json.Flow}));
        conditions.push_back(FlowConditionFactory::Create(json, name));
    }
}

void PlayGuideSystem::LoadEvents() {
    _eventDictionary.clear();
    _eventOrder.clear();
    // Goes in before the files are read, so that the name with which a flow ends can be found, and
    // an event called "blank" in a file is skipped as a duplicate.
    _eventDictionary.emplace(GuideEvent::Blank, BlankEvent());
    const bool onlyCommon = _currentGuideRole == GuideRole::Personal && !_isMyPersonalRegion;
    if (!LoadEventFile(_currentGuideRole, !onlyCommon)) return;
    if (HasCommonGuide(_currentGuideRole)) LoadEventFile(GuideRole::Common);
    if (onlyCommon || HasCommonGuide(_currentGuideRole)) return;
    // Loads the bank of the guide's voices, when it has any.
    for (const std::string& name : _eventOrder) {
        const auto& event = _eventDictionary.at(name);
        for (int line = 0; line < static_cast<int>(event->Messages.size()); ++line) {
            const std::string voice = VoiceEventName(name, line);
            // The search goes by file order and ends at the first line that has a voice; a guide
            // without voices is searched to its end and prepares nothing.
            if (!SoundManager::HasEvent(voice)) continue;
            SoundManager::PrepareEvent(voice);
            return;
        }
    }
}

bool PlayGuideSystem::LoadEventFile(GuideRole role, bool add) {
    const std::string file = EventFile(role);
    const auto events = Json::ReadFromFile<JsonValue>(file);
    if (!events || !events->IsObject()) {
        Log::Error(Concat("Deserialize PlayGuideEvent failed: ", file));
        return false;
    }
    if (add) LoadPlayGuideEventJson(*events, _eventDictionary, &_eventOrder);
    return true;
}

void PlayGuideSystem::LoadPlayGuideEventJson(const JsonValue& events, EventDictionary& dictionary,
                                             std::vector<std::string>* order) {
    NPCType previous = NPCType::TheFirm;
    const bool isPC = !Platform::Instance().IsMobile();
    for (const auto& [name, json] : events.Members()) {
        if (name.empty() || dictionary.contains(name)) continue;
        auto read = Json::Read<GuideEventJson>(json);
        // The two objects are not merged: a key that the override leaves out takes its default,
        // not the outer event's value. An override that does not read drops the event.
        if (read && isPC && read->OverridePc.IsObject()) read = Json::Read<GuideEventJson>(read->OverridePc);
        // What does not read is logged by the reader, and the event is left out.
        if (!read) continue;
        auto event = GuideEvent::Create(name, *read, previous);
        // Only an event that was made passes its type on; skipped duplicates and unreadable ones
        // leave `previous` as it was.
        previous = event->NPCType;
        dictionary.emplace(name, std::move(event));
        if (order) order->push_back(name);
    }
}

void PlayGuideSystem::SetUpFlowStack(const FlowCondition& condition, const std::vector<std::string>& progress) {
    // The stack is null only for a name that `_flowDict` lacks. That cannot happen here, since a
    // flow and its condition are added together.
    auto stack = AddFlowStack(condition.Name);
    stack->Region = condition.Region;
    // The saved names are left unread, so the flow has an untouched stack and begins from its
    // start in a new session.
    if (condition.SkipLoad) return;
    const std::size_t completedBefore = _completedEvents.size();
    // A failed restore has already walked the stack to its blank end, so a flow that cannot
    // restart stays finished.
    if (RestoreProgress(progress, *stack) || !condition.CanRestart) return;
    // The flow starts over, and so none of what the failed restore passed counts as done.
    _completedEvents.resize(completedBefore);
    auto fresh = CreateFlowStack(condition.Name, {});
    fresh->Region = condition.Region;
    // With no names this replays nothing and only sets up the recorder, including the tutorial's
    // wait.
    RestoreProgress({}, *fresh);
    // Replaced in its own place, because ChangeEvent searches the stacks in order for an event to
    // bring back.
    std::ranges::replace(_flowStacks, stack, fresh);
}

// Replays the recorded names against the flow as the files now give it, and returns false at the
// first one that differs. With a, b, c recorded and all matching, a and b go into
// `_completedEvents`, while c is left as the event on which the flow stands, for BeginFlow to show
// again.
bool PlayGuideSystem::RestoreProgress(const std::vector<std::string>& names, FlowStack& stack) {
    stack.Recoder.Load(names);
    const bool waitsForBeginning = _currentGuideRole == GuideRole::Tutorial && stack.Name == NormalFlow;
    stack.Recoder.IsRecordingEnabled = !waitsForBeginning;
    std::string recorded = stack.Recoder.MoveNext();
    if (!recorded.empty() && !stack.Recoder.IsRecordingEnabled) {
        // The tutorial's normal flow starts with recording off. Steps are passed over until a move
        // turns recording on; the test for the blank name ends the loop when no move does.
        while (!stack.Recoder.IsRecordingEnabled && stack.MoveNext(true, false) != GuideEvent::Blank) {
        }
    }
    std::string previous;
    for (; !recorded.empty(); recorded = stack.Recoder.MoveNext()) {
        const bool wasRecording = stack.Recoder.IsRecordingEnabled;
        // The replayed name is already in the recorder, so recording is held off for this one move
        // and then put back as it was.
        stack.Recoder.IsRecordingEnabled = false;
        const std::string current = stack.MoveNext(false, false);
        stack.Recoder.IsRecordingEnabled = wasRecording;
        if (!previous.empty()) Append(_completedEvents, previous);
        // From here the record no longer fits the flow. Its remaining names are dropped, the
        // flow's real event is recorded, and the rest is walked through as completed. With a, x
        // recorded for a flow of a, b, c, the names a, b, c and blank all go into
        // `_completedEvents`.
        if (current != recorded) {
            stack.Recoder.RemoveRemains();
            stack.Recoder.Record(current);
            Append(_completedEvents, current);
            while (true) {
                const std::string next = stack.MoveNext(true, false);
                Append(_completedEvents, next);
                if (next == GuideEvent::Blank) break;
            }
            return false;
        }
        previous = current;
    }
    return true;
}

void PlayGuideSystem::BeginGuide() {
    // A later call in the same guide must not begin the flows again, so it only applies the
    // pointers once more.
    if (IsGuideBegin) {
        RefreshHelperTargets();
        return;
    }
    // The saved world's guide has the dog without the tutorial's staged opening: only a dog that was out comes back.
    const bool dogWasOut = Command && Command->LastDogGuideState() == DogGuideState::Normal;
    if (Command && (_currentGuideRole == GuideRole::Tutorial || (_currentGuideRole == GuideRole::Offline && dogWasOut)))
        Command->RestoreDogState();
    // The tutorial's castaway meets the island alone until the guide's step that shows the others has passed.
    if (_currentGuideRole == GuideRole::Tutorial && PlayerManager::HasInstance()) {
        const bool othersShown = std::ranges::any_of(_completedEvents, [this](const std::string& name) {
            const EventPtr event = FindEvent(name);
            return event && event->CustomCommand.find(ShowOtherPlayerCommand) != std::string::npos;
        });
        PlayerManager::Instance()->HideOtherPlayers(!othersShown);
    }
    // The personal island's first flow depends on factions. While they are unknown the flag
    // postpones the choice to RepairActivatedFactions, which FactionsUpdated calls.
    if (_currentGuideRole != GuideRole::Personal)
        BeginFlow(std::string(NormalFlow), true);
    else if (FactionSystem::Instance()->IsFactionInitialized())
        BeginPersonalNormalFlow();
    else
        _checkPersonalNormalFlow = true;
    // Walks a copy, because BeginFlow erases from the list itself. With false, only flows whose
    // restored stack is finished or stands on an event begin here; untouched ones go on waiting.
    const auto waiting = _remainFlowConditions;
    for (auto condition = waiting.rbegin(); condition != waiting.rend(); ++condition)
        BeginFlow((*condition)->Name, false);
    // Copied again after those removals, so that conditions whose flows have just been taken up
    // are not registered. Registering may begin a flow at once and change the list.
    const auto left = _remainFlowConditions;
    for (auto condition = left.rbegin(); condition != left.rend(); ++condition) (*condition)->TryRegister();
    // Has to be set before the two checks at the end, which return at once while it is false. They
    // act on answers that arrived before the guide began.
    IsGuideBegin = true;
    Begun.Raise(_prevGuideRole, _currentGuideRole);
    // ClearAll leaves this value alone, so the next Begun can name the guide that came before.
    _prevGuideRole = _currentGuideRole;
    CheckComingBackGuide(_returner, ReturnerFlow);
    CheckComingBackGuide(_nomad, NomadFlow);
}

// Starts a stack once, guarded by `Started`. A finished flow gives way to the blank event, a
// restored one shows the event where it stands, and an untouched one takes its first event if
// `canMoveToNext` allows. A flow that is unknown or already started changes no event, but its
// waiting condition is still dropped.
void PlayGuideSystem::BeginFlow(const std::string& name, bool canMoveToNext) {
    if (const auto stack = FindFlowStack(name); stack && !stack->Started) {
        if (stack->Completed()) {
            stack->Started = true;
            ChangeEvent(BlankEvent());
        } else if (!stack->GetCurrent().empty()) {
            stack->Started = true;
            // ClearAll does not empty HeardLines, so after a reconnect an event whose lines were
            // finished earlier in this run is marked as resumed.
            if (const EventPtr standing = FindEvent(stack->GetCurrent()); standing && standing != BlankEvent())
                standing->Resumed = HeardLines.contains(HeardKey(*standing));
            StartEvent(stack, stack->GetCurrent());
        } else if (canMoveToNext) {
            stack->Started = true;
            MoveToNextEvent(stack);
        } else {
            // The one path on which the condition keeps waiting for its moment.
            return;
        }
    }
    std::erase_if(_remainFlowConditions, [&](const auto& condition) {
        if (condition->Name != name) return false;
        condition->TryUnregister();
        // A condition that begins its own flow is still in its handler: it lasts until the next frame.
        _discardedConditions.push_back(condition);
        return true;
    });
}

void PlayGuideSystem::StartEvent(const std::shared_ptr<FlowStack>& stack, const std::string& name) {
    EventPtr event = FindEvent(name);
    if (event) {
        // The event is neither shown nor queued, but the stack already stands on it. The saved
        // progress includes that step, so a later session takes the event up and tests the region
        // again.
        if (stack->Region && GameManager::Region && !stack->Region->IsAllowed(*GameManager::Region)) return;
        event->FlowStack = stack;
    } else {
        // Covers a flow that lists an event which was left out on loading.
        event = BlankEvent();
    }
    ChangeEvent(event);
}

void PlayGuideSystem::ChangeEvent(const EventPtr& event) {
    // Two events without a flow are of one flow too: a reloaded flow's event, cut loose from it, gives way to the
    // blank one even while its lines are being told.
    const bool sameFlow = _currentEvent->FlowStack == event->FlowStack;
    // While flow A has its turn, an event of flow B goes to the queue, once at most, and a blank
    // event from B is dropped. A further event of A replaces the current one directly.
    if (!_isOverlappedEventAllowed && !sameFlow) {
        if (event != BlankEvent() && std::ranges::find(_delayedEventQueue, event) == _delayedEventQueue.end())
            _delayedEventQueue.push_back(event);
        return;
    }
    SetCurrentEvent(event);
    if (_currentEvent == BlankEvent()) {
        if (!_delayedEventQueue.empty()) {
            StartNextDelayedEvent();
            return;
        }
        // Nothing waits: the first started flow that stands on an event brings it back, quietly.
        for (const auto& stack : _flowStacks) {
            const EventPtr standing = stack->Started ? FindEvent(stack->GetCurrent()) : nullptr;
            if (!standing || standing == BlankEvent()) continue;
            standing->FlowStack = stack;
            // Assigned without SetCurrentEvent, so EventChanged, the faction request and the
            // custom command do not run a second time. The overlap flag stays true from the blank
            // event, so another flow's event can still take over at once.
            _currentEvent = standing;
            break;
        }
    } else if (event->Resumed || (event->Duration <= 0 && event->Messages.empty() && !event->SpotlightTarget)) {
        // There is nothing to tell or to wait out here, so the telling counts as done. An open
        // to-do card still keeps the event from being completed.
        OnGuideMsgFinished();
    }
}

void PlayGuideSystem::StartNextDelayedEvent() {
    if (_delayedEventQueue.empty()) return;
    const EventPtr next = _delayedEventQueue.front();
    // Popped before ChangeEvent, which may refuse the event and queue it again. With the pop
    // afterwards, the duplicate test would find it still queued, and the pop would then lose it.
    _delayedEventQueue.pop_front();
    ChangeEvent(next);
}

void PlayGuideSystem::SetCurrentEvent(const EventPtr& event) {
    const EventPtr previous = _currentEvent;
    _currentEvent = event;
    // Set before the steps below, since the last of them may begin another flow. With the flag
    // false, the spawned flow's first event lines up behind this one instead of replacing it.
    _isOverlappedEventAllowed = event == BlankEvent();
    EventChanged.Raise(previous, event);
    if (event->SurvivalMemo > 0) MemoSystem::SetMemoAvailable(Yaml::MemoType::Survival, event->SurvivalMemo);
    if (!event->TouchToDo.empty()) ToDoListSystem::Instance()->Touch(event->TouchToDo);
    if (event->ActivateFaction != Shared::Faction::FactionType::Invalid)
        Connections::Frontend().Send(Messages::ActivateFaction{.Faction = event->ActivateFaction});
    ApplyHelperTarget(event);
    if (Command && !event->CustomCommand.empty()) Command->DispatchCustomCmd(event->CustomCommand);
    if (event->ToDoCollection) ToDoListSystem::Instance()->Add(event->ToDoCollection, false);
    if (!event->SpawnFlow.empty()) BeginFlow(event->SpawnFlow, true);
}

// For player 7 in the tutorial an event `intro` gives "7/tutorial_guide_progress/intro", which
// keeps apart players and guides that share an event name within one run.
std::string PlayGuideSystem::HeardKey(const GuideEvent& event) const {
    return Concat(GameManager::PlayerId, '/', StorageKey(_currentGuideRole), '/', event.Name);
}

void PlayGuideSystem::OnGuideMsgFinished() {
    // Once the lines are over, events of other flows may take the turn, even while this event's
    // to-dos are still open.
    _isOverlappedEventAllowed = true;
    if (_currentEvent != BlankEvent() && !_currentEvent->Messages.empty()) HeardLines.insert(HeardKey(*_currentEvent));
    // With the to-dos done, the event's own flow goes on. Otherwise the card stays in the list,
    // the queue gets its turn, and the last to-do completes the event later.
    if (!_completedSet.contains(_currentEvent.get()) &&
        GuideEvent::CheckAllToDoCompleted(_currentEvent->ToDoCollection.get()))
        CompleteEvent(_currentEvent);
    else
        StartNextDelayedEvent();
}

void PlayGuideSystem::CompleteEvent(const EventPtr& event) {
    // A card's last to-do and the end of its dialogue may both complete the event, but its flow moves on once.
    if (!event || event == BlankEvent() || !_completedSet.insert(event.get()).second) return;
    _completedEvents.push_back(event->Name);
    if (event->ToDoCollection) {
        // CompleteAllEvents comes here with to-dos still open, so they are marked as done before
        // the card is taken down.
        for (const auto& item : event->ToDoCollection->ToDoList) item->IsCompleted = true;
        ToDoListSystem::Instance()->Remove(event->ToDoCollection, false);
    }
    RemoveHelperTargets(event);
    MoveToNextEvent(event->FlowStack);
}

void PlayGuideSystem::MoveToNextEvent(const std::shared_ptr<FlowStack>& stack) {
    // An event that ReloadFlow has cut loose has no stack, and completing it moves nothing on.
    if (!stack) return;
    const std::string next = stack->MoveNext(true, true);
    StartEvent(stack, next);
    // StartEvent may already have run through several events with nothing to show, with a save for
    // each move. BuildRecord reads the stacks as they stand now, so this last save is not behind
    // the earlier ones.
    SaveGuideProgress();
}

void PlayGuideSystem::ApplyHelperTarget(const EventPtr& event) {
    if (!event || (event->ToDoCollection && !event->ToDoCollection->IsReady())) return;
    HelperTargetApplied.Raise(event);
}

void PlayGuideSystem::RefreshHelperTargets() {
    ApplyHelperTarget(_currentEvent);
    const auto& list = *ToDoListSystem::Instance();
    for (int index = 0; index < list.CollectionCount(); ++index) {
        const auto event = list.GetCollection(index)->GuideEvent.lock();
        // An event can leave its card open after another has become current, and its pointers are
        // needed as well. Cards whose event is gone or was not set give null here.
        if (event && event != _currentEvent) ApplyHelperTarget(event);
    }
}

void PlayGuideSystem::NotifyQuizAnswered(const std::string& eventName, int position) {
    LastQuizAnswer = position;
    using Shared::Guide::ReturnerGuideAction;
    // These names have to match the events in the guide files: after a rename there, the answer is
    // still kept in LastQuizAnswer but no request is sent.
    std::optional<ReturnerGuideAction> action;
    if (eventName == "returner_select_reset" && position == 1) action = ReturnerGuideAction::AdvisorReset;
    if (eventName == "returner_skill_reset" && position == 0) action = ReturnerGuideAction::SkillReset;
    if (eventName == "returner_greeting_c" && position == 0) action = ReturnerGuideAction::ReliefGoodsReceive;
    if (action) Connections::Frontend().Send(Messages::RequestReturnerGuideAction{.Action = *action});
}

GuideStorageData PlayGuideSystem::BuildRecord(bool common) const {
    GuideStorageData record;
    for (const auto& stack : _flowStacks) {
        const auto flow = _flowDict.find(stack->Name);
        // A stack goes into one of the two records by its flow's flag, so calling this with false
        // and with true covers them without overlap.
        if (flow == _flowDict.end() || flow->second->Common != common) continue;
        record.CompletedEvents.try_emplace(stack->Name, stack->Recoder.GetFlows());
    }
    // The counts and the dog's progress belong to the role's own record alone, and LoadFlows reads
    // them back only from there.
    if (!common) {
        record.LastReturnerCount = _returner.LastCount;
        record.LastNomadCount = _nomad.LastCount;
        if (Command) Command->SaveDogGuideProgress(record);
    }
    return record;
}

void PlayGuideSystem::SaveGuideProgress() {
    const auto save = [](GuideRole role, const GuideStorageData& record) {
        Connections::Frontend().Send(
            Messages::SetStorageItem{.Key = StorageKey(role), .Value = Json::WriteToBytes(record)});
    };
    // The records are sent whole, not as changes, so a later save replaces what an earlier one
    // wrote under the same key.
    save(_currentGuideRole, BuildRecord(false));
    if (HasCommonGuide(_currentGuideRole)) save(GuideRole::Common, BuildRecord(true));
}

void PlayGuideSystem::TakeDownEventOf(const FlowStack& stack) {
    const EventPtr standing = FindEvent(stack.GetCurrent());
    if (!standing || standing == BlankEvent()) return;
    if (standing->ToDoCollection) ToDoListSystem::Instance()->Remove(standing->ToDoCollection, false);
    HelperTargetRemoved.Raise(standing);
}

void PlayGuideSystem::ReloadFlow(const std::string& name, Callback<> finished) {
    const auto old = FindFlowStack(name);
    if (!old) return;
    // Has to come before the stack is replaced, because the event to take down is found through
    // the old stack's current name.
    TakeDownEventOf(*old);
    for (const std::string& eventName : _flowDict.at(name)->List) {
        const EventPtr event = FindEvent(eventName);
        if (!event) continue;
        // CompleteEvent ignores an event that is in this set, so without the erase the reloaded
        // flow would stop at the first event it had completed before.
        _completedSet.erase(event.get());
        if (!event->ToDoCollection) continue;
        for (const auto& item : event->ToDoCollection->ToDoList) {
            item->IsCompleted = false;
            item->CurrentProgress = 0;
        }
    }
    // The new stack is not started. The flow stays still until BeginFlow is called for it, as
    // CheckComingBackGuide does right after reloading.
    auto fresh = CreateFlowStack(name, std::move(finished));
    std::ranges::replace(_flowStacks, old, fresh);
    if (_currentEvent->FlowStack == old) {
        _currentEvent->FlowStack = nullptr;
        // The blank event may still carry the stack of a flow that ended earlier. Both pointers
        // must be null for ChangeEvent to count the two as one flow and not drop the blank event.
        BlankEvent()->FlowStack = nullptr;
        ChangeEvent(BlankEvent());
    }
    SaveGuideProgress();
}

void PlayGuideSystem::ClearAll() {
    // Set directly and not through ChangeEvent, which would go on to start a queued event of the
    // guide that is being cleared.
    SetCurrentEvent(BlankEvent());
    // Other systems' cards stay: a reconnect takes down only what the guide put up.
    for (const auto& [name, event] : _eventDictionary)
        if (event->ToDoCollection) ToDoListSystem::Instance()->Remove(event->ToDoCollection, true);
    PauseUpdate = false;
    _returnerQuery.Stop();
    // Done before the list lets go of the conditions, so that none stays registered and begins a
    // flow of the old guide.
    for (const auto& condition : _remainFlowConditions) condition->TryUnregister();
    _remainFlowConditions.clear();
    // FindEvent reads the event dictionary, so the pointers are taken down before that is cleared.
    for (const auto& stack : _flowStacks) {
        const EventPtr standing = FindEvent(stack->GetCurrent());
        if (standing && standing != BlankEvent()) HelperTargetRemoved.Raise(standing);
    }
    _flowStacks.clear();
    _eventDictionary.clear();
    _eventOrder.clear();
    _flowDict.clear();
    _delayedEventQueue.clear();
    _completedEvents.clear();
    _completedSet.clear();
    if (Command) Command->ClearAll();
    BlankEvent()->FlowStack = nullptr;
    IsGuideBegin = false;
    // RepairActivatedFactions does its repair once per guide, and this lets it run again for the
    // next.
    _fixActivatedFactions = false;
    _checkPersonalNormalFlow = false;
    _isOverlappedEventAllowed = true;
}

void PlayGuideSystem::ResetGuideProgressSaved() {
    Preferences::SetString(StorageKey(_currentGuideRole), "");
    if (HasCommonGuide(_currentGuideRole)) Preferences::SetString(StorageKey(GuideRole::Common), "");
}

void PlayGuideSystem::ReloadAll() {
    ResetGuideProgressSaved();
    // With nothing stored, ReadRecord gives empty records and the flows start from their
    // beginning. The service's copy is replaced when a flow next moves on and saves.
    Initialize(_currentGuideRole, {}, _isMyPersonalRegion);
    BeginGuide();
}

void PlayGuideSystem::CompleteAllEvents() {
    // With a region kept, StartEvent could refuse the next event and leave the completed one
    // current, which would end the loop before its flow is through.
    for (const auto& stack : _flowStacks) stack->Region.reset();
    // Each completion may start the next event of any started flow; the guide ends on the blank one.
    while (_currentEvent != BlankEvent() && !_completedSet.contains(_currentEvent.get())) {
        // SetCurrentEvent turns the flag off for a real event, so it is raised again on each pass
        // to let any flow's next event in.
        _isOverlappedEventAllowed = true;
        CompleteEvent(_currentEvent);
    }
    CustomCommand::ReleaseMoveLock();
}

void PlayGuideSystem::OnUpdate() {
    // Conditions dropped in the last frame have returned from their handlers by now. This stands
    // before the test below, so they are released even when no guide is running.
    _discardedConditions.clear();
    if (!IsGuideBegin) return;
    // Process may begin a flow, which erases from the list, so the walk goes over a copy, in the
    // same reverse order as in BeginGuide.
    const auto waiting = _remainFlowConditions;
    for (auto condition = waiting.rbegin(); condition != waiting.rend(); ++condition) (*condition)->Process();
}

PlayGuideSystem::EventPtr PlayGuideSystem::FindEvent(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto found = _eventDictionary.find(name);
    return found == _eventDictionary.end() ? nullptr : found->second;
}

std::shared_ptr<Flow> PlayGuideSystem::FindFlow(std::string_view name) const {
    const auto found = _flowDict.find(name);
    return found == _flowDict.end() ? nullptr : found->second;
}

bool PlayGuideSystem::IsCommonFlow(std::string_view name) const {
    const auto flow = FindFlow(name);
    return flow && flow->Common;
}

std::shared_ptr<FlowStack> PlayGuideSystem::CreateFlowStack(const std::string& name, Callback<> finished) const {
    const auto flow = FindFlow(name);
    // Null for an unknown flow, so a caller that uses the result unchecked must know that the name
    // is in `_flowDict`.
    return flow ? std::make_shared<FlowStack>(name, flow, std::move(finished)) : nullptr;
}

std::shared_ptr<FlowStack> PlayGuideSystem::AddFlowStack(const std::string& name) {
    auto stack = CreateFlowStack(name, {});
    if (stack) _flowStacks.push_back(stack);
    return stack;
}

std::shared_ptr<FlowStack> PlayGuideSystem::FindFlowStack(std::string_view name) const {
    const auto found = std::ranges::find_if(_flowStacks, [&](const auto& stack) { return stack->Name == name; });
    return found == _flowStacks.end() ? nullptr : *found;
}

// Also true for a finished flow, unlike IsFlowRunning. A flow that is unknown or untouched gives
// false in both.
bool PlayGuideSystem::IsFlowProgressed(std::string_view name) const {
    const auto stack = FindFlowStack(name);
    return stack && (stack->Completed() || stack->Progressed());
}

bool PlayGuideSystem::IsFlowRunning(std::string_view name) const {
    const auto stack = FindFlowStack(name);
    return stack && !stack->Completed() && stack->Progressed();
}

// 0 is the event that StartNextDelayedEvent takes next, and -1 means that no event of this name is
// queued.
int PlayGuideSystem::IndexOfDelayedEvent(std::string_view name) const {
    const auto found = std::ranges::find_if(_delayedEventQueue, [&](const auto& event) { return event->Name == name; });
    return found == _delayedEventQueue.end() ? -1 : static_cast<int>(found - _delayedEventQueue.begin());
}

} // namespace Tarvish::Logic::PlayGuide
