// A cursor over MessagePack items from a peer. It trusts nothing: every read checks the item's kind and the bytes left,
// and throws WireError.
#pragma once

#include "net/wire/WireError.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace Tarvish::Network {

class Unpacker {
public:
    enum class Item { Nil, Bool, Integer, Float, Double, String, Array, Map, Extension };

    /// Counts one level of nesting while it lives.
    class Nesting {
    public:
        explicit Nesting(Unpacker& unpacker) : _unpacker(unpacker) {
            if (unpacker._depth == MaxDepth) throw WireError("The record is nested too deeply");
            ++unpacker._depth;
        }
        Nesting(const Nesting&) = delete;
        ~Nesting() { --_unpacker._depth; }

    private:
        Unpacker& _unpacker;
    };

    static constexpr int MaxDepth = 32;

    explicit Unpacker(std::span<const uint8_t> bytes) : _next(bytes.data()), _end(bytes.data() + bytes.size()) {}

    Item Peek() const;
    static std::string_view NameOf(Item item);

    /// Takes the next item only if it is nil.
    bool TryNil() {
        const bool isNil = _next != _end && *_next == 0xc0;
        _next += isNil;
        return isNil;
    }

    bool Bool();
    float Float();             // from any number
    double Double();           // from any number
    std::string_view String(); // from any string or bin header; points into the payload

    template <std::integral T>
    T Integer() {
        const Number number = ReadInteger();
        const bool fits = number.Negative ? static_cast<int64_t>(number.Bits) >= int64_t{std::numeric_limits<T>::min()}
                                          : number.Bits <= uint64_t{std::numeric_limits<T>::max()};
        if (!fits) throw WireError("An integer does not fit its field");
        return static_cast<T>(number.Bits);
    }

    /// Neither count can exceed the bytes that are left.
    size_t ArrayHeader();
    size_t MapHeader();

    /// Reads the header of an array that must hold `count` items and returns how many more it holds.
    size_t ArrayOfAtLeast(size_t count) {
        const size_t actual = ArrayHeader();
        if (actual < count) throw WireError("An array is short of items");
        return actual - count;
    }

    /// Passes over whole items, however deeply they nest.
    void Skip(size_t count) {
        if (count != 0) SkipItems(count);
    }

    /// Peers read an absent gauge back as one at 0. What this program packs for itself reads it back absent, as it
    /// was, from the whole zeros that it goes as.
    void KeepAbsentGauges() { _keepsAbsentGauges = true; }
    bool KeepsAbsentGauges() const { return _keepsAbsentGauges; }

private:
    struct Number {
        uint64_t Bits;
        bool Negative;
    };

    Number ReadInteger();
    void SkipItems(size_t count);
    size_t ReadCount(uint8_t shortMarker, uint8_t marker16, size_t itemsEach, Item expected);
    size_t ExtensionSize();
    uint8_t Marker() const;
    const uint8_t* Take(size_t count);
    [[noreturn]] void FailExpecting(Item expected) const;

    template <class Real>
    Real ReadReal();
    template <class Word>
    Word WordAfterMarker();

    const uint8_t* _next;
    const uint8_t* _end;
    int _depth = 0;
    bool _keepsAbsentGauges = false;
};

} // namespace Tarvish::Network
