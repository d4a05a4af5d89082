/*
 * Hands out sprites from a list that only grows: a count splits it into those in use and a hidden
 * rest, which is used up before a new sprite is made.
 */
#include "world/sprites/SpritePool.h"

#include "world/sprites/SpriteManager.h"

namespace Tarvish {

DEFINE_COMPONENT(SpritePool);

Sprite* SpritePool::Alloc() {
    if (_count == _list.size())
        _list.emplace_back(SpriteManager::Instance()->CreateSprite(GetNode(), _selectable))->_pool = this;
    return _list[_count++];
}

void SpritePool::Release(Sprite* sprite) {
    const size_t index = std::ranges::find(_list, sprite, &Ref<Sprite>::Get) - _list.begin();
    if (index >= _count) return;
    // The last sprite in use takes the released one's place, so a loop over InUse() must not
    // release as it goes.
    std::swap(_list[index], _list[--_count]);
    sprite->Hide();
}

void SpritePool::ResetSprites() {
    for (Sprite* sprite : InUse()) sprite->Hide();
    _count = 0;
}

void SpritePool::CheckLoaded() {
    for (Sprite* sprite : InUse()) sprite->CheckLoaded();
}

} // namespace Tarvish
