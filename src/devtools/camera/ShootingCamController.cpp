/*
 * Adds the camera rotation commands up in one shared angle, and after each change passes that
 * angle on, first to the world camera and then to the standing sprites. The input commands are
 * taken in debug builds alone, but Rotate and Reset are static and work without an instance. The
 * sprites are turned from their initial rotation by the whole angle, so repeated turns do not pile
 * up on them.
 */
#include "devtools/camera/ShootingCamController.h"

#include "actors/naturals/NaturalSpriteObject.h"
#include "core/logging/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/input/InputSystem.h"
#include "render/camera/CameraController.h"
#include "world/sprites/Sprite.h"

namespace Tarvish::Development {

DEFINE_COMPONENT(ShootingCamController);

namespace {

/// The shader of the standing sprites. Their shadows and glows are children, which keep the sprite's first turn.
constexpr std::string_view StandingSpriteShader = "Tarvish/World/Sprite";

} // namespace

void ShootingCamController::OnStart() {
    // A tool for developers' shots: the game that players run has no use for it.
    if (!Debug::IsDebugBuild()) return;
    InputSystem::Instance()->On(InputCommand::CameraRotation, this, &ShootingCamController::OnRotation);
    InputSystem::Instance()->On(InputCommand::CameraReset, this, &ShootingCamController::OnReset);
}

void ShootingCamController::OnRotation(const InputCommandMessage& message) {
    Rotate(message.MoveDirection);
}

void ShootingCamController::OnReset() {
    Reset();
}

void ShootingCamController::Rotate(Vector3 moveDirection) {
    // A movement of no length has no direction: normalizing it would put NaN into the shared
    // angle, where later turns could not clear it.
    if (glm::length(moveDirection) <= 0) return;
    const Vector3 turn = glm::normalize(moveDirection) * DegreesPerCommand;
    // The axes cross over: movement along x changes the yaw, along y the pitch. A movement of (3,
    // 4, 0) normalizes to (0.6, 0.8, 0), scales to (1.2, 1.6, 0) and adds (-1.6, 1.2, 0) degrees.
    ControlledCamAngle += Vector3(-turn.y, turn.x, 0);
    TurnCamera();
    RotateSpriteNaturalsForcely();
}

void ShootingCamController::Reset() {
    ControlledCamAngle = {};
    TurnCamera();
    RotateSpriteNaturalsForcely();
}

void ShootingCamController::TurnCamera() {
    if (!CameraController::HasInstance()) return;
    // The comparison is exact. Reset meets it by assigning zero, while turning back by opposite
    // commands may leave a rounding remainder and keep the angle set.
    if (ControlledCamAngle == Vector3())
        CameraController::Instance()->ClearAngle();
    else
        CameraController::Instance()->Angle(ControlledCamAngle);
}

void ShootingCamController::RotateSpriteNaturalsForcely() {
    const Vector3 angle = ControlledCamAngle;
    // The island's natural objects, wherever the pools keep them.
    for (NaturalSpriteObject* natural : Scene::FindAll<NaturalSpriteObject>()) {
        const Sprite* sprite = natural->GetSprite();
        const auto* renderer = natural->GetNode()->Get<MeshRenderer>();
        if (!sprite || sprite->Kind() == SpriteObjectType::Puddle || !renderer) continue;
        const auto material = renderer->SharedMaterial();
        if (!material || !material->GetShader() || material->GetShader()->Name() != StandingSpriteShader) continue;
        const Quaternion initial = sprite->InitialRotation();
        natural->GetNode()->SetRotation(FromEuler(ToEuler(initial) + Vector3(angle.x, angle.y, 0)));
        for (Node* child : natural->GetNode()->Children()) child->SetRotation(initial);
    }
}

} // namespace Tarvish::Development
