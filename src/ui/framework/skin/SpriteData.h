// A sprite's name and colour, as one field of a template.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Fields.h"

#include <string>

namespace Tarvish {

class UISprite;

struct SpriteData {
    std::string Sprite;
    /// Fully clear leaves the sprite its own colour.
    Tarvish::Color Color{0, 0, 0, 0};
    FIELDS(Sprite, Color)

    void Set(UISprite& target) const;
};

} // namespace Tarvish
