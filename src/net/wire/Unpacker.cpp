/*
 * Decodes a MessagePack payload item by item as _next moves towards _end. Marker looks at an
 * item's first byte without moving; the readers here choose a branch by it and then advance
 * through Take, which checks that the bytes are there. A wrong kind or a shortage throws
 * WireError, possibly with an item half taken, so reading cannot resume after a throw.
 */
#include "net/wire/Unpacker.h"

#include "engine/base/Strings.h"

#include <array>
#include <bit>

namespace Tarvish::Network {
namespace {

[[noreturn]] void FailEndOfData() {
    throw WireError("The payload ends in the middle of a record");
}

} // namespace

uint8_t Unpacker::Marker() const {
    if (_next == _end) FailEndOfData();
    return *_next;
}

const uint8_t* Unpacker::Take(size_t count) {
    // Compares with the bytes left instead of advancing first, since a huge count would carry the
    // pointer past the end of the buffer.
    if (count > static_cast<size_t>(_end - _next)) FailEndOfData();
    _next += count;
    return _next - count;
}

// Reads a big-endian word whatever the byte order of the machine: after the marker, 01 02 gives
// 258. For a signed Word the last cast restores the sign, so a single ff becomes -1.
template <class Word>
Word Unpacker::WordAfterMarker() {
    const uint8_t* bytes = Take(1 + sizeof(Word)) + 1;
    uint64_t word = 0;
    for (size_t i = 0; i < sizeof(Word); ++i) word = word << 8 | bytes[i];
    return static_cast<Word>(word);
}

Unpacker::Item Unpacker::Peek() const {
    const uint8_t marker = Marker();
    const auto within = [marker](uint8_t first, uint8_t last) { return marker >= first && marker <= last; };
    if (marker <= 0x7f || marker >= 0xe0 || within(0xcc, 0xd3)) return Item::Integer;
    // The bin headers, 0xc4 to 0xc6, count as strings, as String() reads both.
    if (within(0xa0, 0xbf) || within(0xd9, 0xdb) || within(0xc4, 0xc6)) return Item::String;
    if (within(0x90, 0x9f) || within(0xdc, 0xdd)) return Item::Array;
    if (within(0x80, 0x8f) || within(0xde, 0xdf)) return Item::Map;
    if (within(0xc7, 0xc9) || within(0xd4, 0xd8)) return Item::Extension;
    if (within(0xc2, 0xc3)) return Item::Bool;
    if (marker == 0xc0) return Item::Nil;
    if (marker == 0xca) return Item::Float;
    if (marker == 0xcb) return Item::Double;
    // Only 0xc1 gets here, the one marker that MessagePack never uses.
    throw WireError("The payload is not MessagePack");
}

std::string_view Unpacker::NameOf(Item item) {
    // Indexed by Item, so the order must follow the enum.
    static constexpr std::array Names{"Nil",    "Boolean", "Integer", "Float",    "Double",
                                      "String", "Array",   "Map",     "Extension"};
    return Names[static_cast<size_t>(item)];
}

// Peeks again to name what came, so callers must not have taken the marker yet.
void Unpacker::FailExpecting(Item expected) const {
    throw WireError(Concat("Expected ", NameOf(expected), " but got ", NameOf(Peek())));
}

bool Unpacker::Bool() {
    if (Peek() != Item::Bool) FailExpecting(Item::Bool);
    return *Take(1) == 0xc3;
}

// Bits alone are ambiguous: -1 and the largest uint64_t have the same ones. Negative tells them
// apart for the range check in Integer.
Unpacker::Number Unpacker::ReadInteger() {
    const auto fromSigned = [](int64_t value) { return Number{static_cast<uint64_t>(value), value < 0}; };
    const uint8_t marker = Marker();
    // The marker is the value itself: 0x7f is 127, 0xe0 is -32 and 0xff is -1.
    if (marker <= 0x7f || marker >= 0xe0) return fromSigned(static_cast<int8_t>(*Take(1)));
    switch (marker) {
    case 0xcc: return {WordAfterMarker<uint8_t>(), false};
    case 0xcd: return {WordAfterMarker<uint16_t>(), false};
    case 0xce: return {WordAfterMarker<uint32_t>(), false};
    case 0xcf: return {WordAfterMarker<uint64_t>(), false};
    case 0xd0: return fromSigned(WordAfterMarker<int8_t>());
    case 0xd1: return fromSigned(WordAfterMarker<int16_t>());
    case 0xd2: return fromSigned(WordAfterMarker<int32_t>());
    case 0xd3: return fromSigned(WordAfterMarker<int64_t>());
    default: FailExpecting(Item::Integer);
    }
}

// Whatever is neither float nor double goes to ReadInteger, so whole numbers are accepted and
// other kinds are reported as a missing integer.
template <class Real>
Real Unpacker::ReadReal() {
    const uint8_t marker = Marker();
    if (marker == 0xca) return std::bit_cast<float>(WordAfterMarker<uint32_t>());
    if (marker == 0xcb) return static_cast<Real>(std::bit_cast<double>(WordAfterMarker<uint64_t>()));
    const Number number = ReadInteger();
    // Negative bits must pass through int64_t, or -1 would come out as about 1.8e19.
    return number.Negative ? static_cast<Real>(static_cast<int64_t>(number.Bits)) : static_cast<Real>(number.Bits);
}

float Unpacker::Float() {
    return ReadReal<float>();
}

double Unpacker::Double() {
    return ReadReal<double>();
}

std::string_view Unpacker::String() {
    const uint8_t marker = Marker();
    size_t size = 0;
    if ((marker & 0xe0) == 0xa0)
        size = *Take(1) & 0x1f;
    else if (marker == 0xd9 || marker == 0xc4)
        size = WordAfterMarker<uint8_t>();
    else if (marker == 0xda || marker == 0xc5)
        size = WordAfterMarker<uint16_t>();
    else if (marker == 0xdb || marker == 0xc6)
        size = WordAfterMarker<uint32_t>();
    else
        FailExpecting(Item::String);
    return {reinterpret_cast<const char*>(Take(size)), size};
}

// A short header carries its count in the low four bits, so 0x93 opens an array of 3. The marker
// for 32-bit counts must directly follow `marker16`.
size_t Unpacker::ReadCount(uint8_t shortMarker, uint8_t marker16, size_t itemsEach, Item expected) {
    const uint8_t marker = Marker();
    size_t count = 0;
    if ((marker & 0xf0) == shortMarker)
        count = *Take(1) & 0x0f;
    else if (marker == marker16)
        count = WordAfterMarker<uint16_t>();
    else if (marker == marker16 + 1)
        count = WordAfterMarker<uint32_t>();
    else
        FailExpecting(expected);

    // Every item takes at least one byte, so with 5 bytes left a map can hold at most 2 entries.
    // Dividing avoids the overflow that multiplying `count` could cause.
    if (count > static_cast<size_t>(_end - _next) / itemsEach) FailEndOfData();
    return count;
}

size_t Unpacker::ArrayHeader() {
    return ReadCount(0x90, 0xdc, 1, Item::Array);
}

size_t Unpacker::MapHeader() {
    return ReadCount(0x80, 0xde, 2, Item::Map);
}

size_t Unpacker::ExtensionSize() {
    switch (Marker()) {
    case 0xc7: return WordAfterMarker<uint8_t>();
    case 0xc8: return WordAfterMarker<uint16_t>();
    case 0xc9: return WordAfterMarker<uint32_t>();
    // Relies on the caller having peeked an extension: 0xd4 to 0xd8 then give 1, 2, 4, 8 and 16
    // bytes.
    default: return size_t{1} << (*Take(1) - 0xd4);
    }
}

// Adds a container's items to the count instead of recursing, so depth costs no stack. For [1, [2,
// 3]] the count goes from 1 to 2, 1, 2, 1 and 0.
void Unpacker::SkipItems(size_t count) {
    for (; count > 0; --count) {
        switch (Peek()) {
        case Item::Nil:
        case Item::Bool: Take(1); break;
        case Item::Integer:
        case Item::Float:
        case Item::Double: Double(); break;
        case Item::String: String(); break;
        case Item::Array: count += ArrayHeader(); break;
        case Item::Map: count += 2 * MapHeader(); break;
        // The size leaves out the extension's type byte, hence the 1.
        case Item::Extension: Take(ExtensionSize() + 1); break;
        }
    }
}

} // namespace Tarvish::Network
