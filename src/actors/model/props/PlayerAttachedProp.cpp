/*
 * Shows seated players at a structure's seat nodes by moving only their meshes. Attach saves the
 * mesh's local pose in an entry, the late update puts the mesh on the seat every frame, and
 * Release puts the saved pose back. An entry ends by Detach, by the player moving too far off, or
 * by the player or seat vanishing. The number of entries decides which animation the structure
 * loops.
 */
#include "actors/model/props/PlayerAttachedProp.h"

#include "actors/control/PlayerController.h"
#include "actors/model/AnimatingModel.h"
#include "actors/model/Hierarchy.h"
#include "actors/player/PlayerBehavior.h"
#include "core/collections/Collections.h"
#include "core/scene/QUtility.h"
#include "core/session/Host.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr std::string_view SeatPrefix = "Attachment_Player";
constexpr float SeatedWithin = 30;
constexpr float ReleasedBeyond = 100;

} // namespace

DEFINE_COMPONENT(PlayerAttachedProp, _attachedAnimName, _detachedAnimName, _maxPlayerCount, _minPlayerCountToPlayAnim);

bool PlayerAttachedProp::AttachedPlayer::IsStillSeated() const {
    // Measured from where the player was on sitting down, not from the seat, because the player's
    // own position is not moved there.
    return Player && Seat && glm::distance(Player->CurrentPosition(), AttachedAt) < ReleasedBeyond;
}

void PlayerAttachedProp::AttachedPlayer::RestoreMesh() const {
    if (!Player) return;
    Player->MeshObjectTransform()->SetLocalPosition(RestorePosition);
    Player->MeshObjectTransform()->SetLocalRotation(RestoreRotation);
}

// Players may have sat down before the structure's model arrived.
void PlayerAttachedProp::OnStart() {
    const auto players = Scene::FindAll<PlayerBehavior>();
    for (const Node* seat : Hierarchy::List(*GetNode())) {
        if (!seat->Name.starts_with(SeatPrefix)) continue;
        const auto sitter = std::ranges::find_if(players, [seat](const PlayerBehavior* player) {
            return player->AttachedReady && glm::distance(player->CurrentPosition(), seat->Position()) <= SeatedWithin;
        });
        // Attach looks for the seat nearest to the player by itself, and a player found near two
        // seats still ends up with one entry.
        if (sitter != players.end()) Attach(**sitter);
    }
}

void PlayerAttachedProp::Attach(PlayerBehavior& player) {
    // Must come before the mesh's pose is read: a player who is already seated would otherwise
    // have the seated pose saved as the one to restore. It also means that the old seat is given
    // up even if no new one is found.
    Detach(player, false);
    Node* seat = QUtility::FindTransformByDist(GetNode(), player.CurrentPosition(), SeatPrefix);
    if (!seat || std::ssize(_players) >= _maxPlayerCount) return;
    const Node& mesh = *player.MeshObjectTransform();
    _players.push_back({&player, seat, player.CurrentPosition(), mesh.LocalPosition(), mesh.LocalRotation()});
    // With a minimum of 2, the first player changes nothing and the second starts the attached
    // animation; falling back to one player starts the detached one in Release.
    if (std::ssize(_players) >= _minPlayerCountToPlayAnim) Loop(_attachedAnimName);
}

void PlayerAttachedProp::Detach(PlayerBehavior& player, bool snapToExit) {
    const int index = Collections::IndexOf(_players, [&](const auto& entry) { return entry.Player == &player; });
    if (index < 0) return;
    // Runs for every player, while the snap below is for the local player alone.
    Release(index);
    if (!snapToExit || !player.IsLocalPlayer()) return;
    if (const Node* exit = QUtility::FindObjectByName(GetNode(), "Attachment_Exit"))
        PlayerController::Instance()->SnapToTarget(*exit);
}

bool PlayerAttachedProp::Holds(const PlayerBehavior& player) const {
    return std::ranges::any_of(_players, [&](const AttachedPlayer& entry) { return entry.Player == &player; });
}

void PlayerAttachedProp::OnLateUpdate() {
    // Goes backwards because Release erases from the list, which shifts only entries that have
    // already been handled. `entry` is no longer valid after that call.
    for (int index = static_cast<int>(_players.size()) - 1; index >= 0; --index) {
        const AttachedPlayer& entry = _players[index];
        if (!entry.IsStillSeated()) {
            Release(index);
            continue;
        }
        // Set anew in each frame, in world space, so the mesh follows a moving seat and overrides
        // what was done to it earlier in the frame.
        entry.Player->MeshObjectTransform()->SetPosition(entry.Seat->Position());
        entry.Player->MeshObjectTransform()->SetRotation(entry.Seat->Rotation());
    }
}

void PlayerAttachedProp::OnDestroy() {
    if (Host::Current().IsSceneClosing()) return;
    // Only the meshes are put back; the list and the animation go with the component.
    for (const auto& entry : _players) entry.RestoreMesh();
}

void PlayerAttachedProp::Release(int index) {
    _players[index].RestoreMesh();
    _players.erase(_players.begin() + index);
    if (std::ssize(_players) < _minPlayerCountToPlayAnim) Loop(_detachedAnimName);
}

void PlayerAttachedProp::Loop(const std::string& animation) {
    if (auto* model = GetNode()->GetInChildren<AnimatingModel>()) model->Play(animation, true);
}

} // namespace Tarvish
