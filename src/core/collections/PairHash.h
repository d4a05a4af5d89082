// Lets a std::pair be the key of a hash map.
#pragma once

#include <functional>
#include <utility>

namespace Tarvish {

struct PairHash {
    template <class First, class Second>
    size_t operator()(const std::pair<First, Second>& pair) const {
        return std::hash<First>()(pair.first) * 397 ^ std::hash<Second>()(pair.second);
    }
};

} // namespace Tarvish
