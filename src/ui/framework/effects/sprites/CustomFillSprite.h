// The base of sprites that append quads of their own: any picture of their atlas, placed, turned and cropped freely.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

/// A crop window is in fractions of the padded picture. What it leaves is stretched over the whole quad.
class CustomFillSprite : public UISprite {
    COMPONENT(CustomFillSprite, UISprite)

protected:
    struct DrawParam {
        const UISpriteData* Sprite = nullptr;
        /// Of the pivot.
        Vector2 Position;
        /// With the picture's padding.
        Vector2 Size;
        /// The finished colour: neither the widget's own nor its alpha is applied. The widget's gradient replaces it.
        Tarvish::Color Color = Colors::White;
        Tarvish::Rect Rect{0, 0, 1, 1};
        Vector2 Pivot{0.5f, 0.5f};
        /// In degrees, from x towards y.
        float Angle = 0;
    };

    /// Each of these appends one quad or nothing.
    void DrawSprite(UIGeometry::Arguments& arguments, const DrawParam& param) const;
    /// Onto the corners bottom-left, top-left, top-right, bottom-right; times the widget's colour and final alpha.
    void DrawSprite(UIGeometry::Arguments& arguments, const UISpriteData* sprite, const std::array<Vector2, 4>& corners,
                    Color color, const Rect& window = {0, 0, 1, 1}) const;

private:
    /// Appends the texture coordinates, and gives the part of the quad that they cover; nothing for an empty crop.
    std::optional<Box2> AppendCrop(UIGeometry::Arguments& arguments, const UISpriteData& sprite,
                                   const Rect& window) const;
};

} // namespace Tarvish
