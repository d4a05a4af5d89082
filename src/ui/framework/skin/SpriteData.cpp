/*
 * Applies the name in every case, the colour only when it differs from the default.
 */
#include "ui/framework/skin/SpriteData.h"

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

void SpriteData::Set(UISprite& target) const {
    target.SetSpriteName(Sprite);
    if (Color != SpriteData().Color) target.SetColor(Color);
}

} // namespace Tarvish
