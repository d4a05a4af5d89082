// A pointer that does not own its target and reads as null once the target is destroyed.
#pragma once

#include "engine/base/Owner.h"

#include <concepts>
#include <cstddef>

namespace Tarvish {

[[noreturn]] void ThrowNullReference();

/// Works for anything derived from Owner. `T` may be incomplete wherever the reference is not made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _lifetime = target->GetLifetime();
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    /// Throws when null; the engine logs that at the nearest callback boundary.
    T& operator*() const {
        if (!_lifetime.IsAlive()) ThrowNullReference();
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

/// A reference that its template must fill: leaving it empty is an error at load time.
template <class T>
class Link : public Ref<T> {
public:
    using Ref<T>::Ref;
    Link(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace Tarvish
