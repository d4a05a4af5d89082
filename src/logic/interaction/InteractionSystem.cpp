/*
 * Turns a click on something in the world into a ring of possible actions and carries out the one
 * chosen. A new target is touched on the server, whose answer fills the menu; a choice then passes
 * through the reservation queue, starts a gathering or walks the player up to the target, and ends
 * in a handler registered for its code. Actions without a target come from context finders and
 * reach the same handlers with a null target. The current target, its serial number and the
 * reservation queue are shared by these steps, and replacing the target drops both the answers
 * still under way and the actions still reserved. Drawing, washing, drinking and looking around
 * run on predicted timers that begin before the server replies.
 */
#include "logic/interaction/InteractionSystem.h"

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "logic/progression/StatisticsSystem.h"

#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"

#include "actors/ObjectIdentifier.h"
#include "actors/SelectableObject.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/text/IconMap.h"
#include "data/constants/Constants.h"
#include "data/terrain/TileRecords.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/players/Survival.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(InteractionSystem);

namespace {

/// How near a vehicle the player walks to use it.
constexpr float VehicleReach = 10;

using Interaction = InteractionData::Interaction;

/// Seconds, beyond the ping, that a timed action is shown for until the server says how long it takes.
constexpr float TimedRequestGuess = 10;

PlayerBehavior* LocalPlayer() {
    return PlayerBehavior::LocalPlayer();
}

// Null while there is no popup group, so callers check the result before using the ring.
LoadingRingWidget* TouchRing() {
    PopupGroup* popups = UIManager::Popup();
    return popups ? popups->LoadingRing() : nullptr;
}

// The cast checks nothing: a number that has no named enumerator goes into the list unchanged.
std::vector<Interaction> Codes(const std::vector<int>& codes) {
    std::vector<Interaction> result;
    for (const int code : codes) result.push_back(static_cast<Interaction>(code));
    return result;
}

} // namespace

void InteractionSystem::OnStart() {
    // Whenever the running gathering or sprinkling ends, however, the next reserved one runs.
    _menuList.TimerEnded.Add(this, [this] {
        // A gauge that runs out before the server's outcome arrives leaves the gathering under way: the next waits
        // for it to end rather than being reserved again behind it, where nothing would ever start it.
        if (IsQueueingActionDoing())
            _reservedWaiting = _reservationQueue.Any();
        else if (_reservationQueue.Any())
            TryTargetInteraction(_reservationQueue.Pop(), false);
    });
    // Subscribed before the queue is set up, the handler above reads the queue only when a timer
    // ends.
    _reservationQueue.Init();
    if (auto* sprinkling = _artifactInteractions.SprinkleTimer())
        _menuList.RegisterTimer(Interaction::Sprinkle, *sprinkling);
}

// Wires up the sources of actions and events. Nothing is sent from here directly; the one request
// waits for the ready callback.
void InteractionSystem::OnAwake() {
    RegisterContextActionFinder(
        {this, [](std::vector<InteractionMenuData>& result) { DefaultContextActionFinder(result); }});
    // The artifact handlers take a bare node, so each is wrapped to fit the handler map. The null
    // check matters because actions run without a target call their handler with null, which is
    // passed on as a null node.
    _artifactInteractions.Init(
        [this](Interaction code, Logic::Interactions::ArtifactInteractions::InteractionHandler run) {
            AddInteractionHandler(code, {this, [run = std::move(run)](InteractionObject* target) {
                                             run(target ? target->Target() : nullptr);
                                         }});
        });
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] { MakeTimers(); });
    // Serves both artifact events. It only marks the target for another touch, so a state change
    // and a display change in the same frame still cost a single request.
    const auto changed = [this](Artifact* artifact) {
        if (artifact) TouchAgainWhenChanged(artifact->EntityId);
    };
    Artifact::ArtifactStateChanged.Add(this, changed);
    Artifact::ArtifactDisplayChanged.Add(this, changed);
    GameManager::Instance()->AddOnReady(this, [this] {
        // The local server keeps no warp holes, and would leave the question unanswered.
        if (GameManager::ClusterMode != ClusterMode::Online) return;
        Connections::Frontend()
            .Send(Messages::GetLastSearchedTime{})
            .On<Messages::LastSearchedTime>(
                this, [this](const Messages::LastSearchedTime& reply) { WarpholeSearchedAt = reply.SearchedAt; });
    });
}

// Builds all four timers anew and overwrites the old pointers. Requests hold their timer weakly,
// so a reply to a request made before a rebuild doesn't act on the new timer.
void InteractionSystem::MakeTimers() {
    using Logic::Timer::PredictTimer;
    // The motion and icon are captured by value because the start event is raised long after this
    // lambda's arguments are gone. The icon is a function so that it is looked up at each start
    // rather than once here.
    const auto make = [this](std::shared_ptr<PredictTimer>& timer, const char* subject, const char* motion,
                             std::function<std::string()> icon) {
        timer = std::make_shared<PredictTimer>(GameManager::PlayerId, subject);
        timer->Started.Add(this, [motion, icon](PredictTimer* started) {
            started->SetMotion(motion);
            if (auto* gauge = Logic::Timer::Timer::Play<IconProgressGauge>(started->GetTimer())) gauge->AddIcon(icon());
        });
    };
    // The icon is read from the current menu entry when the timer starts, so the entry has to be
    // stored before the draw is requested. The other three timers look theirs up by a fixed code.
    make(_drawTimer, "DrawWater", "Water_Gain", [] { return CurrentMenu.Icon().Main; });
    make(_washBodyTimer, "WashBody", "Water_Wash", [] { return IconMap::Get(Interaction::WashBody); });
    make(_drinkWaterTimer, "DrinkWater", "Barehand_DrinkRiver", [] { return IconMap::Get(Interaction::DrinkWater); });
    make(_lookAroundTimer, "LookAround", "Emotion_Browse",
         [] { return IconMap::Get(Interaction::LookAroundArtifact); });
}

// One handler is kept per code: registering the same code again replaces the earlier handler.
void InteractionSystem::AddInteractionHandler(Interaction code, InteractionHandler handler) {
    _interactionHandlers[static_cast<int>(code)] = std::move(handler);
}

// Finders are kept in order of registration, which decides the order of entries that sort as
// equal.
void InteractionSystem::RegisterContextActionFinder(ContextActionFinder finder) {
    _contextActionFinders.push_back(std::move(finder));
}

// Each flag is a bit of its own, so several reasons to ignore clicks can hold at once. With bits 1
// and 2 set the value is 3; switching off bit 1 leaves 2, and the second reason still holds.
void InteractionSystem::ToggleIgnoreInteraction(IgnoreInteractionFlags flag, bool on) {
    if (on)
        _ignoreInteraction |= static_cast<int>(flag);
    else
        _ignoreInteraction &= ~static_cast<int>(flag);
}

// Replaces the target without touching the menu entries or the server. The serial goes up even
// when the same object is set again, so answers to touches sent before the call no longer match.
// Clearing the target keeps the last one in LastInteractionTarget.
void InteractionSystem::SetTarget(std::optional<InteractionObject> target) {
    _target = std::move(target);
    ++_targetSerial;
    _touchAgain = false;
    if (_target) {
        _targetChanged = true;
        LastInteractionTarget = _target;
    }
    // Reserved actions belong to the target they were chosen on and must not run on the next one.
    _reservationQueue.Clear();
    // Raised last, so that subscribers find the serial, flags and queue already settled for the
    // new target.
    InteractionTargetSelected.Raise(Target());
}

// The full change of target: empties the menu, stores the target, ends the wait for an earlier
// touch and starts whatever the kind of target calls for. While interactions are ignored nothing
// changes, and that includes a call meant to clear the target.
void InteractionSystem::SetInteractionTarget(std::optional<InteractionObject> target) {
    if (IsIgnoreInteraction()) return;
    _menuList.Reset();
    SetTarget(std::move(target));
    HideTouchRing();
    if (!_target) {
        // Without a target no answer will come to apply the emptied menu, so it is applied here.
        _menuList.Apply();
        return;
    }
    // A veto stops the click sound and the touch, but the target itself stays set.
    bool vetoed = false;
    PreTouchTarget.Raise(*_target, vetoed);
    if (vetoed) return;
    UISound::PlayClick(UISound::ClickType::InteractionTarget);
    // Animals and props ask the server for their entries. The next three kinds are handled by a
    // component on the object itself, and a target without that component does nothing, as does
    // any other kind.
    switch (_target->ObjectType) {
    case InteractionObject::Type::Animal:
    case InteractionObject::Type::Prop: SendTouchMsg(); break;
    case InteractionObject::Type::PropSelectableByClient:
        if (auto* selectable = _target->GetTargetComponent<SelectableObject>()) selectable->InteractionTouched();
        break;
    case InteractionObject::Type::Vehicle:
        if (auto* vehicle = _target->GetTargetComponent<VehicleBase>()) vehicle->InteractionTouched();
        break;
    case InteractionObject::Type::PrologueSelectCharacter:
        if (auto* passenger = _target->GetTargetComponent<TriggerPrologueSelectCharacter>()) passenger->Select();
        break;
    default: break;
    }
}

void InteractionSystem::SendTouchMsg() {
    SendTouch(false);
}

// Asks the server what can be done with the target. A refill is a repeat for a target already
// shown: it puts up no waiting ring, and its failure doesn't clear the target.
void InteractionSystem::SendTouch(bool refill) {
    // Cleared before the request goes out; otherwise the expired time would make OnUpdate send
    // another touch each frame until the answer arrived.
    _touchedValidTime = 0;
    if (!_target) return;
    const Vector2 tile = _target->RequestTile();
    // The message carries an unsigned 16-bit type, so a negative one is raised to 0 first; -1
    // would otherwise wrap to 65535.
    const auto type = static_cast<std::uint16_t>(std::max(_target->EntityType(), 0));
    const auto sent = Connections::Frontend().Send(
        Messages::Touch{.EntityId = _target->EntityId(), .Tile = Point2(tile), .EntityType = type});
    const uint32_t touch = sent.Seq();
    // An answer to a touch of a target since left, or one that a later answer overtook, tells of what is gone.
    sent.On<Messages::Touched>(this,
                               [this, asked = ++_touchesSent, of = _targetSerial](const Messages::Touched& reply) {
                                   // If touches 4 and 5 of one target are under way and 5 is
                                   // answered first, the answered number becomes 5 and the late
                                   // answer to 4 is dropped, since 4 is less than 5. Changing the
                                   // target makes the serial differ and drops both.
                                   if (of != _targetSerial || asked < _touchAnswered) return;
                                   _touchAnswered = asked;
                                   TouchedReceived(reply);
                               });
    // A refusal or a time-out ends the wait as a reply does, and the time-out also tells the player; either leaves
    // nothing chosen, so that the next click on the same thing asks again.
    sent.All(this, [this, touch](const Network::Packet& reply) {
        // The number waited for is set to 0 when the ring is hidden and replaced when a newer
        // touch starts waiting. The end of an older touch therefore can't hide the newer ring or
        // clear the newer target.
        if (touch != _touchWaitingFor) return;
        HideTouchRing();
        if (!Network::Packet::IsSuccess(reply)) SetInteractionTarget(std::nullopt);
    });
    // The local server leaves a touch of a thing without a type unanswered: nothing waits for it there. Nor does the
    // player wait for a ring filled again by itself: what it showed stays until the answer, and the waiting ring is
    // left to whatever it follows, such as a request of an open panel.
    if (refill || (type == 0 && GameManager::ClusterMode != ClusterMode::Online)) {
        sent.Quiet();
        return;
    }
    // The wait is recorded only together with a ring that shows it.
    if (LoadingRingWidget* ring = TouchRing()) {
        ring->AttachToInteractionTarget();
        _touchWaitingFor = touch;
    }
}

// Leaves the sending to OnUpdate, which holds it back while an action is running. Only kinds whose
// entries come from a server touch are marked. An empty id is refused, since it would match a
// target that has no id yet.
void InteractionSystem::TouchAgainWhenChanged(const std::string& entityId) {
    if (!_target || entityId.empty() || _target->EntityId() != entityId) return;
    if (_target->ObjectType == InteractionObject::Type::Prop || _target->ObjectType == InteractionObject::Type::Animal)
        _touchAgain = true;
}

// Forgets the touch waited for before anything else, so its answer no longer counts as the end of
// a wait. The loading ring is shared, so it is hidden only while attached to the interaction
// target and not when another request is using it.
void InteractionSystem::HideTouchRing() {
    _touchWaitingFor = 0;
    LoadingRingWidget* ring = TouchRing();
    if (ring && ring->AttachMode() == LoadingRingWidget::Mode::InteractionTarget) ring->Hide();
}

void InteractionSystem::TouchedReceived(const Messages::Touched& reply) {
    if (!_target) return;
    LastTouched = reply;
    // Set before the menu is refreshed, from the server's clock and the frame's clock as they
    // stand on arrival.
    _touchedValidTime = GetTouchedValidTime(reply, Connections::Frontend().GetPredictedServerTime(), Time::Now());
    // The server's id replaces the one the touch was sent with. Later comparisons, such as
    // matching a changed artifact or recognising the player's own id, go by this one.
    _target->SetEntityId(reply.EntityId);
    RefreshInteractionMenu();
    // The local server crafts and cooks nothing: a workbench or campfire there offers no such entry, and the player is
    // told why.
    const Artifact* station = _target->GetTargetComponent<Artifact>();
    if (GameManager::ClusterMode != ClusterMode::Online && station && station->Blueprint.Prototype &&
        std::ranges::count(station->Blueprint.Components(), "Workbench"))
        UIManager::SystemMsg(L10N::T::_("제작과 요리는 온라인 서버에서만 할 수 있습니다."));
}

// Finds when the shown entries go stale: the moment the next crafting ends, moved from the
// server's clock to the frame's. With the server at 100, the frame at 40 and craftings ending at
// 90, 115 and 130, the soonest to come is 115 and the result is 40 + 15 = 55. Zero means that
// nothing is due.
double InteractionSystem::GetTouchedValidTime(const Messages::Touched& reply, double serverNow, double frameNow) {
    if (!reply.Workbench) return 0;
    std::optional<double> soonest;
    for (const auto& crafting : reply.Workbench->Craftings) {
        const double end = crafting.Since + crafting.Duration;
        // Finished craftings are passed over. Counted, one would give a time already past, and
        // each answer would at once bring on another touch.
        if (end > serverNow && (!soonest || end < *soonest)) soonest = end;
    }
    return soonest ? frameNow + (*soonest - serverNow) : 0;
}

// Rebuilds the ring from the last answer and needs a target to be set. It ends by telling
// subscribers what kind of thing was touched.
void InteractionSystem::RefreshInteractionMenu() {
    // The same target's entries filled again leave what runs on it running: a gathering reserved after the one that
    // changed the target starts before this answer comes.
    if (std::exchange(_targetChanged, false))
        _menuList.Reset();
    else
        _menuList.ClearEntries();
    // Disabled entries are still listed, and those refused for lack of access are marked both
    // ways. Allowed entries are added first, then disabled, then refused.
    const auto add = [this](const std::vector<int>& codes, bool disabled, bool accessDenied) {
        for (const Interaction code : Codes(codes)) {
            InteractionMenuData entry(code);
            entry.Disabled = disabled;
            entry.AccessDenied = accessDenied;
            _menuList.Add(entry);
        }
    };
    add(LastTouched.Interactions, false, false);
    add(LastTouched.DisabledInteractions, true, false);
    add(LastTouched.AccessDeniedInteractions, true, true);
    // Players name their structures and themselves; the level that follows is the game's own markup.
    _menuList.Name = EscapeMarkup(LastTouched.EntityName);
    // Only a thing that yields something shows its level: what it takes to gather it against the player's own.
    if (LastTouched.Level > 0 && !LastTouched.Collectible.Generators.empty() &&
        StatisticsSystem::Instance()->Level() > 0) {
        // Positive when the thing is above the player: level 12 against a player at 10 gives 2.
        // The colour depends on this difference, while the text shows the thing's own level.
        const int difference = LastTouched.Level - StatisticsSystem::Instance()->Level();
        _menuList.Name += L10N::T::Format("\n[{1}]{0:lv:}[-]", LastTouched.Level,
                                          ToHex(StatisticsSystem::RelativeLevelColor(difference)));
    }
    // Raised after the server's entries are in and before the menu is applied, so subscribers get
    // the list complete but not yet put into effect.
    PostTouched.Raise(_menuList, *_target);
    _menuList.Apply();
    // The local server gathers nothing: a bush or tree there answers with its name alone, and the player is told why
    // the ring offers nothing more.
    if (GameManager::ClusterMode != ClusterMode::Online && _menuList.Count() == 0 &&
        DataHelper::IsNaturalObject(_target->EntityType()))
        UIManager::SystemMsg(L10N::T::_("채집은 온라인 서버에서만 할 수 있습니다."));
    if (!OnTouchItemSucceed.HasSubscribers()) return;
    // The first match names the thing: a player is always "PC", then come a non-empty collectible
    // id, the prototype id and the type number as text. If none fits, the name stays empty and is
    // raised all the same.
    std::string touched;
    if (_target->GetTargetComponent<PlayerBehavior>())
        touched = "PC";
    else if (LastTouched.Collectible.CollectibleId && !LastTouched.Collectible.CollectibleId->empty())
        touched = *LastTouched.Collectible.CollectibleId;
    else if (!LastTouched.PrototypeId.empty())
        touched = LastTouched.PrototypeId;
    else if (_target->EntityType() > 0)
        touched = std::to_string(_target->EntityType());
    OnTouchItemSucceed.Raise(touched);
}

// Shows a menu whose entries are already in the list, with no touch sent to the server. It goes
// through SetTarget, not SetInteractionTarget, because the latter would reset those entries.
// Without an object the menu hangs on the local player.
void InteractionSystem::ShowClientMenuList(Node* object) {
    if (!object && LocalPlayer()) object = LocalPlayer()->GetNode();
    InteractionObject target;
    target.SetTarget(object);
    // This kind marks the menu as the client's own: OnUpdate and DoTargetInteraction exempt it
    // from the validity check.
    target.ObjectType = InteractionObject::Type::None;
    target.LimitDistance = InteractionObject::DefaultLimitDistance;
    SetTarget(target);
    _menuList.Apply();
}

// Runs the reserved action first, then drops a target that is gone or too far away, and only then
// considers asking the server again.
void InteractionSystem::OnUpdate() {
    // The gauge had ended while the gathering was still under way; now that both are over, the
    // reserved action starts. The queue is checked again because a change of target may have
    // emptied it meanwhile.
    if (_reservedWaiting && !IsQueueingActionDoing()) {
        _reservedWaiting = false;
        if (_reservationQueue.Any()) TryTargetInteraction(_reservationQueue.Pop(), false);
    }
    if (!_target) return;
    // A menu that the client made keeps for as long as its object stands: it has no kind to be valid by.
    const bool clientMenu = _target->ObjectType == InteractionObject::Type::None;
    const bool stands = clientMenu ? _target->Target() && _target->Target()->IsActive() : _target->IsValid();
    if (!stands || _target->Distance() > MaxTargetDistance) {
        SetInteractionTarget(std::nullopt);
        return;
    }
    // While a gauge runs on the target its outcome is not in yet: the ring is refilled once the action is over.
    const bool changed = _touchAgain && !IsQueueingActionDoing();
    // A valid time of 0 means no expiry. Otherwise the touch is repeated once the frame clock has
    // passed it, which is when a crafting has ended.
    if (changed || (_touchedValidTime > 0 && _touchedValidTime < Time::Now())) {
        _touchAgain = false;
        SendTouch(true);
    }
}

// Prefers the entry in the menu, which carries its id and count. A code that isn't listed is run
// as a bare entry, provided there is a target to run it on.
void InteractionSystem::SelectTargetInteraction(Interaction code) {
    const int index = _menuList.IndexOf(code);
    if (index < 0 && !_target) return;
    SelectTargetInteractionMenu(index >= 0 ? _menuList[index] : InteractionMenuData(code), false);
}

void InteractionSystem::SelectTargetInteractionMenu(const InteractionMenuData& entry, bool selectAll) {
    // The entry is captured by value: it may be a reference into the menu list, which is reset
    // when the target is cleared, and the run may have to wait for a dismount.
    const auto run = [this, entry, selectAll] {
        TryTargetInteraction(entry, selectAll);
        // Clearing the target also empties the reservation queue, so reserved actions survive only
        // for actions that keep the menu open.
        if (!InteractionMenuData::IsKeepInteractionMenuAction(entry.Action)) SetInteractionTarget(std::nullopt);
    };
    if (InteractionMenuData::IsRidableAction(entry.Action)) return run();
    // The target stays until the rider is down, since the action is on it; a second choice meanwhile waits for none.
    const PlayerBehavior* player = LocalPlayer();
    if (player && player->Driver && player->Driver->IsWaitForUnmountMotionFinish) return;
    VehicleBase::RequestUnmountIfRiding(true, {this, run});
}

// Runs an entry now or reserves it behind what is running. An action that can't be queued cancels
// everything reserved and runs at once.
void InteractionSystem::TryTargetInteraction(const InteractionMenuData& entry, bool selectAll) {
    if (!InteractionMenuData::IsQueueableAction(entry.Action)) {
        if (_reservationQueue.Any()) _reservationQueue.Clear();
        DoTargetInteraction(entry);
        return;
    }
    std::optional<std::vector<std::pair<int, ItemIcon>>> queued;
    _reservationQueue.TryGetQueueItems(entry.Action, entry.Id, queued);
    // Choosing all counts only what isn't reserved yet. With a count of 5 and 2 queued, 3 remain:
    // a busy player gets all 3 reserved, an idle one starts 1 and reserves 2. A single choice is
    // 1, which leaves 0 to reserve when idle.
    const int count = selectAll ? entry.Count - (queued ? static_cast<int>(queued->size()) : 0) : 1;
    if (IsQueueingActionDoing()) {
        _reservationQueue.Push(entry, count);
        return;
    }
    DoTargetInteraction(entry);
    _reservationQueue.Push(entry, count - 1);
}

void InteractionSystem::DoTargetInteraction(const InteractionMenuData& entry) {
    if (!_target || (!_target->IsValid() && _target->ObjectType != InteractionObject::Type::None)) return;
    // Stored before anything runs, because code further on reads it, such as the icon of the draw
    // timer.
    CurrentMenu = entry;
    // Gathering has its own system and takes neither the handler map nor the walk in
    // ExecuteInteraction.
    if (entry.Action == Interaction::Collect) {
        GatheringSystem::Instance()->Gathering(entry.Id);
        return;
    }
    ExecuteInteraction(entry.Action, *_target, GetInteractionHandler(entry));
}

// A registered handler comes first. Otherwise the entry goes to the selectable object found from
// the target's node, and nothing happens if there is none. The entry is copied into the handler,
// which may run only after a walk.
InteractionSystem::InteractionHandler InteractionSystem::GetInteractionHandler(const InteractionMenuData& entry) {
    if (const auto found = _interactionHandlers.find(static_cast<int>(entry.Action));
        found != _interactionHandlers.end())
        return found->second;
    return {this, [entry](InteractionObject* target) {
                if (!target) return;
                Node* node = SelectableObject::FindSelectable(target->Target());
                if (auto* selectable = node ? node->Get<SelectableObject>() : nullptr)
                    selectable->MenuClicked(target->Target(), entry);
            }};
}

// Runs the handler on the spot for ranged actions, for the player's own character and for the
// prologue's character choice, or when there is no controller to walk with. Otherwise the player
// walks to the target first.
void InteractionSystem::ExecuteInteraction(Interaction code, InteractionObject& target, InteractionHandler handler) {
    const bool runsHere = InteractionMenuData::IsRangeInteractionMenuAction(code) ||
                          target.EntityId() == GameManager::PlayerId ||
                          target.ObjectType == InteractionObject::Type::PrologueSelectCharacter;
    if (runsHere || !PlayerController::HasInstance()) {
        // Here the event precedes the handler; the overload without a target raises it afterwards.
        Executed.Raise(code);
        if (handler) handler(&target);
        return;
    }
    // The callback keeps its own copy of the target, since the caller may clear the current one as
    // soon as this returns, well before the player arrives.
    PlayerController::Instance()->MoveToTarget(target.Target(),
                                               {this,
                                                [this, code, target, handler]() mutable {
                                                    Executed.Raise(code);
                                                    if (handler) handler(&target);
                                                }},
                                               target.CalcInteractionDistance(), false,
                                               {this, &InteractionSystem::NoticeWayBlocked});
}

// Stopped short of what was chosen, the player would otherwise be left waiting for an action that never comes.
void InteractionSystem::NoticeWayBlocked() {
    UIManager::SystemMsg("NoticeWayBlocked", L10N::T::_("길이 막혀 더 다가갈 수 없습니다."));
}

// Both are asked because a gathering can outlast its gauge while the server's outcome is awaited.
// Reserved actions and refills of the ring wait for this to turn false.
bool InteractionSystem::IsQueueingActionDoing() const {
    return _menuList.HasPlayingTimer() || GatheringSystem::Instance()->IsGathering();
}

// Collects the actions offered without a target. The list is emptied first, so a dead or absent
// player, or a PvP island, yields no actions. In an air balloon only the vehicle's own finder is
// asked.
void InteractionSystem::GetContextActionList(std::vector<InteractionMenuData>& result) {
    result.clear();
    const PlayerBehavior* player = LocalPlayer();
    if (!player || !player->IsAlive()) return;
    if (GameManager::Region && GameManager::Region->IsPvpIsland()) return;
    if (const Driver* driver = player->Driver.Get(); driver && driver->IsRidingKindOf<VehicleAirBalloon>()) {
        driver->Vehicle()->ContextActionFinder(result);
        return;
    }
    // Walks a copy of the list, so a finder that registers another one doesn't invalidate the
    // loop; the new one is first asked next time.
    for (const auto& finder : std::vector(_contextActionFinders)) {
        if (finder) finder(result);
    }
    // A stable sort keeps entries of equal rank in the order in which the finders added them, so
    // they don't swap places between calls.
    std::ranges::stable_sort(result, [](const auto& a, const auto& b) { return a.ComesBefore(b); });
}

// Without a region the role is Invalid, which is neither of the two excluded roles, so online the
// search is still offered.
void InteractionSystem::DefaultContextActionFinder(std::vector<InteractionMenuData>& result) {
    const auto role = GameManager::Region ? GameManager::Region->Role() : Shared::Region::Role::Invalid;
    if (role != Shared::Region::Role::Tutorial && role != Shared::Region::Role::Personal &&
        GameManager::ClusterMode == ClusterMode::Online)
        result.emplace_back(Interaction::SearchWarphole);
    BiomeContextAction(result);
    TileObjectContextAction(result);
}

void InteractionSystem::BiomeContextAction(std::vector<InteractionMenuData>& result) {
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    PlayerBehavior* player = LocalPlayer();
    if (!player) return;
    const auto biome = player->GetBiome();
    // Adds one entry for each kind of container usable in the biome. They share an action code, so
    // the id is what tells them apart.
    for (const auto& [key, info] : Yaml::Constants::Instance()->PutInContainerInfos) {
        if (std::ranges::find(info.Biomes, biome) == info.Biomes.end()) continue;
        InteractionMenuData entry(Interaction::SelectDrawContainer);
        entry.Id = key;
        entry.SetIcon({.Main = "act_scoopupwater"});
        result.push_back(entry);
    }
    // Deeper than the waist, or on a floor other than 0, washing and drinking are left out. The
    // container entries added above stay.
    if (player->WaterDepthLevel.Value() > TerrainWater::WaterDepthLevel::Waist || player->Floor.Value() != 0) return;
    if (Terrain::Util::IsWater(biome)) result.emplace_back(Interaction::WashBody);
    if (Terrain::Util::IsDrinkable(biome)) result.emplace_back(Interaction::DrinkWater);
}

// Offers what the artifact on the player's own tile allows. Looking around depends on a chosen
// interior mood and on the artifact being usable from context; the stairs depend only on its
// stories.
void InteractionSystem::TileObjectContextAction(std::vector<InteractionMenuData>& result) {
    const PlayerBehavior* player = LocalPlayer();
    if (!player || !TerrainBase::HasInstance()) return;
    const TileObject* tile = TerrainBase::Instance()->GetTileObject(player->CurrentTile());
    const Artifact* artifact = tile ? tile->GetArtifact() : nullptr;
    if (!artifact) return;
    const auto kind = artifact->InteractionType();
    if (kind == Artifact::Interaction::TouchAndContext || kind == Artifact::Interaction::Context) {
        InteractionMenuData entry(Interaction::InteractionArtifact);
        entry.SetIcon({.Main = artifact->ContextIcon});
        result.push_back(entry);
        const auto& mood = artifact->ArtifactState.InteriorMood;
        if (mood && mood->SelectedId && !mood->SelectedId->empty())
            result.emplace_back(Interaction::LookAroundArtifact);
    }
    // Floors count from 0. With 3 stories the way up is offered on floors 0 and 1 and the way down
    // on 1 and 2; with a single story, floor 0 offers neither. An artifact with no number of
    // stories gives no stairs.
    const int floor = player->Floor.Value();
    if (const std::optional<int> stories = artifact->Stories.Value()) {
        if (floor + 1 < *stories) result.emplace_back(Interaction::ToUpstair);
        if (floor != 0) result.emplace_back(Interaction::ToDownstair);
    }
}

// Runs an action chosen without a target. A rider dismounts first unless the action can be done
// while riding, and a vehicle action chosen on foot needs a walk to the vehicle.
void InteractionSystem::DoNoneTargetAction(const InteractionMenuData& entry) {
    CurrentMenu = entry;
    // The walk in progress is stopped so that it doesn't carry the player off during the action; a
    // dash leaves the movement alone.
    if (entry.Action != Interaction::Dash && PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
    const Interaction code = entry.Action;
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const bool riding = player && player->IsRiding();
    if (!InteractionMenuData::IsRidableAction(code) && riding)
        return VehicleBase::RequestUnmountIfRiding(true, {this, [this, code] { ExecuteInteraction(code); }});
    if (!InteractionMenuData::IsVehicleAction(code) || riding || !PlayerController::HasInstance())
        return ExecuteInteraction(code);
    // On foot, a vehicle's own code is run beside the vehicle.
    VehicleBase* vehicle = player && player->Driver ? player->Driver->Vehicle() : nullptr;
    // With no vehicle to walk to, the action ends here and no handler runs.
    if (!vehicle) return;
    PlayerController::Instance()->MoveToTarget(vehicle->GetNode(), {this, [this, code] { ExecuteInteraction(code); }},
                                               VehicleReach, false, {this, &InteractionSystem::NoticeWayBlocked});
}

// Does nothing during combat. Handlers get a null target here, so one used on this path has to
// cope with that. A missing or empty handler is logged, and the event is raised even then.
void InteractionSystem::ExecuteInteraction(Interaction code) {
    if (CombatSystem::IsInCombat()) return;
    if (const auto found = _interactionHandlers.find(static_cast<int>(code));
        found != _interactionHandlers.end() && found->second)
        found->second(nullptr);
    else
        Debug::LogError("Cannot find action method from " + std::string(EnumName(code)));
    Executed.Raise(code);
}

// Starts the gauge before the server has agreed, then corrects it by the replies. With a ping of
// 0.2 the first guess is 10.2 seconds; the timer message then brings the real duration.
void InteractionSystem::SendTimedRequest(const std::shared_ptr<Logic::Timer::PredictTimer>& timer, auto request,
                                         WhileAsked asked) {
    const auto guess = [] { return Connections::Frontend().Ping() + TimedRequestGuess; };
    timer->Play(guess());
    // Shared by the reply handlers and the warning's callback, so that each sees whether the
    // energy question is still open.
    auto confirming = std::make_shared<bool>(false);
    // Held weakly, so that a pending request doesn't keep a replaced timer alive; each use locks
    // it and does nothing if it is gone.
    const std::weak_ptr<Logic::Timer::PredictTimer> held = timer;
    const auto stop = [held] {
        if (auto running = held.lock()) running->Stop(true);
    };
    Connections::Frontend()
        .Send(request)
        .template On<Messages::Timer>(this,
                                      [held](const Messages::Timer& reply) {
                                          if (auto running = held.lock()) running->Play(reply.Duration);
                                      })
        .template On<Messages::EnergyWarning>(
            this,
            [held, confirming, guess, stop, asked](const Messages::EnergyWarning&,
                                                   const Network::PacketHeader& header) {
                // Nobody drinks or washes while asked whether to: only a draw's work stands still meanwhile.
                if (asked == WhileAsked::Stop)
                    stop();
                else if (auto running = held.lock())
                    running->Pause();
                *confirming = true;
                LowEnergyWarning::Show(header,
                                       {Forever(), [held, confirming, guess, stop](LowEnergyWarning::Result result) {
                                            *confirming = false;
                                            auto running = held.lock();
                                            // Going ahead plays a fresh guess, since the real
                                            // duration is again unknown until the server answers.
                                            // Any other result ends the gauge.
                                            if (running && result == LowEnergyWarning::Result::IgnoreWarning)
                                                running->Play(guess());
                                            else
                                                stop();
                                        }});
            })
        .Rest(this, [confirming, stop] {
            // A question still open has lost its request, so it is taken down along with the
            // gauge. The flag is cleared before hiding, so it is already down if hiding calls
            // back.
            if (std::exchange(*confirming, false)) LowEnergyWarning::Hide();
            stop();
        });
}

// Makes the timers if the main scene's event hasn't done so yet. Checking one pointer is enough,
// because all four are made together.
void InteractionSystem::DrawWater(const std::string& toolItemId) {
    if (!_drawTimer) MakeTimers();
    SendTimedRequest(_drawTimer, Messages::DrawWater{.ToolItemId = toolItemId}, WhileAsked::Pause);
}

// Uses the same timer as water, and so the same motion; the gauge's icon still follows the chosen
// entry.
void InteractionSystem::DrawLava(const std::string& toolItemId) {
    if (!_drawTimer) MakeTimers();
    SendTimedRequest(_drawTimer, Messages::DrawLava{.ToolItemId = toolItemId}, WhileAsked::Pause);
}

void InteractionSystem::SearchWarpholes(Callback<void(const Messages::SearchedPOIs&)> onSuccess) {
    Connections::Frontend()
        .Send(Messages::SearchPOIs{})
        .On<Messages::SearchedPOIs>(this, [this, onSuccess](const Messages::SearchedPOIs& reply) {
            // The callback runs before the new search time is stored, so during it
            // WarpholeSearchedAt still holds the previous value.
            if (onSuccess) onSuccess(reply);
            WarpholeSearchedAt = reply.SearchedAt;
        });
}

void InteractionSystem::WashBody() {
    if (!_washBodyTimer) MakeTimers();
    SendTimedRequest(_washBodyTimer, Messages::WashBody{}, WhileAsked::Stop);
}

void InteractionSystem::DrinkWater() {
    if (!_drinkWaterTimer) MakeTimers();
    SendTimedRequest(_drinkWaterTimer, Messages::DrinkWater{}, WhileAsked::Stop);
}

// The artifact is named by both its id and its tile. An energy warning stops the gauge, and
// choosing to go on starts it again.
void InteractionSystem::ArtifactLookAround(Point2 tile, const std::string& artifactEntityId) {
    if (!_lookAroundTimer) MakeTimers();
    SendTimedRequest(_lookAroundTimer, Messages::LookAroundMood{.EntityId = artifactEntityId, .Tile = tile},
                     WhileAsked::Stop);
}

} // namespace Tarvish
