// A hash map that keeps insertion order, for wherever order can be seen.
#pragma once

#include <tsl/ordered_map.h>
#include <vector>

namespace Tarvish {

/// Iteration gives constant pairs: change a value through `iterator.value()` or `operator[]`. Inserting moves values.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

} // namespace Tarvish
