// A map from text, in insertion order, whose keys match whatever their case.
#pragma once

#include "core/text/Strings.h"

#include <string>
#include <tsl/ordered_map.h>

namespace Tarvish {

struct HashIgnoreCase {
    std::size_t operator()(const std::string& key) const { return std::hash<std::string>()(Strings::ToLower(key)); }
};

struct EqualIgnoreCase {
    bool operator()(const std::string& left, const std::string& right) const {
        return Strings::EqualsIgnoreCase(left, right);
    }
};

template <class Value>
using DictionaryIgnoreCase = tsl::ordered_map<std::string, Value, HashIgnoreCase, EqualIgnoreCase>;

} // namespace Tarvish
