// The one place where the records' descriptions are compiled. The build lists what net/messages/ declares.
#include "engine/reflect/TypeOf.h"
#include "net/wire/AnyOf.h"

#include <RecordList.h>

namespace Tarvish::Messages {
namespace {

template <class T>
constexpr RecordType DescribeRecord(std::string_view name) {
    RecordType type{Reflect::Detail::Describe<T>(), name};
    if constexpr (TopLevelRecord<T>) type.Code = T::TypeCode;
    return type;
}

template <class Field>
const bool isKnownToJson = Field::CompiledType().RegisterJson();

} // namespace

template <class... Choices>
const AnyOfType& AnyOf<Choices...>::CompiledType() {
    static_cast<void>(&isKnownToJson<AnyOf>); // instantiates it, so that it registers at start-up
    static const AnyOfType type{Reflect::Detail::Describe<AnyOf>(), {&Choices::CompiledType()...}};
    return type;
}

#define DESCRIBE(Name)                                                                                                 \
    const RecordType& Name::CompiledType() {                                                                           \
        static constexpr RecordType type = DescribeRecord<Name>(#Name);                                                \
        return type;                                                                                                   \
    }
FOR_EACH_RECORD(DESCRIBE)

std::span<const RecordType* const> AllRecords() {
#define ADDRESS(Name) &Name::CompiledType(),
    static const RecordType* const all[] = {FOR_EACH_RECORD(ADDRESS)};
    return all;
}

} // namespace Tarvish::Messages
