// A line of the line tooltip, with the lines that fold out under it.
#pragma once

#include <string>
#include <vector>

namespace Tarvish {

struct LineData {
    std::string Key;
    std::string Value;
    std::vector<LineData> Children;

    bool operator==(const LineData&) const = default;
};

} // namespace Tarvish
