// The length of an island's day and the hours of its dawn and dusk.
#pragma once

#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct DateTimeYaml {
    int Daytime = 0;          ///< Seconds.
    std::vector<int> Sunrise; ///< The hours at which it begins and ends.
    std::vector<int> Sunset;
    SNAKE_FIELDS(Daytime, Sunrise, Sunset)
};

/// By the tag of an island template, or "default".
struct DateTimeDict : Util::SingletonDict<DateTimeDict, std::string, DateTimeYaml> {
    /// The cycle of the first tag that has one, otherwise the default.
    static const DateTimeYaml* ForTags(const std::vector<std::string>& tags);
};

} // namespace Tarvish::Yaml
