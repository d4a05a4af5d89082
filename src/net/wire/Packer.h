// Writes MessagePack in the protocol's dialect, which general libraries do not offer: the old string headers for texts
// and byte strings alike, integers in the shortest form of their own family, and floats that always stay floats.
#pragma once

#include "net/wire/WireError.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace Tarvish::Network {

/// Fills a buffer of fixed size and throws WireError when it is full.
class Packer {
public:
    explicit Packer(std::span<uint8_t> buffer) : _buffer(buffer) {}

    std::span<const uint8_t> Written() const { return _buffer.first(_size); }

    void Nil() { Put(0xc0); }
    void Bool(bool value) { Put(value ? 0xc3 : 0xc2); }
    void Float(float value) { Put(0xca, std::bit_cast<uint32_t>(value)); }
    void Double(double value) { Put(0xcb, std::bit_cast<uint64_t>(value)); }
    void ArrayHeader(size_t count) { Header(count, 0x90, 16, 0xdc); }
    void MapHeader(size_t count) { Header(count, 0x80, 16, 0xde); }

    void Signed(int64_t value) {
        if (value >= -32 && value <= INT8_MAX) return Put(static_cast<uint8_t>(value));
        if (value == static_cast<int8_t>(value)) return Put(0xd0, static_cast<uint8_t>(value));
        if (value == static_cast<int16_t>(value)) return Put(0xd1, static_cast<uint16_t>(value));
        if (value == static_cast<int32_t>(value)) return Put(0xd2, static_cast<uint32_t>(value));
        Put(0xd3, static_cast<uint64_t>(value));
    }

    void Unsigned(uint64_t value) {
        if (value <= INT8_MAX) return Put(static_cast<uint8_t>(value));
        if (value <= UINT8_MAX) return Put(0xcc, static_cast<uint8_t>(value));
        if (value <= UINT16_MAX) return Put(0xcd, static_cast<uint16_t>(value));
        if (value <= UINT32_MAX) return Put(0xce, static_cast<uint32_t>(value));
        Put(0xcf, value);
    }

    void String(std::string_view text) {
        Header(text.size(), 0xa0, 32, 0xda);
        if (!text.empty()) std::memcpy(Claim(text.size()), text.data(), text.size());
    }

    void Binary(std::span<const uint8_t> bytes) { String({reinterpret_cast<const char*>(bytes.data()), bytes.size()}); }

private:
    /// In every family the marker of the 32-bit count follows that of the 16-bit count.
    void Header(size_t count, uint8_t shortMarker, size_t shortLimit, uint8_t marker16) {
        if (count < shortLimit) return Put(static_cast<uint8_t>(shortMarker | count));
        if (count <= UINT16_MAX) return Put(marker16, static_cast<uint16_t>(count));
        Put(marker16 + 1, static_cast<uint32_t>(count));
    }

    void Put(uint8_t marker) { *Claim(1) = marker; }

    template <class Word>
    void Put(uint8_t marker, Word word) {
        uint8_t* out = Claim(1 + sizeof word);
        out[0] = marker;
        for (size_t i = 0; i < sizeof word; ++i) out[sizeof word - i] = static_cast<uint8_t>(word >> (8 * i));
    }

    uint8_t* Claim(size_t count) {
        if (count > _buffer.size() - _size) [[unlikely]]
            throw WireError("The record does not fit the packing buffer");
        _size += count;
        return _buffer.data() + _size - count;
    }

    std::span<uint8_t> _buffer;
    size_t _size = 0;
};

} // namespace Tarvish::Network
