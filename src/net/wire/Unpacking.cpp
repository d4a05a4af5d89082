// The reading half of MessagePacking.
#include "core/maths/WorldPosition.h"
#include "core/values/Gauge.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/GettextReader.h"
#include "net/wire/MessagePacking.h"
#include "net/wire/WireForm.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Network::MessagePacking {
namespace {

using Shape = WireForm::Shape;

// Stored for a number outside an enum's range, so that a value unknown here does not fail the
// whole record.
constexpr int InvalidEnumValue = -1;

void Read(Unpacker& unpacker, const WireForm& form, void* value);

/// Nil is no failure where a string is expected.
std::string_view ReadString(Unpacker& unpacker) {
    // The empty view for nil looks the same to callers as an empty string.
    return unpacker.TryNil() ? std::string_view() : unpacker.String();
}

// Coordinate sets the accepted range: with uint8_t a 256 throws instead of wrapping to 0.
template <class Coordinate>
Point2 ReadPoint(Unpacker& unpacker) {
    const size_t surplus = unpacker.ArrayOfAtLeast(2);
    // Braces evaluate from left to right, which keeps the coordinates in wire order; function
    // arguments would not promise that. The position and the gauge nodes below rely on it too.
    const Point2 point{unpacker.Integer<Coordinate>(), unpacker.Integer<Coordinate>()};
    unpacker.Skip(surplus);
    return point;
}

WorldPosition ReadPosition(Unpacker& unpacker) {
    const size_t surplus = unpacker.ArrayOfAtLeast(2);
    const WorldPosition position{unpacker.Float(), unpacker.Float()};
    unpacker.Skip(surplus);
    return position;
}

// Reads the maximum, the minimum and then the nodes as pairs of time and value. Either bound may
// itself be a gauge, so Nesting limits the recursion.
Gauge ReadGauge(Unpacker& unpacker) {
    const Unpacker::Nesting nesting(unpacker);
    const auto readBound = [&] {
        return unpacker.Peek() == Unpacker::Item::Array ? Gauge::Bound(ReadGauge(unpacker)) : unpacker.Float();
    };

    const size_t surplus = unpacker.ArrayOfAtLeast(3);
    // A gauge's own bounds are floats.
    bool wholeZeros = unpacker.Peek() == Unpacker::Item::Integer;
    auto max = readBound();
    // Peeked before the bound is read, because afterwards an integer 0 and a float 0 look alike.
    wholeZeros = wholeZeros && unpacker.Peek() == Unpacker::Item::Integer;
    auto min = readBound();
    std::vector<GaugeNode> nodes;
    for (size_t left = unpacker.ArrayHeader(); left > 0; --left) {
        const size_t nodeSurplus = unpacker.ArrayOfAtLeast(2);
        nodes.push_back({unpacker.Double(), unpacker.Float()});
        unpacker.Skip(nodeSurplus);
    }
    unpacker.Skip(surplus);
    // With the flag set, [0, 0, []] in integers comes back as an absent gauge, while the same in
    // floats stays a gauge at 0.
    if (unpacker.KeepsAbsentGauges() && wholeZeros && nodes.empty() && max.Fixed == 0 && min.Fixed == 0) return {};
    return {std::move(max), std::move(min), std::move(nodes)};
}

void ReadBits(Unpacker& unpacker, Messages::BitArray& bits) {
    for (const uint8_t byte : AsBytes(ReadString(unpacker))) {
        // The highest bit comes first: 0xa0 appends true, false, true and five times false.
        for (int mask = 0x80; mask != 0; mask >>= 1) bits.push_back((byte & mask) != 0);
    }
}

/// `items` is what is left of the array whose header has been read.
void ReadFields(Unpacker& unpacker, const WireForm& form, void* value, size_t items) {
    // Missing fields fail the record, extra ones are skipped: 5 items for 3 members means three
    // reads and a skip of 2.
    if (items < form.Members.size()) throw WireError("A record is short of fields");
    // Where a record can lead back to its own type, the peer would otherwise decide how deep this
    // recursion goes.
    const Unpacker::Nesting nesting(unpacker);
    for (const auto& member : form.Members) Read(unpacker, *member.Form, member.In(value));
    unpacker.Skip(items - form.Members.size());
}

// The wire form is one array with the type code first and the fields after it. Nil and an empty
// array both mean no record.
Messages::AnyRecord ReadAny(Unpacker& unpacker, const Messages::AnyOfType& choices) {
    const size_t items = unpacker.TryNil() ? 0 : unpacker.ArrayHeader();
    if (items == 0) return {};

    const auto* type = choices.Choose(unpacker.Integer<uint32_t>());
    if (!type) {
        // An unknown code gives an empty holder, but its fields must still be passed over so that
        // the cursor stands at the next item. The code itself is already taken, hence one less.
        unpacker.Skip(items - 1);
        return {};
    }
    auto record = type->Create();
    ReadFields(unpacker, WireForm::Of(*type), record.get(), items - 1);
    return {*type, std::move(record)};
}

void ReadOptional(Unpacker& unpacker, const WireForm& form, void* optional) {
    // Nil leaves the optional untouched, so it must be empty beforehand.
    if (unpacker.TryNil()) return;
    form.Type->Resize(optional, 1);
    Read(unpacker, *form.Element, form.Type->At(optional, 0));
}

/// The list grows with the elements that really come, so that a peer's count cannot size an allocation.
void ReadList(Unpacker& unpacker, const WireForm& form, void* list) {
    constexpr size_t FirstBatch = 16;
    const size_t count = unpacker.ArrayHeader();
    for (size_t i = 0, size = 0; i < count; ++i) {
        // For 100 elements the size goes 16, 32, 64, 100, so it ends exactly at `count`. At is
        // asked afresh for each element, as a resize may move them.
        if (i == size) form.Type->Resize(list, size = std::min(count, std::max(FirstBatch, 2 * size)));
        Read(unpacker, *form.Element, form.Type->At(list, i));
    }
}

void ReadMap(Unpacker& unpacker, const WireForm& form, void* map) {
    const size_t count = unpacker.MapHeader();
    // One key object serves all entries and is read anew for each.
    const auto key = count > 0 ? form.Key->Type->Create() : nullptr;
    bool hasNanKey = false; // which equals no other, not even a second one
    for (size_t i = 0; i < count; ++i) {
        // Refused here because ReadString would turn a nil key into an empty one.
        if (unpacker.TryNil()) throw WireError("A map has a nil key");
        Read(unpacker, *form.Key, key.get());
        const bool isNan = form.Key->Kind == Shape::Float && std::isnan(ValueAt<float>(key.get()));

        void* value = form.Type->Insert(map, key.get());
        // A new key raises the count from i to i + 1; a count still at i means the key was there
        // already. This needs a map that starts empty. NaN keys do raise the count, so the
        // exchange lets the first through and stops the second. Checking before the element is
        // read keeps the earlier entry's value from being overwritten.
        if (form.Type->Count(map) == i || (isNan && std::exchange(hasNanKey, true)))
            throw WireError("A map has a key twice");
        Read(unpacker, *form.Element, value);
    }
}

// T is deduced from the argument and must be exactly the field's type, since the address is taken
// as a T.
template <class T>
void Store(void* address, T value) {
    ValueAt<T>(address) = std::move(value);
}

void Read(Unpacker& unpacker, const WireForm& form, void* value) {
    switch (form.Kind) {
    case Shape::Bool: return Store(value, unpacker.Bool());
    case Shape::Int32: return Store(value, unpacker.Integer<int32_t>());
    case Shape::Int64: return Store(value, unpacker.Integer<int64_t>());
    case Shape::UInt8: return Store(value, unpacker.Integer<uint8_t>());
    case Shape::UInt16: return Store(value, unpacker.Integer<uint16_t>());
    case Shape::UInt32: return Store(value, unpacker.Integer<uint32_t>());
    case Shape::UInt64: return Store(value, unpacker.Integer<uint64_t>());
    case Shape::Float: return Store(value, unpacker.Float());
    case Shape::Double: return Store(value, unpacker.Double());
    case Shape::Enum: {
        const int number = unpacker.Integer<int32_t>();
        // Numbers that fit an int32_t but lie outside the range become -1; larger ones have
        // already thrown.
        return form.Type->SetInteger(value,
                                     number >= form.Lowest && number <= form.Highest ? number : InvalidEnumValue);
    }
    // For flags Highest serves as a mask, and unknown bits are dropped: with 7, a 12 becomes 4.
    case Shape::Flags: return form.Type->SetInteger(value, unpacker.Integer<int32_t>() & form.Highest);
    // Assigned directly, as Store would deduce a string_view and treat the field as one.
    case Shape::String: ValueAt<std::string>(value) = ReadString(unpacker); return;
    case Shape::Text: return Store(value, UnpackGettext(unpacker));
    case Shape::Binary: return Store(value, ToBytes(ReadString(unpacker)));
    case Shape::Bits: return ReadBits(unpacker, ValueAt<Messages::BitArray>(value));
    case Shape::Point: return Store(value, ReadPoint<uint16_t>(unpacker));
    // T is named because ReadPoint returns a Point2, which has to be converted to the field's type
    // first.
    case Shape::BytePoint: return Store<Messages::BytePoint2>(value, ReadPoint<uint8_t>(unpacker));
    case Shape::Position: return Store(value, ReadPosition(unpacker));
    case Shape::Gauge: return Store(value, ReadGauge(unpacker));
    case Shape::Any: return Store(value, ReadAny(unpacker, form.AsAnyOf()));
    case Shape::Optional: return ReadOptional(unpacker, form, value);
    case Shape::List: return ReadList(unpacker, form, value);
    case Shape::Map: return ReadMap(unpacker, form, value);
    case Shape::Fields: return ReadFields(unpacker, form, value, unpacker.ArrayHeader());
    }
}

} // namespace

// Expects a freshly created object of `type`, since old optionals and bits are not cleared. A
// throw leaves it partly filled.
void Unpack(Unpacker& unpacker, const Messages::RecordType& type, void* record) {
    ReadFields(unpacker, WireForm::Of(type), record, unpacker.ArrayHeader());
}

} // namespace Tarvish::Network::MessagePacking
