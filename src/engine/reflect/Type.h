// The run-time description of a type, over which each format is written once. TypeOf.h makes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace Tarvish {
class Object;
}

namespace Tarvish::Reflect {

struct EnumInfo;
struct Type;

/// Types name each other through functions, so that one may contain itself.
using TypeGetter = const Type& (*)();

enum class Kind : std::uint8_t {
    Bool,
    Integer,
    Float,
    Double,
    String,
    Enum,
    Record,    ///< Has FIELDS.
    Tuple,     ///< std::pair, std::tuple: fields without names.
    List,      ///< std::vector, std::array.
    Map,       ///< OrderedMap, std::map, std::unordered_map.
    Optional,  ///< std::optional, HeapOptional, std::shared_ptr.
    Reference, ///< Ref, Link.
    Custom,    ///< Anything else: a format needs a converter for it, found by the Type's address.
};

struct Field {
    std::string_view Name;
    /// What files call it: the name, unless it is Keyed.
    std::string_view Key;
    std::ptrdiff_t Offset;
    TypeGetter GetType;
    bool IsRequired = false;

    void* In(void* record) const { return static_cast<std::byte*>(record) + Offset; }
    const void* In(const void* record) const { return static_cast<const std::byte*>(record) + Offset; }
};

/// There is one for each type, so its address identifies it. Members that do not apply to the kind are null.
struct Type {
    Reflect::Kind Kind = Kind::Custom;
    /// As the compiler spells it, with namespaces.
    std::string_view Name;
    std::size_t Size = 0;
    std::shared_ptr<void> (*Create)() = nullptr;
    void (*Copy)(void* to, const void* from) = nullptr;
    /// Back to the default value.
    void (*Reset)(void* value) = nullptr;
    /// Set for a type with a static `FromText(std::string_view)`.
    void (*FromText)(void* value, std::string_view text) = nullptr;

    // Bool, Integer, Enum. An unsigned 64-bit value passes through with its bits unchanged.
    bool IsSigned = false;
    std::int64_t (*GetInteger)(const void* value) = nullptr;
    void (*SetInteger)(void* value, std::int64_t integer) = nullptr;
    /// Null for a plain enum.
    const EnumInfo& (*Enum)() = nullptr;

    // Record, Tuple
    std::span<const Field> (*Fields)() = nullptr;

    // List, Map, Optional. An optional counts as a list of at most one; an array keeps its length.
    TypeGetter Element = nullptr;
    std::size_t (*Count)(const void* container) = nullptr;

    // List, Optional
    void (*Resize)(void* container, std::size_t count) = nullptr;
    void* (*At)(const void* container, std::size_t index) = nullptr;
    /// Copies of a std::shared_ptr share their element.
    bool SharesElement = false;

    // Map
    TypeGetter Key = nullptr;
    /// The value under `key`, added if need be.
    void* (*Insert)(void* map, const void* key) = nullptr;
    void (*ForEach)(const void* map, const std::function<void(const void* key, void* value)>& visit) = nullptr;

    // Reference
    Object* (*GetTarget)(const void* reference) = nullptr;
    /// False, and unchanged, when the object is of another class.
    bool (*SetTarget)(void* reference, Object* target) = nullptr;
    bool IsRequired = false;
};

/// Defined in TypeOf.h. Declare it `extern template` to have a large description compiled just once.
template <class T>
const Type& TypeOf();

} // namespace Tarvish::Reflect
