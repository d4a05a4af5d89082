// Drives the prologue's guidance from its guide file: code and the scene raise events by name, and an event shows its
// message on the guide screen, adds and ticks to-dos, runs named commands, points the arrow, lays the mask and says
// what follows. The story's order lives in the file; the code gives the names.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/math/Vector.h"
#include "prologue/guide/PrologueGuideFile.h"

#include <functional>
#include <map>
#include <span>
#include <string>

namespace Tarvish {

class InteractionObject;
class PrologueGuideGroupBase;

class PrologueGuideSystem : public GameSystem<PrologueGuideSystem> {
    COMPONENT(PrologueGuideSystem, GameSystem)

public:
    /// The events that code raises; the event's name is the value's.
    NESTED_ENUM(PrologueGuideState, Init, OnTouchCharacter, OnChooseCharacter, MoveGuideSuccess, BeginPlay,
                DirectionCafeteria, RequireDrink, RequireFood, LostAndFound, LostAndFoundSuccess, ThanksToYou,
                AfterEatAndDrink, RequestFromClerk, GetEncyclopedia, ReturnToSeat, SeeDinoDoll, TakenKid, GetAxe,
                GetAxeSuccess, ReturnToSeatSuccess, AttackRaptor, OnBeginAutoBattle, LearnDodge,
                VirtualStickGuideSuccess);

    using Parameters = std::map<std::string, std::string>;

    /// Once a prologue: the commands, the file, the event "Init", and the guide screen.
    void Init();
    void SetNextGuide(const std::string& eventName);
    void SetNextGuide(PrologueGuideState state);
    void DispatchCustomCmds(std::span<const std::string> commands);
    void RegisterEventCommand(const std::string& name, std::function<void()> command);
    void RegisterEventCommand(const std::string& name, std::function<void(const Parameters&)> command);
    /// The guide screen's message has ended: any event may take effect again.
    void OnPreEndGuide() { _curPriority = 0; }
    /// Also drops what was to follow it.
    void ForceClearGuideMsg();
    void HideGuideMask();
    void SkipPrologue();
    /// Replaces the file, as Init reads it from the guide screen.
    void SetGuideFile(PrologueGuide::File file) { _guideJson = std::move(file); }

    int CurrentPriority() const { return _curPriority; }
    /// The play-guide arrow points at the place.
    void SetArrowTarget(Vector3 position);
    /// Whether a touch on the raptor is awaited to begin the fight.
    bool AwaitsEnemySelection() const { return _awaitsTarget; }

private:
    PrologueGuideGroupBase* UIGroup() const;
    void RegisterCommands();
    void SetGuideMask(const PrologueGuide::GuideMaskInfo& mask);
    void PrepareMoveGuide(bool virtualStickOnly);
    void MoveGuideStarted();
    void PlayerMoveLock(bool locked);
    /// A touch on the raptor begins the fight.
    void TargetSelected(const InteractionObject& target, bool& handled);

    int _curPriority = 0;
    std::map<std::string, std::function<void()>> _registeredEvents;
    std::map<std::string, std::function<void(const Parameters&)>> _registeredEventsWithParams;
    PrologueGuide::File _guideJson;
    bool _awaitsFirstMove = false;
    bool _awaitsTarget = false;
};

} // namespace Tarvish
