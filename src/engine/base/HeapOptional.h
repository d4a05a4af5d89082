// An optional value kept on the heap: it reads and writes like std::optional, but takes one pointer's room while it is
// empty. For the large parts of records of which thousands are kept and few have the part (a structure's farm, its
// access list, its stage), so that the records stay small.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Tarvish {

template <class T>
class HeapOptional {
public:
    using value_type = T;

    HeapOptional() = default;
    HeapOptional(std::nullopt_t) {}
    HeapOptional(const T& value) : _value(std::make_unique<T>(value)) {}
    HeapOptional(T&& value) : _value(std::make_unique<T>(std::move(value))) {}
    HeapOptional(const std::optional<T>& value) {
        if (value) _value = std::make_unique<T>(*value);
    }
    HeapOptional(const HeapOptional& other) : _value(other ? std::make_unique<T>(*other) : nullptr) {}
    HeapOptional(HeapOptional&&) noexcept = default;

    HeapOptional& operator=(const HeapOptional& other) {
        if (this != &other) _value = other ? std::make_unique<T>(*other) : nullptr;
        return *this;
    }
    HeapOptional& operator=(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    template <class U = T>
        requires std::is_constructible_v<T, U&&> && (!std::is_same_v<std::remove_cvref_t<U>, HeapOptional>)
    HeapOptional& operator=(U&& value) {
        if (_value)
            *_value = std::forward<U>(value);
        else
            _value = std::make_unique<T>(std::forward<U>(value));
        return *this;
    }

    explicit operator bool() const { return _value != nullptr; }
    bool has_value() const { return _value != nullptr; }
    operator std::optional<T>() const { return _value ? std::optional<T>(*_value) : std::nullopt; }

    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return _value.get(); }
    const T* operator->() const { return _value.get(); }
    T& value() {
        if (!_value) throw std::bad_optional_access();
        return *_value;
    }
    const T& value() const {
        if (!_value) throw std::bad_optional_access();
        return *_value;
    }
    template <class U>
    T value_or(U&& fallback) const {
        return _value ? *_value : static_cast<T>(std::forward<U>(fallback));
    }

    template <class... Arguments>
    T& emplace(Arguments&&... arguments) {
        _value = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return *_value;
    }
    void reset() { _value.reset(); }

    friend bool operator==(const HeapOptional& left, const HeapOptional& right) {
        return left && right ? *left == *right : !left == !right;
    }
    friend bool operator==(const HeapOptional& optional, std::nullopt_t) { return !optional; }

private:
    std::unique_ptr<T> _value;
};

} // namespace Tarvish
