// A sprite with a spot of another colour that runs clockwise round its border.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class RotateColor : public UISprite {
    COMPONENT(RotateColor, UISprite)

public:
    /// The direction, from the centre, of the point that far along the border from the top-left corner.
    static float SideToRadian(float width, float height, float length);
    /// The shortest turn from one angle to another.
    static float RadianDiff(float from, float to);

protected:
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    void OnLateUpdate() override { MarkAsChanged(); }

    /// Both in units along the border.
    float _speed = 100;
    float _spotSize = 100;
    Color _color1 = Colors::White;
    Color _color2 = Colors::Black;
};

} // namespace Tarvish
