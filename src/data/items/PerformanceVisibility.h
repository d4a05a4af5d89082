// How the item screens show each value of an item's performances.
#pragma once

#include "core/shared/Item.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct PerformanceVisibleInfo {
    int Order = 0;
    Shared::Item::PerformanceVisibleType Type{};
    float MinValue = 0; ///< Unless 0, smaller numbers are hidden.
    int Digits = 0;
    bool Negative = false;
    bool Emphasize = false;
    SNAKE_FIELDS(Order, Type, MinValue, Digits, Negative, Emphasize)
};

/// By performance id, then by value name.
struct PerformanceVisibleInfoDict
    : Util::SingletonDict<PerformanceVisibleInfoDict, std::string, OrderedMap<std::string, PerformanceVisibleInfo>> {};

} // namespace Tarvish::Yaml
