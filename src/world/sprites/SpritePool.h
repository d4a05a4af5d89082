// Reuses the sprites under its node, so that a chunk can dress its tiles afresh without making new ones.
#pragma once

#include "world/sprites/Sprite.h"

namespace Tarvish {

class SpritePool : public Component {
    COMPONENT(SpritePool, Component)
public:
    /// Selectable sprites are natural objects with a collider.
    void Init(bool selectable) { _selectable = selectable; }

    Sprite* Alloc();
    /// Does nothing for a sprite that is not in use here.
    void Release(Sprite* sprite);
    void ResetSprites();
    /// Lets the sprites that wait for their collection try again.
    void CheckLoaded();

    std::span<const Ref<Sprite>> InUse() const { return std::span(_list).first(_count); }

private:
    /// Those in use come first.
    std::vector<Ref<Sprite>> _list;
    size_t _count = 0;
    bool _selectable = false;
};

} // namespace Tarvish
