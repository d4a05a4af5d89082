// How a C++ type travels: its reflected description, resolved once into a tree that the codecs walk without look-ups.
#pragma once

#include "net/wire/AnyOf.h"

namespace Tarvish::Network {

struct WireForm {
    enum class Shape : uint8_t {
        Bool,
        Int32,
        Int64,
        UInt8,
        UInt16,
        UInt32,
        UInt64,
        Float,
        Double,
        Enum,
        Flags,
        String,
        Text,
        Binary,
        Bits,
        Point,
        BytePoint,
        Position,
        Gauge,
        Any,
        Optional,
        List,
        Map,
        Fields, ///< An array of fixed length: a record, a pair, a vector or a Money.
    };

    struct Member {
        std::string_view Name;
        std::ptrdiff_t Offset;
        const WireForm* Form;

        void* In(void* owner) const { return static_cast<std::byte*>(owner) + Offset; }
        const void* In(const void* owner) const { return static_cast<const std::byte*>(owner) + Offset; }
    };

    /// The forms of all records are made at the first call; any thread may ask.
    static const WireForm& Of(const Messages::RecordType& record);

    Shape Kind = Shape::Bool;
    const Reflect::Type* Type = nullptr;
    /// Set when the Fields are those of a record.
    const Messages::RecordType* Record = nullptr;
    std::vector<Member> Members;
    const WireForm* Element = nullptr;
    const WireForm* Key = nullptr;
    /// An Enum keeps the values from Lowest to Highest; Flags keep the bits of Highest.
    int Lowest = 0;
    int Highest = 0;

    const Messages::AnyOfType& AsAnyOf() const { return static_cast<const Messages::AnyOfType&>(*Type); }
};

/// The value that a form describes.
template <class T>
T& ValueAt(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& ValueAt(const void* address) {
    return *static_cast<const T*>(address);
}

} // namespace Tarvish::Network
