/*
 * Gives a player's node a projectile controller and passes the component's updates and destruction
 * on to it. Of creates what is missing, while Find only looks and may return null.
 */
#include "actors/projectiles/PlayerProjectiles.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/projectiles/ProjectileController.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerProjectiles);

PlayerProjectiles::PlayerProjectiles() = default;
// Defined where ProjectileController is complete, as deleting the controller requires.
PlayerProjectiles::~PlayerProjectiles() = default;

ProjectileController& PlayerProjectiles::Of(PlayerBehavior& player) {
    auto* projectiles = player.GetNode()->GetOrAdd<PlayerProjectiles>();
    // The component can exist before its controller, so the two are checked separately.
    if (!projectiles->_controller)
        projectiles->_controller = std::make_unique<ProjectileController>(player.AimBasis(), player.GetNode());
    return *projectiles->_controller;
}

ProjectileController* PlayerProjectiles::Find(const PlayerBehavior& player) {
    const auto* projectiles = player.GetNode()->Get<PlayerProjectiles>();
    return projectiles ? projectiles->_controller.get() : nullptr;
}

void PlayerProjectiles::OnUpdate() {
    if (_controller) _controller->UpdateProjectiles();
}

void PlayerProjectiles::OnDestroy() {
    // The controller is told before the base class finishes the component's destruction.
    if (_controller) _controller->OnRemoved();
    Component::OnDestroy();
}

} // namespace Tarvish
