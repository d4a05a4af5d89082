// What a RectLayout is told about itself and about each of its items.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/widgets/Pivot.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Tarvish::Layout {

ENUM(Direction, Horizontal, Vertical);
ENUM(ItemType, Pixel, Ratio, Weight);
/// Where an item stands across the direction.
ENUM(Align, Start, Center, End);

/// Is told a width, a height, both or neither, and answers with the size that results.
using CompatibleDelegate = std::function<Vector2(std::optional<float> width, std::optional<float> height)>;

struct LayoutArgument {
    /// 0 fits the content.
    float Width = 0;
    float Height = 0;
    Layout::Direction Direction = Direction::Horizontal;

    /// The groups at odd depths run across.
    Layout::Direction DirectionAt(int depth) const {
        return (depth % 2 == 1) == (Direction == Direction::Horizontal) ? Direction::Vertical : Direction::Horizontal;
    }
};

struct ItemArgument {
    ItemType Type = ItemType::Pixel;
    /// 0 pixels are the widget's own size; negative ones are all of the room but so many.
    float Value = 0;
    float Min = 0;
    /// 0 means no maximum.
    float Max = 0;

    /// "auto", "120", "-20", "50%" or "2*", and then perhaps ":MIN" or ":MIN:MAX": "1*:80:200".
    static ItemArgument FromText(std::string_view text);
};

/// Room outside the cell: before and after it, and on its two sides.
struct Spacing {
    float Begin = 0;
    float End = 0;
    float Side1 = 0;
    float Side2 = 0;

    float Sum() const { return Begin + End; }
    float Breadth() const { return Side1 + Side2; }

    FIELDS(Begin, End, Side1, Side2)
};

/// Padding inside the cell.
struct Side {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    int GetSize(Direction direction) const { return direction == Direction::Horizontal ? Left + Right : Bottom + Top; }

    /// One number for all, two for the sides and for bottom and top, or left, bottom, right and top.
    static Side FromText(std::string_view text);
};

struct RectArgument {
    /// An item that is followed by deeper ones lays those out inside itself, across its own direction.
    int Depth = 0;
    ItemArgument Size;
    ItemArgument Breadth;
    Align PositionType = Align::Start;
    Layout::Spacing Spacing;
    Side Padding;
    CompatibleDelegate Compatible;
};

} // namespace Tarvish::Layout
