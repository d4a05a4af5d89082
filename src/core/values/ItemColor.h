// Up to three tints of an item or a costume part. The alpha of a stored colour is the strength of its tint.
#pragma once

#include "engine/math/Color.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class ItemColor {
public:
    static constexpr int MaxCount = 3;

    ItemColor() = default;
    /// That many transparent colours.
    explicit ItemColor(int count);
    explicit ItemColor(Color color) : _count(1), _colors{color, Colors::Clear, Colors::Clear} {}
    ItemColor(Color first, Color second, Color third) : _count(3), _colors{first, second, third} {}
    explicit ItemColor(std::span<const Color> colors);
    explicit ItemColor(std::string_view hex);
    explicit ItemColor(std::span<const std::string> hexes);
    /// Counts the texts up to the first empty one.
    ItemColor(std::string_view r, std::string_view g, std::string_view b);

    /// Hexadecimal colours separated by blanks, for templates.
    static ItemColor FromText(std::string_view text);
    /// The colours that a data table's three keys stand for ("#RRGGBB" or a palette's name); a key without one takes
    /// the others' average, and none at all is white.
    static ItemColor FromTableKeys(std::string_view r, std::string_view g, std::string_view b,
                                   std::optional<int> seed = std::nullopt);

    int Count() const { return _count; }
    bool HasValue() const { return _count > 0; }
    bool IsMultiColor() const { return _count > 1; }

    /// The index is clamped to the colours in use. Unless `raw`, white blended toward the colour by its strength.
    Color GetColor(int index, bool raw = false) const;
    Color operator[](int index) const { return GetColor(index); }
    void SetColor(int index, Color color);

    ItemColor ToThreeColor() const;
    std::vector<std::string> ToHexes() const;

    void Dyeing(int index, Color dye, float ratio);
    void Bleaching(int index, float ratio);

    /// Compares the colours as they are displayed.
    bool operator==(const ItemColor& other) const;

private:
    int _count = 0;
    std::array<Color, MaxCount> _colors{Colors::Clear, Colors::Clear, Colors::Clear};
};

} // namespace Tarvish
