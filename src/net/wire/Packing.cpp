// The writing half of MessagePacking.
#include "core/maths/WorldPosition.h"
#include "core/values/Gauge.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/MessagePacking.h"
#include "net/wire/WireForm.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Network::MessagePacking {
namespace {

using Shape = WireForm::Shape;

// Declared early because the list, map and field writers call it for their contents while it
// dispatches to them.
void Write(Packer& packer, const WireForm& form, const void* value);

// Each number takes its shortest unsigned form, so the length varies: (5, 300) becomes 92 05 cd 01
// 2c.
void WritePair(Packer& packer, uint32_t x, uint32_t y) {
    packer.ArrayHeader(2);
    packer.Unsigned(x);
    packer.Unsigned(y);
}

template <class Coordinate>
void WritePoint(Packer& packer, Point2 point) {
    // The cast keeps only the low bits, which would turn 65536 into 0 for uint16_t; WriteTile
    // therefore checks the range before it calls this.
    WritePair(packer, static_cast<Coordinate>(point.x), static_cast<Coordinate>(point.y));
}

/// Tiles travel unsigned: a coordinate that does not fit would arrive as another tile, so it is not sent at all.
void WriteTile(Packer& packer, Point2 tile) {
    constexpr int Largest = std::numeric_limits<uint16_t>::max();
    if (tile.x < 0 || tile.y < 0 || tile.x > Largest || tile.y > Largest)
        throw WireError(Concat("A tile ", tile.ToString(), " lies outside 0..", std::to_string(Largest)));
    WritePoint<uint16_t>(packer, tile);
}

/// Halves go to the even neighbour; a negative result keeps its 32-bit pattern.
uint32_t RoundCoordinate(float value) {
    // Must come before the clamp, which lets NaN through to llrint, where the result is
    // unspecified.
    if (std::isnan(value)) return 0;
    // Clamps as double because a float cannot hold UINT32_MAX exactly. 2.5 gives 2, 3.5 gives 4,
    // and -1 gives 0xffffffff.
    return static_cast<uint32_t>(std::llrint(std::clamp<double>(value, INT32_MIN, UINT32_MAX)));
}

// Writes three items by position: the maximum, the minimum, then the list of nodes. A bound that
// changes is a gauge itself and is written by recursion in the place of its number.
void WriteGauge(Packer& packer, const Gauge& gauge) {
    packer.ArrayHeader(3);
    for (const Gauge::Bound* bound : {&gauge.MaxBound(), &gauge.MinBound()}) {
        // A gauge that is none still fills both bound slots, with the integer 0 instead of a
        // float, so the array keeps its three items.
        if (gauge.IsNone())
            packer.Signed(0);
        else if (bound->Changing)
            WriteGauge(packer, *bound->Changing);
        else
            packer.Float(bound->Fixed);
    }
    packer.ArrayHeader(gauge.Determination().size());
    for (const GaugeNode& node : gauge.Determination()) {
        // A node is a pair of its time as a double and its value as a float.
        packer.ArrayHeader(2);
        packer.Double(node.Time);
        packer.Float(node.Value);
    }
}

void WriteBits(Packer& packer, const Messages::BitArray& bits) {
    // Only the byte length travels, so a partly filled last byte would lose the exact number of
    // bits.
    if (bits.size() % 8 != 0) throw WireError("A bit set must fill whole bytes");
    Bytes bytes(bits.size() / 8);
    for (size_t i = 0; i < bits.size(); ++i) {
        // The first bit goes to the highest position of its byte: of 16 bits, setting 0 and 9
        // gives 80 40.
        if (bits[i]) bytes[i / 8] |= 0x80 >> i % 8;
    }
    packer.Binary(bytes);
}

void WriteList(Packer& packer, const WireForm& form, const void* list) {
    const size_t count = form.Type->Count(list);
    packer.ArrayHeader(count);
    for (size_t i = 0; i < count; ++i) Write(packer, *form.Element, form.Type->At(list, i));
}

void WriteMap(Packer& packer, const WireForm& form, const void* map) {
    packer.MapHeader(form.Type->Count(map));
    // The header counts pairs, and each key must be followed directly by its value.
    form.Type->ForEach(map, [&](const void* key, void* value) {
        Write(packer, *form.Key, key);
        Write(packer, *form.Element, value);
    });
}

// Fields carry no names, so their order in the form is what gives them meaning. A nonzero type
// code becomes an extra first item: two fields with a code make an array of three.
void WriteFields(Packer& packer, const WireForm& form, const void* value, uint32_t typeCode) {
    packer.ArrayHeader(form.Members.size() + (typeCode != 0));
    if (typeCode != 0) packer.Unsigned(typeCode);
    for (const auto& member : form.Members) Write(packer, *member.Form, member.In(value));
}

/// An entry travels as {id: nil}, or with arguments as {id: {"0": first, ...}}, an argument that is an entry itself as
/// one of those.
void WriteEntry(Packer& packer, const std::string& messageId,
                const std::vector<Messages::LocalizedText::Argument>& arguments) {
    packer.MapHeader(1);
    packer.String(messageId);
    if (arguments.empty()) return packer.Nil();
    packer.MapHeader(arguments.size());
    for (size_t index = 0; index < arguments.size(); ++index) {
        const auto& argument = arguments[index];
        // The key is the index as decimal text, because Fill in GettextReader.cpp compares the
        // names with std::to_string in order before it treats them as placeholders.
        packer.String(std::to_string(index));
        if (!argument.MessageId.empty()) {
            // An Argument keeps just the id of a nested entry, so this recursion ends at once with
            // {id: nil}.
            WriteEntry(packer, argument.MessageId, {});
        } else if (const auto* number = std::get_if<int64_t>(&argument.Value)) {
            packer.Signed(*number);
        } else {
            packer.String(std::get<std::string>(argument.Value));
        }
    }
}

void WriteText(Packer& packer, const Messages::LocalizedText& text) {
    if (text.IsNone()) return packer.Nil();
    // A finished text travels as it is; one set to an empty string arrives as an empty string and
    // not as nil.
    if (text.MessageId().empty()) return packer.String(text);
    WriteEntry(packer, text.MessageId(), text.Arguments());
}

// Dispatches on the shape of the form, which must match the type behind the pointer, since the
// value is read through an untyped address. Signedness picks the integer family: 200 is d1 00 c8
// from an Int32 but cc c8 from a UInt8.
void Write(Packer& packer, const WireForm& form, const void* value) {
    switch (form.Kind) {
    case Shape::Bool: return packer.Bool(ValueAt<bool>(value));
    case Shape::Enum:
    case Shape::Flags:
    case Shape::Int32: return packer.Signed(ValueAt<int32_t>(value));
    case Shape::Int64: return packer.Signed(ValueAt<int64_t>(value));
    case Shape::UInt8: return packer.Unsigned(ValueAt<uint8_t>(value));
    case Shape::UInt16: return packer.Unsigned(ValueAt<uint16_t>(value));
    case Shape::UInt32: return packer.Unsigned(ValueAt<uint32_t>(value));
    case Shape::UInt64: return packer.Unsigned(ValueAt<uint64_t>(value));
    case Shape::Float: return packer.Float(ValueAt<float>(value));
    case Shape::Double: return packer.Double(ValueAt<double>(value));
    case Shape::String: return packer.String(ValueAt<std::string>(value));
    case Shape::Text: return WriteText(packer, ValueAt<Messages::LocalizedText>(value));
    case Shape::Binary: return packer.Binary(ValueAt<Bytes>(value));
    case Shape::Bits: return WriteBits(packer, ValueAt<Messages::BitArray>(value));
    case Shape::Point: return WriteTile(packer, ValueAt<Point2>(value));
    case Shape::BytePoint: return WritePoint<uint8_t>(packer, ValueAt<Messages::BytePoint2>(value));
    case Shape::Position: {
        const auto& position = ValueAt<WorldPosition>(value);
        return WritePair(packer, RoundCoordinate(position.x), RoundCoordinate(position.y));
    }
    case Shape::Gauge: return WriteGauge(packer, ValueAt<Gauge>(value));
    case Shape::Any: {
        const auto& held = ValueAt<Messages::AnyRecord>(value);
        // The hint puts the type code in front of the fields, which tells the reader which of the
        // choices follows.
        return held ? Pack(packer, held.View(), true) : packer.Nil();
    }
    case Shape::Optional:
        return form.Type->Count(value) ? Write(packer, *form.Element, form.Type->At(value, 0)) : packer.Nil();
    case Shape::List: return WriteList(packer, form, value);
    case Shape::Map: return WriteMap(packer, form, value);
    // A nested record is written without a type code, since the field that holds it already fixes
    // its type.
    case Shape::Fields: return WriteFields(packer, form, value, 0);
    }
}

} // namespace

void Pack(Packer& packer, Messages::RecordView record, bool hint) {
    // A record whose code is 0 gets no code even with the hint, because WriteFields takes 0 as
    // none.
    WriteFields(packer, WireForm::Of(record.Type()), record.Data(), hint ? record.Type().Code : 0);
}

bool TryPack(Packer& packer, Messages::RecordView record) {
    // Refused before a byte is written, as the payload itself is packed without the code.
    if (record.Type().Code == 0) {
        Log::Error("Cannot pack " + ToString(record));
        return false;
    }
    try {
        Pack(packer, record);
        return true;
    } catch (const WireError& error) {
        // Items packed before the error stay in the packer, so after false the caller must not
        // send what Written gives.
        Log::Exception(error);
        return false;
    }
}

} // namespace Tarvish::Network::MessagePacking
