// Data for some values of an enum, filled in a template: `<styles> <Item key="Solid" value="..."/> </styles>`.
#pragma once

#include "engine/base/OrderedMap.h"

namespace Tarvish {

template <class Key, class Value>
struct EnumKeyList : OrderedMap<Key, Value> {
    using OrderedMap<Key, Value>::OrderedMap;

    /// An empty value for a key that the list does not cover.
    const Value& Get(Key key) const {
        static const Value Empty{};
        const auto found = this->find(key);
        return found != this->end() ? found->second : Empty;
    }

    /// The key's position in the list, or -1.
    int IndexOf(Key key) const {
        const auto found = this->find(key);
        return found != this->end() ? static_cast<int>(found - this->begin()) : -1;
    }
};

} // namespace Tarvish
