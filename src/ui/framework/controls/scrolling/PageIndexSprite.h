// A row of page dots, drawn as one widget whose size is that of a dot.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class PageIndexSprite : public UISprite {
    COMPONENT(PageIndexSprite, UISprite)

public:
    struct ViewPram {
        Tarvish::Color Color = Colors::White;
        float Scale = 1;
        FIELDS(Color, Scale)
    };

    void Make(int count) { Assign(_pageCount, count); }
    /// Between two pages, the selected look is shared between their dots.
    void Set(float index) { Assign(_index, index); }

private:
    void OnFill(UIGeometry::Arguments& arguments) override;

    /// Which point of the row lies at the widget's centre: 0 is the first dot, 1 the last.
    float _rowPivot = 0.5f;
    Vector2 _direction{1, 0};
    /// Between the centres of the dots.
    float _margin = 20;
    ViewPram _selected;
    ViewPram _normal{Colors::White.WithAlpha(0.5f)};
    int _pageCount = 0;
    float _index = 0;
};

} // namespace Tarvish
