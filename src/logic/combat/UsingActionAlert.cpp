/*
 * Turns the attack list of a battle action into ground markers and keeps them in step with the
 * animation. Set fills the item list, twice over when a ghost of the player is shown. Update then
 * waits for the action's motion to play, and on later calls drops attacks whose moment has passed,
 * moves the markers already shown and shows those that have none. Clear takes the markers down and
 * forgets the clip, which ends the preview.
 */
#include "logic/combat/UsingActionAlert.h"

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/time/Times.h"
#include "engine/animation/AnimationPlayer.h"
#include "logic/combat/BattleAction.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"
#include "world/terrain/Util.h"

namespace Tarvish::Logic::Combat {
namespace {

/// The remote avatar that stands for the signed-in character, when the server shows one.
PlayerBehavior* Ghost() {
    return PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayer(GameManager::PlayerId) : nullptr;
}

} // namespace

void UsingActionAlert::Set(const std::shared_ptr<BattleAction>& action) {
    if (!CombatSystem::AttackAlertEnabled) return;
    Clear();
    _action = action;
    if (!action || action->Data.AttackInfo.empty()) return;
    for (const auto& info : action->Data.AttackInfo) _items.push_back({.Info = info});
    if (Ghost()) {
        // With three attacks the list is filled with six items, those for the ghost starting at
        // index 3.
        _ghostIndex = _items.size();
        for (const auto& info : action->Data.AttackInfo) _items.push_back({.Info = info});
    }
}

void UsingActionAlert::Clear() {
    _action = nullptr;
    _cachedClip = nullptr;
    _cachedState = nullptr;
    _ghostIndex.reset();
    // The marker ids live in the items, so the markers are stopped before the list is emptied.
    for (const Item& item : _items)
        if (item.Id) AreaOfEffectVisualizer::Stop(*item.Id, 0);
    _items.clear();
}

void UsingActionAlert::Update() {
    if (!_action) return;
    if (!CombatSystem::AttackAlertEnabled) {
        Clear();
        return;
    }
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !PlayerController::HasInstance()) return;
    const PlayerAnimationClipInfo* current = PlayerController::MotionUpdater().CurrentClipInfo();
    // The clip is remembered only once the player is in the action's motion; until then the
    // preview waits. From then on another clip means that the motion is over.
    if (!_cachedClip) {
        if (player->CurrentAnimKeyName() != _action->Data.Meta.Motion || !current) return;
        _cachedClip = current;
        _cachedState = player->Anim() ? player->Anim()->State(player->MotionPrefix() + current->Clip) : nullptr;
    }
    if (current != _cachedClip || !_cachedState) {
        Clear();
        return;
    }
    const Vector3 here = player->CurrentPosition();
    const PlayerBehavior* ghost = Ghost();
    const Vector3 there = ghost ? ghost->CurrentPosition() : here;
    const PlayerRootMotionPath* path = _cachedClip->GetPath(player->IsMale());
    const float time = _cachedState->Time;
    // Going backwards lets an item be erased without shifting those still to be visited.
    for (int index = static_cast<int>(_items.size()) - 1; index >= 0; --index) {
        Item& item = _items[index];
        if (item.Info.AttackTime < time) {
            if (item.Id) AreaOfEffectVisualizer::Stop(*item.Id, 0);
            _items.erase(_items.begin() + index);
            continue;
        }
        Vector3 offset(item.Info.Offset.first, 0, item.Info.Offset.second);
        // The path adds the root motion still to come between now and the attack, so the marker
        // lies where the blow will land rather than around the player's present place. The sum is
        // in the player's own axes and is rotated below.
        if (path) offset += path->GetDelta(time, item.Info.AttackTime);
        const Vector3 position = (_ghostIndex && static_cast<std::size_t>(index) >= *_ghostIndex ? there : here) +
                                 player->GetNode()->Rotation() * offset;
        if (item.Id) {
            AreaOfEffectVisualizer::Move(*item.Id, position);
            continue;
        }
        const Vector3 world = Terrain::Util::ClientPositionToWorldPosition(position);
        const auto alert = item.Info.MakeAlerted(world.x, world.z, player->CurrentYaw(), Times::ServerNow());
        const bool second = _ghostIndex && static_cast<std::size_t>(index) >= *_ghostIndex;
        const int id =
            alert ? AreaOfEffectVisualizer::ShowAttackAlerted(
                        second ? AreaOfEffectVisualizer::Kind::Alert : AreaOfEffectVisualizer::Kind::Player, *alert)
                  : -1;
        // An item that yields no marker is dropped, so it is not tried again on the next update.
        if (id == -1)
            _items.erase(_items.begin() + index);
        else
            item.Id = id;
    }
}

} // namespace Tarvish::Logic::Combat
