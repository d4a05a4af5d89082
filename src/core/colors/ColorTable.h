// A palette: the content file "ColorTable/NAME.raw", three bytes a colour, or a single colour named by its digits.
#pragma once

#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace Tarvish {

class ColorTable {
public:
    /// Stands in for every colour that is missing.
    static constexpr Color Missing{1, 0, 1, 1};

    explicit ColorTable(std::string_view fileName);

    /// Never empty.
    const std::vector<Color>& GetAll() const { return _colors; }
    Color GetRandom() const;
    /// The same key gives the same colour on every device.
    Color GetRandom(int hashKey) const;
    /// The colour that far through the table; ratios from 1 on wrap around.
    Color GetColor(float ratio) const;

private:
    std::vector<Color> _colors;
};

} // namespace Tarvish
