// What a camera would draw, written out as bytes, so that two frames that would draw alike compare equal.
#pragma once

#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace Tarvish {

class DrawSignature {
public:
    /// A value without padding, such as a number, a pointer, a vector or a matrix: its bytes are all of it.
    template <class T>
        requires std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>
    void Add(const T& value) {
        AddBytes(&value, sizeof value);
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        AddBytes(values.data(), values.size_bytes());
    }
    void AddBytes(const void* bytes, std::size_t count) {
        const auto* first = static_cast<const unsigned char*>(bytes);
        _bytes.insert(_bytes.end(), first, first + count);
    }
    /// Keeps the room, since a signature is written again every frame.
    void Clear() { _bytes.clear(); }
    bool IsEmpty() const { return _bytes.empty(); }
    bool operator==(const DrawSignature&) const = default;

private:
    std::vector<unsigned char> _bytes;
};

} // namespace Tarvish
