/*
 * Gives one sprite its name, tint, square size and depth, and plays the TweenerPlayer on its own
 * node; on a node without one, StartTweener does nothing.
 */
#include "ui/screens/map/MapIconIndicator.h"

#include "engine/scene/Node.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MapIconIndicator, _sprite);

void MapIconIndicator::SetIcon(const std::string& sprite, const Color& color, int size, int depth) {
    _sprite->SetSpriteName(sprite);
    _sprite->SetColor(color);
    _sprite->SetDimensions(size, size);
    _sprite->SetDepth(depth);
}

void MapIconIndicator::StartTweener(float delay) {
    if (TweenerPlayer* tweens = GetNode()->Get<TweenerPlayer>()) tweens->Play(delay);
}

} // namespace Tarvish
