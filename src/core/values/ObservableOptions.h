// Named values of one type, whose changes can be subscribed to before the first value has arrived.
#pragma once

#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvish {

template <class T>
class ObservableOptions {
public:
    /// A name's first value is no change, and is not announced.
    void Set(std::string_view key, T value) {
        Option& option = _options[std::string(key)];
        const bool isChange = option.Value && *option.Value != value;
        option.Value = value;
        if (isChange) option.Changed.Raise(value);
    }

    /// A name without a value takes the default, and keeps it for later readers.
    T Get(std::string_view key, T defaultValue) {
        std::optional<T>& value = _options[std::string(key)].Value;
        if (!value) value = defaultValue;
        return *value;
    }

    template <class Subscriber, class Handler>
    void AddOnChange(std::string_view key, Subscriber* owner, Handler onChange) {
        _options[std::string(key)].Changed.Add(owner, onChange);
    }

private:
    struct Option {
        std::optional<T> Value;
        Event<T> Changed;
    };

    std::map<std::string, Option> _options;
};

} // namespace Tarvish
