/*
 * Resolves what the camera looks at, whether a node, a fixed point or the local player, into a
 * position. Get works it out at each call, so moving targets are followed.
 */
#include "render/camera/CameraTarget.h"

#include "actors/ImmovableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "render/camera/CameraController.h"

namespace Tarvish {
namespace {

Vector3 InteractionPosition(Node& object) {
    if (const auto* character = object.Get<CharacterBehavior>()) return character->InteractionPosition();
    if (const auto* immovable = object.Get<ImmovableBase>()) return immovable->InteractionPosition();
    return object.Position();
}

} // namespace

CameraTarget::CameraTarget(Node* object) : _type(object ? Kind::Object : Kind::LocalPlayer), _object(object) {
    // Kept as a fallback: once the node is gone, Get returns this position.
    if (object) _position = Get();
}

Vector3 CameraTarget::Get() const {
    if (_type != Kind::LocalPlayer) return _object ? InteractionPosition(*_object) : _position;
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) return player->CameraOrigin();
    // With no player, the last position keeps the camera where it was.
    return CameraController::HasInstance() ? CameraController::Instance()->LastTargetPosition() : Vector3();
}

bool CameraTarget::operator==(const CameraTarget& other) const {
    return _type == other._type && _object.Get() == other._object.Get() && _position == other._position;
}

} // namespace Tarvish
