// The parameters of a rich-text tag: "title=Hunger, comment='Eat, or starve', width=300".
#pragma once

#include "core/enums/Enums.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvish {

/// Keys compare without regard to case; of a repeated key the last value counts.
class ParamsDictionary {
public:
    /// None for a text that does not begin with a key and "=".
    static std::optional<ParamsDictionary> MakeParams(std::string_view text);

    std::size_t Count() const { return _values.size(); }
    /// Empty for a missing key.
    std::string Get(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    template <class T>
    T GetEnum(std::string_view key, T defaultValue) const {
        return TryEnum<T>(Get(key)).value_or(defaultValue);
    }

private:
    std::map<std::string, std::string> _values;
};

} // namespace Tarvish
