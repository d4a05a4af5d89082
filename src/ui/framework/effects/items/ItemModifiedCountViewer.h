// A row of pips, one for each time that an item has been modified. Each is as large as the widget.
#pragma once

#include "ui/framework/effects/sprites/CustomFillSprite.h"

namespace Tarvish {

class ItemModifiedCountViewer : public CustomFillSprite {
    COMPONENT(ItemModifiedCountViewer, CustomFillSprite)

public:
    NESTED_ENUM(Direction, Left, Right, Down, Up);

    void Set(int count) { Assign(_count, count); }
    int Count() const { return _count; }
    static Vector2 GetDirection(Direction direction);

private:
    void OnFill(UIGeometry::Arguments& arguments) override;

    Direction _direction = Direction::Down;
    /// What lies on the widget's centre: 0 is the first pip, 1 the last.
    float _pivotOffset = 0;
    float _margin = 2;
    int _count = 0;
};

} // namespace Tarvish
