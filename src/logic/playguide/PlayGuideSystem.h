// The play guide: the scripted guidance that talks the player through an island, one guide event at a time.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/WorldPosition.h"
#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/Flow.h"
#include "logic/playguide/GuideEvent.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct NomadInfo;
struct ReturnerInfo;
struct Welcome;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::PlayGuide {

class FlowCondition;

/// The island roles up to Personal, then the guides that belong to no island.
ENUM(GuideRole, Invalid = -1, Sandbox, Tutorial, Rural = 3, Risky, Outpost, Urban, Safehouse, Instance, Personal,
     Common, Offline, Editable);

/// The items named for each role: the key of its stored progress and its two guide files.
ENUM(GuideConfig, StorageKey, EventFile, FlowFile);

/// What the guide keeps in the player's server storage.
struct GuideStorageData {
    std::map<std::string, std::vector<std::string>> CompletedEvents;
    int LastReturnerCount = 0;
    int LastNomadCount = 0;
    /// The guide dog's last point of interest, in tiles, and how far it had got (a DogGuideState).
    WorldPosition LastDogPOITile;
    int LastDogGuideState = 0;
    FIELDS(CompletedEvents, LastReturnerCount, LastNomadCount, LastDogPOITile, LastDogGuideState)
};

/// What the server last said of one of the player's comings back: whether it applies, and how often it has.
struct ComingBack {
    std::optional<bool> Is;
    int Count = 0;
    /// The count for which its guide last began; stored with the progress.
    int LastCount = 0;
};

/// Keeps one event current. Events of other flows that come while a dialogue runs wait their turn.
class PlayGuideSystem : public GameSystem<PlayGuideSystem> {
    COMPONENT(PlayGuideSystem, GameSystem)

public:
    /// The events whose lines were played to the end, by character and guide, for as long as the game runs: a guide
    /// begun again (on coming home from a visit) takes up its current event without playing them twice.
    static inline std::set<std::string> HeardLines;
    using EventPtr = std::shared_ptr<GuideEvent>;
    using EventDictionary = std::map<std::string, EventPtr, std::less<>>;

    static constexpr std::string_view NormalFlow = "normal_flow";
    static constexpr std::string_view ReturnerFlow = "returner_guide";
    static constexpr std::string_view NomadFlow = "nomad_guide";
    /// On the player's own island: for one who has not yet met the islands, and for one who has.
    static constexpr std::string_view NewUserFlow = "normal_new_user";
    static constexpr std::string_view ExistingUserFlow = "normal_existing_user";

    Event<const EventPtr&, const EventPtr&> EventChanged;
    Event<GuideRole, GuideRole> Begun;
    /// A returner record arrived: whether the player has come back after a long absence.
    Event<bool> ReturnerUpdated;
    Event<const EventPtr&> HelperTargetApplied;
    Event<const EventPtr&> HelperTargetRemoved;
    /// A game event that guide conditions and to-dos listen to, such as "rest".
    Event<const std::string&, const std::string&> ExternalEventOccured;

    bool IsGuideBegin = false;
    bool Initialized = false;
    /// The dialogue's line timer stops while it is set.
    bool PauseUpdate = false;
    int LastQuizAnswer = 0;
    /// Runs the guide commands of the events that become current.
    std::unique_ptr<CustomCommand> Command;

    using FlowDictionary = std::map<std::string, std::shared_ptr<Flow>, std::less<>>;
    using FlowConditions = std::vector<std::shared_ptr<FlowCondition>>;

    static const EventPtr& BlankEvent();
    /// The record read when nothing, or nothing readable, was stored.
    static const GuideStorageData& DefaultStorageData();
    /// Progress lives only in the server's storage, never on the device.
    static constexpr bool UseLocalGuideProgress = false;
    /// The name of a configuration item of a role: "PlayGuide/offline_play_guide_flow", "tutorial_guide_progress".
    static std::string GetConfig(GuideRole role, GuideConfig item);
    static std::string FlowFile(GuideRole role);
    static std::string EventFile(GuideRole role);
    static std::string StorageKey(GuideRole role);
    static bool HasCommonGuide(GuideRole role);

    GuideRole CurrentRole() const { return _currentGuideRole; }
    /// A guide is loaded and not all done.
    bool Enabled() const;
    bool AllCompleted() const;

    void Initialize(GuideRole role, const OrderedMap<std::string, Bytes>& stored, bool isMyPersonalRegion);
    void ClearAll();
    /// For developers: the guide starts over from nothing, as if the player had never seen it.
    void ReloadAll();
    /// Empties the copies of the progress kept on the device; the guide itself never reads them.
    void ResetGuideProgressSaved();
    /// Begins the guide once the ground around the player has loaded.
    void BeginGuide();
    void BeginFlow(const std::string& name, bool canMoveToNext);
    void ReloadFlow(const std::string& name, Callback<> finished = {});

    const EventPtr& GetCurrentEvent() const { return _currentEvent; }
    EventPtr FindEvent(std::string_view name) const;
    std::shared_ptr<Flow> FindFlow(std::string_view name) const;
    std::shared_ptr<FlowStack> FindFlowStack(std::string_view name) const;
    int GetFlowStackCount() const { return static_cast<int>(_flowStacks.size()); }
    const std::shared_ptr<FlowStack>& GetFlowStack(int index) const { return _flowStacks.at(index); }
    /// A stack for a loaded flow, appended to the guide's; null for a flow that is not loaded.
    std::shared_ptr<FlowStack> AddFlowStack(const std::string& name);
    std::shared_ptr<FlowStack> CreateFlowStack(const std::string& name, Callback<> finished) const;
    /// The flow is loaded and came from the common guide.
    bool IsCommonFlow(std::string_view name) const;
    bool IsFlowProgressed(std::string_view name) const;
    bool IsFlowRunning(std::string_view name) const;
    int IndexOfDelayedEvent(std::string_view name) const;
    const std::vector<std::string>& CompletedEvents() const { return _completedEvents; }

    void ChangeEvent(const EventPtr& event);
    void CompleteEvent(const EventPtr& event);
    void CompleteCurrentEvent() { CompleteEvent(_currentEvent); }
    /// The dialogue has told the current event's lines, and its quiz.
    void OnGuideMsgFinished();
    void ApplyHelperTarget(const EventPtr& event);
    /// Adds the flows of a guide-flow file and the conditions that begin them; a flow already loaded keeps its place.
    static void LoadPlayGuideFlowJson(const OrderedMap<std::string, FlowJson>& flows, FlowDictionary& dictionary,
                                      FlowConditions& conditions, bool common);
    /// Makes the events of a guide-event file; names already in the dictionary are kept as they are.
    static void LoadPlayGuideEventJson(const JsonValue& events, EventDictionary& dictionary,
                                       std::vector<std::string>* order = nullptr);
    void RemoveHelperTargets(const EventPtr& event) { HelperTargetRemoved.Raise(event); }
    void RefreshHelperTargets();
    void NotifyEventOccured(const std::string& type, const std::string& parameter) {
        ExternalEventOccured.Raise(type, parameter);
    }
    void NotifyQuizAnswered(const std::string& eventName, int position);
    void SaveGuideProgress();

    // For developers: the guide as if the player had gone through it, or this step of it.
    void CompleteAllEvents();

    /// The voice event of a line, and of a quiz branch's line.
    static std::string VoiceEventName(const std::string& eventName, int line);
    static std::string QuizVoiceEventName(const std::string& eventName, int branch, int line);

private:
    /// Asks again for the factions that the player's completed events and islands should have opened
    /// (PlayGuideFactions.cpp).
    void RepairActivatedFactions();
    /// Which of the own island's two normal flows begins hangs on whether the player has met the Lama yet
    /// (PlayGuideFactions.cpp).
    void BeginPersonalNormalFlow();
    void OnAwake() override;
    void OnUpdate() override;
    void OnWelcome(const Messages::Welcome& welcome);
    void AskComingBack();
    void OnReturnerInfo(const Messages::ReturnerInfo& info);
    void OnNomadInfo(const Messages::NomadInfo& info);
    /// Starts the flow again for a new coming back, and begins it while the player is one.
    void CheckComingBackGuide(ComingBack& state, std::string_view flow);
    Routine AskReturnerAgain(double seconds);
    void OnMainSceneLoaded();
    void LoadFlows(const OrderedMap<std::string, Bytes>& stored);
    /// Reads a role's file, and adds what it holds when asked to; false, after logging, when it does not read.
    bool LoadFlowFile(GuideRole role, bool common, bool add = true);
    void LoadEvents();
    bool LoadEventFile(GuideRole role, bool add = true);
    void SetUpFlowStack(const FlowCondition& condition, const std::vector<std::string>& progress);
    bool RestoreProgress(const std::vector<std::string>& names, FlowStack& stack);
    void StartEvent(const std::shared_ptr<FlowStack>& stack, const std::string& name);
    void SetCurrentEvent(const EventPtr& event);
    void MoveToNextEvent(const std::shared_ptr<FlowStack>& stack);
    void TakeDownEventOf(const FlowStack& stack);
    void StartNextDelayedEvent();
    GuideStorageData BuildRecord(bool common) const;

    GuideRole _currentGuideRole = GuideRole::Tutorial;
    GuideRole _prevGuideRole = GuideRole::Invalid;
    bool _isMyPersonalRegion = false;
    /// The factions that the guide's past events should have opened have been asked for once this session.
    bool _fixActivatedFactions = false;
    /// The own island's normal flow waits for the factions to be known.
    bool _checkPersonalNormalFlow = false;
    EventDictionary _eventDictionary;
    std::vector<std::string> _eventOrder;
    FlowDictionary _flowDict;
    FlowConditions _remainFlowConditions;
    std::vector<std::shared_ptr<FlowCondition>> _discardedConditions;
    std::vector<std::shared_ptr<FlowStack>> _flowStacks;
    std::deque<EventPtr> _delayedEventQueue;
    std::vector<std::string> _completedEvents;
    /// The events whose flows have moved on from them since the last load.
    std::set<const GuideEvent*> _completedSet;
    std::string HeardKey(const GuideEvent& event) const;
    EventPtr _currentEvent;
    bool _isOverlappedEventAllowed = true;
    ComingBack _returner;
    ComingBack _nomad;
    RoutineHandle _returnerQuery;
};

} // namespace Tarvish::Logic::PlayGuide
