/*
 * Ties a natural object to the sprite on its node, and swaps in the behaviour that fits the kind
 * of sprite.
 */
#include "actors/naturals/NaturalSpriteObject.h"

#include "actors/naturals/ShrubComponent.h"
#include "actors/naturals/TreeComponent.h"
#include "world/sprites/Sprite.h"

namespace Tarvish {

DEFINE_COMPONENT(NaturalSpriteObject);

Sprite* NaturalSpriteObject::GetSprite() const {
    return GetNode()->Get<Sprite>();
}

NaturalComponent* NaturalSpriteObject::GetNaturalComponent() const {
    return GetNode()->Get<NaturalComponent>();
}

void NaturalSpriteObject::ChooseBehaviour(SpriteObjectType kind) {
    // Destroyed at once, so that GetNaturalComponent cannot find the old one beside the new. Kinds
    // other than shrub and tree end up with none.
    if (NaturalComponent* previous = GetNaturalComponent()) previous->DestroyNow();
    if (kind == SpriteObjectType::Shrub) GetNode()->Add<ShrubComponent>();
    if (kind == SpriteObjectType::Tree) GetNode()->Add<TreeComponent>();
}

void NaturalSpriteObject::OnRemoved(bool fastRemove) {
    auto* tree = GetNode()->Get<TreeComponent>();
    // A felled tree releases its sprite itself when its fall ends. On an inactive node OnLoot
    // would do nothing, so the sprite is released directly.
    if (tree && !fastRemove && GetNode()->IsActive())
        tree->OnLoot();
    else if (Sprite* sprite = GetSprite())
        sprite->Release();
    else
        GetNode()->SetActive(false);
}

Color NaturalSpriteObject::GetDefaultColor() const {
    const Sprite* sprite = GetSprite();
    return Colors::White.WithAlpha(sprite ? sprite->GetColor().a : 1);
}

void NaturalSpriteObject::SetColor(Color color) {
    if (Sprite* sprite = GetSprite()) sprite->SetColor(color, false);
}

} // namespace Tarvish
