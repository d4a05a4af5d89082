// A tag that an item carries.
#pragma once

#include "core/shared/Item.h"
#include "engine/math/Color.h"

#include <iterator>
#include <string>

namespace Tarvish {

class TagData {
public:
    std::string Id;
    int Level = 0;

    /// White for an unknown grade.
    static Color GetGradeColor(Shared::Item::TagGrade grade) {
        constexpr std::uint32_t GradeColor[] = {0x808080, 0xffffff, 0xffd85b, 0x13bc67};
        const auto index = static_cast<std::size_t>(grade);
        return index < std::size(GradeColor) ? Color::FromRgb(GradeColor[index]) : Colors::White;
    }
};

} // namespace Tarvish
