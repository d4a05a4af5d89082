// What makes a struct a record of the wire protocol. A record is a plain aggregate in a header of net/messages/:
//
//     struct JoinClan {
//         std::string ClanId;
//         RECORD(3655, ClanId)
//     };
//
// That one line gives it its MessagePack form, its log text and its JSON. The build compiles the descriptions of each
// header's records in a source of their own, so using a record costs a source file next to nothing.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/Type.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The type code, then the fields in wire order.
#define RECORD(code, ...)                                                                                              \
    static constexpr std::uint32_t TypeCode = code;                                                                    \
    NESTED_RECORD(__VA_ARGS__)

/// After the RECORD of a record that the local server sends. A visitor's client takes no other record from a host on
/// the local network, and the local server can send no other, so this mark is the one list of what a host may send.
#define SENT_BY_LOCAL_SERVER static constexpr bool IsSentByLocalServer = true;

/// For a record without a type code, which can travel only inside another.
#define NESTED_RECORD(...)                                                                                             \
    static const ::Tarvish::Messages::RecordType& CompiledType();                                                      \
    FIELDS(__VA_ARGS__)

namespace Tarvish::Messages {

/// Travels as bytes, the first flag in the highest bit. Only whole bytes can be sent.
using BitArray = std::deque<bool>;

struct RecordType : Reflect::Type {
    std::string_view RecordName;
    /// 0 for none.
    std::uint32_t Code = 0;
    /// Marked SENT_BY_LOCAL_SERVER.
    bool IsSentByLocalServer = false;
};

template <class T>
concept Record = requires {
    { T::CompiledType() } -> std::same_as<const RecordType&>;
};

/// A record that can be the payload of a frame.
template <class T>
concept TopLevelRecord = Record<T> && requires { T::TypeCode; };

/// A record that a local server sends, and so one that a visitor takes from a host.
template <class T>
concept LocalServerRecord = TopLevelRecord<T> && requires { requires T::IsSentByLocalServer; };

/// Refers to a record of any type.
class RecordView {
public:
    template <Record T>
    RecordView(const T& record) : RecordView(T::CompiledType(), &record) {}
    RecordView(const RecordType& type, const void* record) : _type(&type), _record(record) {}

    const RecordType& Type() const { return *_type; }
    const void* Data() const { return _record; }

    /// Null for a record of another type.
    template <Record T>
    const T* As() const {
        return _type == &T::CompiledType() ? static_cast<const T*>(_record) : nullptr;
    }

private:
    const RecordType* _type;
    const void* _record;
};

/// One line for logs, as "<JoinClan ClanId=7>". Tokens are masked, and lists and maps only counted.
std::string ToString(RecordView record);

/// Every record of the protocol, by name.
std::span<const RecordType* const> AllRecords();
const RecordType* FindRecord(std::string_view name);
const RecordType* FindRecord(std::uint32_t typeCode);

} // namespace Tarvish::Messages
