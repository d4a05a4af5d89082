// A value that tells its subscribers when it really changes.
#pragma once

#include "engine/base/Event.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Tarvish {

template <class T>
class Observable {
public:
    using Comparer = std::function<bool(const T& current, const T& next)>;

    /// Raised with the new value, after it has been stored.
    Event<const T&> Changed;

    Observable() = default;
    explicit Observable(T value, Comparer areEqual = {}) : _areEqual(std::move(areEqual)), _value(std::move(value)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void Set(T value) {
        if (IsCurrent(value)) return;
        _value = value;
        Changed.Raise(value);
    }

    Observable& operator=(T value) {
        Set(std::move(value));
        return *this;
    }

private:
    bool IsCurrent(const T& value) const {
        if (_areEqual) return _areEqual(_value, value);
        if constexpr (std::floating_point<T>) {
            // NaN following NaN is no change.
            if (value != value) return _value != _value;
        }
        return _value == value;
    }

    Comparer _areEqual;
    T _value{};
};

} // namespace Tarvish
