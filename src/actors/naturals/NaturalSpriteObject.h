// A natural object that is drawn by the sprite on its node.
#pragma once

#include "actors/naturals/NaturalObject.h"
#include "world/sprites/SpriteObjectType.h"

namespace Tarvish {

class NaturalComponent;
class Sprite;

class NaturalSpriteObject : public NaturalObject {
    COMPONENT(NaturalSpriteObject, NaturalObject)
public:
    /// From the sprite's foot.
    Vector3 InteractionOffset;

    Sprite* GetSprite() const;
    /// A tree's or a shrub's behaviour; null for the others.
    NaturalComponent* GetNaturalComponent() const;
    /// Gives it the behaviour of that kind of sprite.
    void ChooseBehaviour(SpriteObjectType kind);

    Vector3 InteractionPosition() const override { return GetNode()->Position() + InteractionOffset; }
    float InteractionDistance() const override { return GetSprite() ? DefaultInteractionDistance : ColliderReach(); }
    void OnRemoved(bool fastRemove) override;

private:
    Color GetDefaultColor() const override;
    void SetColor(Color color) override;
};

} // namespace Tarvish
