// The tutorial island's raft, which its castaways build together and leave on: the raft session the local player
// belongs to and what has been put into it, joining by touching the raft, the notices of what the others put in, and
// the departure through the play guide.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/playguide/ToDoBase.h"
#include "net/ReplyMessageHandlerRegistrar.h"
#include "net/messages/progression/Tutorial.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class Artifact;
class InteractionObject;

class TutorialIslandSystem : public GameSystem<TutorialIslandSystem> {
    COMPONENT(TutorialIslandSystem, GameSystem)

public:
    static constexpr const char* DepartFlow = "depart_tutorial_flow";

    /// Counts what has been put into one slot of the raft: done once the slot holds what it needs.
    class TutorialBoatToDo : public Logic::PlayGuide::ToDoBase {
    public:
        TutorialBoatToDo(std::string slotId, int count) : _slotId(std::move(slotId)) { TargetProgress = count; }
        void OnAddItem() override;
        void OnRemoveItem() override;

    private:
        void Apply(const Messages::TutorialSession& session);

        std::string _slotId;
    };

    using TooltipLines = std::vector<std::pair<std::string, std::string>>;

    /// For the crafting screen's steps that the raft does not take.
    static const Callback<>& EmptyAction();
    /// A line for each slot of the raft's blueprint: its name, and what is put in of what it needs.
    static TooltipLines MakeTooltipLines(const Artifact& boat, const Messages::TutorialSession& session);

    /// After every application of the raft sessions.
    Event<const Messages::TutorialSession&> TutorialSessionUpdated;
    /// The local player's session; empty when the player is in none.
    Messages::TutorialSession TutorialSession;

    /// The raft's places are set up from its blueprint and the bag, for the crafting screen to show.
    Event<> BoatSlotsOpened;

    bool HasSession() const { return _hasSession; }
    /// What the raft still takes, counting what the session has put in already.
    BuildSlotContainer& BoatSlots() { return _boatSlots; }
    /// Puts the chosen materials into the raft; they leave the places, so a second call sends nothing.
    void PutBoatMaterials();
    Artifact* Boat() const { return _tutorialBoat.Get(); }

    /// From the raft, a port or an air balloon.
    static Network::ReplyMessageHandlerRegistrar SendDepartTutorial(const Artifact& structure);
    static Network::ReplyMessageHandlerRegistrar SendDepartTutorialFor(const std::string& regionId,
                                                                       int entryPointOffset);
    static void SendParticipateTutorialBoat(const std::string& entityId, Point2 tile);
    /// A departure that the server grants moves the player once the server says that the player has left; when that
    /// does not come within the time of an answer, the player is told, and `stay` gives the island back.
    static Routine AwaitLeaving(Callback<> stay);
    void SendPutTutorialBoatMaterials(const OrderedMap<std::string, std::vector<std::string>>& materials);

    void OnAppearTutorialBoat(const Messages::AppearTutorialBoat& record);
    void OnTutorialBoatSessions(const Messages::TutorialBoatSessions& record);
    void OnTutorialBoatMaterialUpdated(const Messages::TutorialBoatMaterialUpdated& record);
    void OnDepartTutorialReady(const Messages::DepartTutorialReady& record);

private:
    void OnAwake() override;
    void ApplySessions(const Messages::TutorialBoatSessions& record);
    void RegisterPreTouchTarget();
    void OnPreTouchTarget(const InteractionObject& target, bool& handled);
    void OnBuildTutorialBoat(InteractionObject* target);
    /// The card over the raft of what is still missing, while the player is one of its builders.
    void RefreshTooltip();
    void OnDepartTutorial(InteractionObject* target);
    Routine CoDepart(Messages::DepartTutorialReady record);

    void RefreshBoatCounts();

    Ref<Artifact> _tutorialBoat;
    BuildSlotContainer _boatSlots;
    bool _hasSession = false;
    bool _registeredPreTouchTarget = false;
};

} // namespace Tarvish
