// How the player acts on the world: the current target, what the server says it offers, and running the chosen entry.
// Other features register the handlers of the codes they know; screens read the menu list and call the selection.
#pragma once

#include "actors/structures/interactions/ArtifactInteractions.h"
#include "app/GameSystem.h"
#include "core/values/Observable.h"
#include "engine/base/Callback.h"
#include "engine/scene/Layers.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/ReservationQueue.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/map/Exploration.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Tarvish {

namespace Logic::Timer {
class PredictTimer;
}

class InteractionSystem : public GameSystem<InteractionSystem> {
    COMPONENT(InteractionSystem, GameSystem)

public:
    using Interaction = InteractionData::Interaction;
    /// Takes the target; null for an action without one.
    using InteractionHandler = Callback<void(InteractionObject*)>;
    using ContextActionFinder = Callback<void(std::vector<InteractionMenuData>&)>;
    NESTED_ENUM(IgnoreInteractionFlags, None = 0, HoveringAirBalloon = 1);

    static constexpr float MaxTargetDistance = 2000;
    static constexpr float CheckDistanceProp = 800;
    static constexpr float CheckDistanceAnimal = 2000;

    /// The entry last handed to execution.
    static inline InteractionMenuData CurrentMenu;

    /// Before a new target is touched; a handler that sets the flag stops the touch.
    Event<const InteractionObject&, bool&> PreTouchTarget;
    /// A Touched reply has filled the list, which is not applied yet.
    Event<InteractionMenuList&, const InteractionObject&> PostTouched;
    /// On every assignment of the target, null included.
    Event<const InteractionObject*> InteractionTargetSelected;
    /// What was touched: "PC", a collectible's id, a prototype id or an entity type.
    Event<const std::string&> OnTouchItemSucceed;
    Event<Interaction> Executed;

    std::optional<InteractionObject> LastInteractionTarget;
    /// Server seconds of the last warp-hole search.
    Observable<double> WarpholeSearchedAt;
    Messages::Touched LastTouched;

    const InteractionObject* Target() const { return _target ? &*_target : nullptr; }
    InteractionMenuList& MenuList() { return _menuList; }
    /// The repetitions of a gathering or sprinkling reserved on the current target.
    Logic::Interactions::ReservationQueue& ReservationQueue() { return _reservationQueue; }

    /// One handler a code; a later one replaces it.
    void AddInteractionHandler(Interaction code, InteractionHandler handler);
    void RegisterContextActionFinder(ContextActionFinder finder);

    /// Makes it the target and asks the server what it offers; none clears the target.
    void SetInteractionTarget(std::optional<InteractionObject> target);
    void SendTouchMsg();
    /// The thing that the ring is open on has changed (a crop harvested, a fire lit): once no action on it runs, it is
    /// touched again, so that the ring shows what it offers now.
    void TouchAgainWhenChanged(const std::string& entityId);
    /// A target that only the client knows, around the object (the local player's when null), with the list that the
    /// caller fills.
    void ShowClientMenuList(Node* object);

    void SelectTargetInteraction(Interaction code);
    /// `selectAll` repeats a gathering as often as the entry allows.
    void SelectTargetInteractionMenu(const InteractionMenuData& entry, bool selectAll);
    void TryTargetInteraction(const InteractionMenuData& entry, bool selectAll);
    void DoTargetInteraction(const InteractionMenuData& entry);
    InteractionHandler GetInteractionHandler(const InteractionMenuData& entry);
    void ExecuteInteraction(Interaction code, InteractionObject& target, InteractionHandler handler);
    bool IsQueueingActionDoing() const;

    bool IsIgnoreInteraction() const { return _ignoreInteraction != 0; }
    void ToggleIgnoreInteraction(IgnoreInteractionFlags flag, bool on);

    // Actions without a target, which depend on where the player stands.

    void GetContextActionList(std::vector<InteractionMenuData>& result);
    void DoNoneTargetAction(const InteractionMenuData& entry);
    /// Runs the code's handler without a target.
    void ExecuteInteraction(Interaction code);
    static void DefaultContextActionFinder(std::vector<InteractionMenuData>& result);
    static void BiomeContextAction(std::vector<InteractionMenuData>& result);
    static void TileObjectContextAction(std::vector<InteractionMenuData>& result);

    /// Asks the server for the warp holes around the player; the reply also marks the time of the search.
    void SearchWarpholes(Callback<void(const Messages::SearchedPOIs&)> onSuccess);

    /// The timed requests.
    void WashBody();
    void DrinkWater();
    void ArtifactLookAround(Point2 tile, const std::string& artifactEntityId);
    /// Into the container item; empty for none.
    void DrawWater(const std::string& toolItemId);
    void DrawLava(const std::string& toolItemId);

    // What a hit collider's node stands for as a target, or null; and searches around the player with them.

    using ObjectFilter = Node* (*)(Node* object);
    static Node* MovableInteractionObjectFilter(Node* object);
    static Node* PropInteractionObjectFilter(Node* object);
    static Node* ImmovableObjectFilter(Node* object);
    static Node* ArtifactObjectFilter(Node* object);
    static Node* CombatTargetObjectFilter(Node* object);
    /// These add to the collection in the order of the overlap, each object once; they clear nothing.
    static void SearchMovableObjects(std::vector<Node*>& collection);
    static void SearchPropObjects(std::vector<Node*>& collection);
    static void SearchCombatTargetObjects(std::vector<Node*>& collection);
    static void GetNearObjectsInternal(std::vector<Node*>& collection, LayerMask mask, float checkDistance,
                                       ObjectFilter filter);
    static void GetNearObjectsInternal(Vector3 position, std::vector<Node*>& collection, LayerMask mask,
                                       float checkDistance, ObjectFilter filter);

    /// When to touch a workbench again: the frame clock at the end of its soonest running crafting; 0 for never.
    static double GetTouchedValidTime(const Messages::Touched& reply, double serverNow, double frameNow);

private:
    /// Tells the player that a walk to what they chose was given up at an obstacle.
    void NoticeWayBlocked();
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetTarget(std::optional<InteractionObject> target);
    /// A refill asks quietly, without the waiting ring: the player did not ask, and the ring shows what it had.
    void SendTouch(bool refill);
    void TouchedReceived(const Messages::Touched& reply);
    void RefreshInteractionMenu();
    void HideTouchRing();
    /// How a timed action stands while the player is asked whether to go on short of energy: a draw holds its
    /// motion and gauge where they are; washing, drinking and looking around stop until the player goes on.
    enum class WhileAsked { Pause, Stop };
    /// Runs the request on the timer: at once for a guess, then for the server's duration; any other reply stops it.
    void SendTimedRequest(const std::shared_ptr<Logic::Timer::PredictTimer>& timer, auto request, WhileAsked asked);
    /// The four predicted timers, made for the player on first use.
    void MakeTimers();

    int _ignoreInteraction = 0;
    std::optional<InteractionObject> _target;
    bool _targetChanged = false;
    InteractionMenuList _menuList;
    Logic::Interactions::ReservationQueue _reservationQueue;
    /// A timer ended while its action was still under way: the next reservation runs once it is over.
    bool _reservedWaiting = false;
    double _touchedValidTime = 0;
    /// The touch whose answer the waiting ring is up for; 0 while none waits.
    uint32_t _touchWaitingFor = 0;
    /// The target changed since its last touch.
    bool _touchAgain = false;
    /// Counts the targets assigned and the touches sent, and names the latest touch whose answer filled the ring.
    uint32_t _targetSerial = 0, _touchesSent = 0, _touchAnswered = 0;
    std::unordered_map<int, InteractionHandler> _interactionHandlers;
    std::vector<ContextActionFinder> _contextActionFinders;
    Logic::Interactions::ArtifactInteractions _artifactInteractions;
    std::shared_ptr<Logic::Timer::PredictTimer> _drawTimer, _washBodyTimer, _drinkWaterTimer, _lookAroundTimer;
};

} // namespace Tarvish
