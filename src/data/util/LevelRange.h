// Picks among rows that each cover a range of levels.
#pragma once

#include <vector>

namespace Tarvish::Yaml::Util {

/// The first row whose `MinLevel` and `MaxLevel`, both inclusive, hold the level. `rows` may be null.
template <class Row>
const Row* FindForLevel(const std::vector<Row>* rows, int level) {
    if (!rows) return nullptr;
    for (const Row& row : *rows) {
        if (row.MinLevel <= level && level <= row.MaxLevel) return &row;
    }
    return nullptr;
}

} // namespace Tarvish::Yaml::Util
