/*
 * Lets volumes in the scene start guide flows, complete to-dos, set a point of return or act on
 * another object when a player enters or leaves. PlayerTriggerBase connects the colliders and
 * passes each contact through Enter or Exit, where CanBeTriggered decides. Only then does the
 * derived class's DoTriggerEnter or DoTriggerExit run. The entered and exited flags are set
 * afterwards and feed back into the next decision.
 */
#include "logic/playguide/triggers/PlayerTrigger.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Warp.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "world/terrain/Util.h"

#include <cmath>
#include <functional>
#include <map>

namespace Tarvish::Logic::PlayGuide {

DEFINE_COMPONENT(PlayerTriggerBase, Activated, _localPlayerOnly, _onlyOnce);
DEFINE_COMPONENT(PlayerTriggerGuide, _flowNameEntered, _flowNameExited);
DEFINE_COMPONENT(PlayerTriggerToDo, _todoName);
DEFINE_COMPONENT(PlayerTriggerMakeCheckPoint);
DEFINE_COMPONENT(PlayerTriggerCustomCommand, _objectName, _methodName);

namespace {

// The collider may sit on a part below the player's node, hence the search through the parents.
// The result is null for anything that is not a player.
const PlayerBehavior* PlayerOf(const Collider& collider) {
    return collider.GetNode()->GetInParents<PlayerBehavior>();
}

// An empty name stands for no flow, so a guide trigger can use just one of its two directions.
void BeginFlow(const std::string& name) {
    if (!name.empty() && PlayGuideSystem::HasInstance()) PlayGuideSystem::Instance()->BeginFlow(name, true);
}

/// What a trigger may set off on another object: nothing that the scene's data could turn to other uses.
const std::map<std::string, std::function<void(Node&)>, std::less<>>& Actions() {
    // The transparent comparison lets a string_view be looked up without building a string.
    static const std::map<std::string, std::function<void(Node&)>, std::less<>> actions{
        {"Activate", [](Node& node) { node.SetActive(true); }},
        {"Deactivate", [](Node& node) { node.SetActive(false); }},
        {"PlayTweens",
         [](Node& node) {
             if (auto* tweens = node.Get<TweenerPlayer>()) tweens->Play();
         }},
    };
    return actions;
}

} // namespace

void PlayerTriggerBase::OnAwake() {
    // Each collider on the node reports separately, so with overlapping volumes one player can
    // cause several entries unless _onlyOnce is set.
    for (Collider* volume : GetNode()->GetAll<Collider>()) {
        volume->Entered.Add(this, [this](Collider* other) {
            if (other) Enter(*other);
        });
        volume->Exited.Add(this, [this](Collider* other) {
            if (other) Exit(*other);
        });
    }
}

// Entering and leaving are used up separately: with _onlyOnce, a first entry blocks further
// entries but still lets the first exit through.
bool PlayerTriggerBase::IsEnabled(bool entering) const {
    return Activated && (!_onlyOnce || !(entering ? _isEntered : _isExited));
}

bool PlayerTriggerBase::CanBeTriggered(const Collider& other, bool entering) const {
    if (!IsEnabled(entering)) return false;
    const PlayerBehavior* player = PlayerOf(other);
    if (!player) return false;
    return !_localPlayerOnly || player == PlayerBehavior::LocalPlayer();
}

void PlayerTriggerBase::Enter(Collider& other) {
    if (!CanBeTriggered(other, true)) return;
    DoTriggerEnter(other);
    // Set only after a contact that passed the checks, so an animal or a player who does not count
    // leaves the single use untouched.
    _isEntered = true;
}

void PlayerTriggerBase::Exit(Collider& other) {
    if (!CanBeTriggered(other, false)) return;
    DoTriggerExit(other);
    _isExited = true;
}

void PlayerTriggerGuide::DoTriggerEnter(Collider&) {
    BeginFlow(_flowNameEntered);
}

void PlayerTriggerGuide::DoTriggerExit(Collider&) {
    BeginFlow(_flowNameExited);
}

void PlayerTriggerToDo::DoTriggerEnter(Collider&) {
    if (!_todoName.empty() && ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->CallComplete(_todoName);
}

void PlayerTriggerMakeCheckPoint::DoTriggerEnter(Collider& other) {
    // A local island keeps no point of return: the player comes back where they left it.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    const Vector2 tile = Terrain::Util::ClientPositionToTilePosition(other.GetNode()->Position());
    // The fraction is cut off towards zero, so a tile position of (12.7, 3.2) is sent as (12, 3).
    Connections::Frontend().Send(Messages::SetReturningPoint{
        .Tile = Point2(static_cast<int>(std::trunc(tile.x)), static_cast<int>(std::trunc(tile.y)))});
}

// Reads the same table that DoTriggerEnter uses, so a name accepted here is one that can be
// carried out.
bool PlayerTriggerCustomCommand::IsAllowed(std::string_view method) {
    return Actions().contains(method);
}

// Climbs from the parent to the root, so the nearest match wins. An inactive match is passed over
// and the search goes on one level higher.
Node* PlayerTriggerCustomCommand::FindObject() const {
    // A landmark that stands more than once sets off its own part, and only then the scene's first of that name.
    for (Node* around = GetNode()->Parent(); around; around = around->Parent()) {
        if (Node* object = around->FindDescendant(_objectName); object && object->IsActive()) return object;
    }
    return Scene::FindNamed(_objectName);
}

void PlayerTriggerCustomCommand::DoTriggerEnter(Collider&) {
    if (_objectName.empty() || _methodName.empty()) return;
    // A name outside the table ends here, before any object is searched for.
    const auto action = Actions().find(_methodName);
    if (action == Actions().end()) return;
    if (Node* object = FindObject()) action->second(*object);
}

} // namespace Tarvish::Logic::PlayGuide
