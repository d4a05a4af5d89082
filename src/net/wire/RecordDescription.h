// What the build's generated sources need to compile the descriptions of the records that one header of
// net/messages/ declares. Nothing else includes it: a description is compiled once, beside its own records.
#pragma once

#include "engine/reflect/TypeOf.h"
#include "net/wire/AnyOf.h"

#include <span>
#include <string_view>

namespace Tarvish::Messages {

template <class T>
constexpr RecordType DescribeRecord(std::string_view name) {
    RecordType type{Reflect::Detail::Describe<T>(), name};
    if constexpr (TopLevelRecord<T>) type.Code = T::TypeCode;
    if constexpr (LocalServerRecord<T>) type.IsSentByLocalServer = true;
    return type;
}

/// One per choice in the whole program, however many sources describe a record that holds it.
template <class Field>
inline const bool isKnownToJson = Field::CompiledType().RegisterJson();

template <class... Choices>
const AnyOfType& AnyOf<Choices...>::CompiledType() {
    static_cast<void>(&isKnownToJson<AnyOf>); // instantiates it, so that it registers at start-up
    static const AnyOfType type{Reflect::Detail::Describe<AnyOf>(), {&Choices::CompiledType()...}};
    return type;
}

} // namespace Tarvish::Messages

#define DESCRIBE_RECORD(Name)                                                                                          \
    const RecordType& Name::CompiledType() {                                                                           \
        static constexpr RecordType type = DescribeRecord<Name>(#Name);                                                \
        return type;                                                                                                   \
    }
