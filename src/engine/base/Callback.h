// A stored function that lapses with its owner.
#pragma once

#include "engine/base/Guarded.h"
#include "engine/base/Owner.h"

#include <functional>
#include <type_traits>

namespace Tarvish {

template <class Signature = void()>
class Callback;

/// Written `{this, [this](int value) { ... }}` or `{this, &Door::Refresh}`; `{}` is no callback. Calling one that is
/// empty or has lapsed does nothing and gives a default result, as does one that throws, after logging.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Owner* owner, std::function<Result(Args...)> function)
        : _lifetime(owner->GetLifetime()), _function(std::move(function)) {}
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return _lifetime.IsAlive() && _function; }

    Result operator()(Args... args) const {
        try {
            // Runs a copy, since a callback may well replace or destroy itself.
            if (*this) return std::function(_function)(std::forward<Args>(args)...);
        } catch (...) {
            LogCurrentException();
        }
        return Result();
    }

private:
    Lifetime _lifetime;
    std::function<Result(Args...)> _function;
};

} // namespace Tarvish
