// Lets a tree fall when it is felled, and shed leaves when an animal brushes it.
#pragma once

#include "actors/naturals/NaturalComponent.h"

namespace Tarvish {

class TreeComponent : public NaturalComponent {
    COMPONENT(TreeComponent, NaturalComponent)
public:
    /// In world units.
    float SpriteHeight = 10;

    /// How far it has fallen, in degrees, that many seconds after the cut.
    static float TiltAt(float seconds);

    /// It falls, bounces and fades, and so does its stump after it; then its sprite goes back to the pool.
    void OnLoot();
    void BeginShake(bool emitParticle);

private:
    void OnAwake() override;
    void OnDisable() override;

    void AddStump();
    Routine Fall();
    void HitGround();
    Routine RemoveStump();

    Ref<Sprite> _stumpSprite;
};

} // namespace Tarvish
