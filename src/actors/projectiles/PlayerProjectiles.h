// The projectiles of a player's character: the arrows, stones and grenades of its weapon, held in its right hand and
// shot ahead of it when there is no target. It sits on the character's object, and moves them once a frame.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class PlayerBehavior;
class ProjectileController;

class PlayerProjectiles : public Component {
    COMPONENT(PlayerProjectiles, Component)

public:
    PlayerProjectiles();
    ~PlayerProjectiles() override;

    /// The character's controller, made on first use.
    static ProjectileController& Of(PlayerBehavior& player);
    /// Null when it has never shot.
    static ProjectileController* Find(const PlayerBehavior& player);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<ProjectileController> _controller;
};

} // namespace Tarvish
