// Derives the run-time description of a type from its declaration.
#pragma once

#include "engine/base/HeapOptional.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/Type.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Tarvish::Reflect {

/// Gathers what an object's DescribeFields lists.
class FieldCollector {
public:
    explicit FieldCollector(const void* object) : _object(object) {}

    /// `names` is the text of the list of members.
    template <class... Members>
    void Add(std::string_view names, Members&&... members) {
        (AddMember(names, members), ...);
    }

    template <class... Members>
    void AddInSnakeCase(std::string_view names, Members&&... members) {
        _snakeCase = true;
        Add(names, members...);
        _snakeCase = false;
    }

    std::vector<Field> Fields;

private:
    // Each call uses up one name from the shared text, and the fold in Add runs left to right, so
    // the third name meets the third member.
    template <class T>
    void AddMember(std::string_view& names, T& member) {
        Append(names, {}, &member, &TypeOf<T>);
    }
    // Overload resolution prefers this more specialised form for a KeyedField, so the offset and
    // type are those of the wrapped member, not of the wrapper. An empty key falls back to the
    // name in Append.
    template <class T>
    void AddMember(std::string_view& names, KeyedField<T>& keyed) {
        Append(names, keyed.Key, &keyed.Member, &TypeOf<T>);
        Fields.back().IsRequired = keyed.IsRequired;
    }
    void Append(std::string_view& names, std::string_view key, const void* member, TypeGetter type);

    const void* _object;
    bool _snakeCase = false;
};

template <class T>
concept Record = requires(T record, FieldCollector fields) { record.DescribeFields(fields); };

namespace Detail {

// True when a type is made from the given template. It fits templates that take types alone;
// std::array also takes a length, hence IsArray.
template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool Is<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool IsArray = false;
template <class T, std::size_t Length>
inline constexpr bool IsArray<std::array<T, Length>> = true;

// Cuts out what stands between "T = " and the final bracket: a signature ending in [T = int] gives
// int.
template <class T>
constexpr std::string_view NameOf() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

// Casts constness away too, so one accessor serves readers and writers. Nothing checks the type:
// the caller must pass a pointer to a real T.
template <class T>
T& As(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
std::span<const Field> FieldsOf() {
    // Never taken down: a program that ends through exit() may still be writing a record with them, and a type first
    // described late would otherwise go before what was made earlier and writes it.
    static const std::vector<Field>& fields = *new std::vector<Field>([] {
        // Offsets measured on one default-made sample hold for other objects of the type, so T
        // must be default constructible.
        T sample{};
        FieldCollector collector(&sample);
        // A tuple's empty list of names gives its fields empty names and keys, so they are told
        // apart by position.
        if constexpr (Record<T>)
            sample.DescribeFields(collector);
        else
            std::apply([&](auto&... members) { collector.Add("", members...); }, sample);
        return std::move(collector.Fields);
    }());
    return fields;
}

template <class T>
constexpr void DescribeInteger(Type& type) {
    if constexpr (std::is_enum_v<T>) {
        type.Kind = Kind::Enum;
        type.IsSigned = std::is_signed_v<std::underlying_type_t<T>>;
        if constexpr (DescribedEnum<T>) type.Enum = []() -> const EnumInfo& { return DescribeEnum(T{}); };
    } else {
        type.Kind = std::same_as<T, bool> ? Kind::Bool : Kind::Integer;
        type.IsSigned = std::is_signed_v<T>;
    }
    type.GetInteger = [](const void* value) { return static_cast<std::int64_t>(As<T>(value)); };
    // Narrows without a check: 300 stored in an unsigned 8-bit integer becomes 44, and 2 stored in
    // a bool becomes true. A caller that cares about range must test it first.
    type.SetInteger = [](void* value, std::int64_t integer) { As<T>(value) = static_cast<T>(integer); };
}

template <class T>
constexpr void DescribeList(Type& type) {
    static_assert(!std::same_as<T, std::vector<bool>>, "its elements have no address: use std::deque<bool>");
    type.Kind = Kind::List;
    type.Element = &TypeOf<typename T::value_type>;
    type.Count = [](const void* list) { return As<T>(list).size(); };
    // The index must be below Count. Growing a vector may move its elements, so a pointer from
    // here is not to be kept across Resize.
    type.At = [](const void* list, std::size_t index) -> void* { return &As<T>(list)[index]; };
    // Does nothing to a std::array, so a caller must ask Count afterwards for the length it really
    // has.
    type.Resize = [](void* list, std::size_t count) {
        if constexpr (!IsArray<T>) As<T>(list).resize(count);
    };
}

template <class T>
constexpr void DescribeOptional(Type& type) {
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;
    type.Kind = Kind::Optional;
    type.SharesElement = Is<T, std::shared_ptr>;
    type.Element = &TypeOf<Element>;
    // Asks whether there is a value, not what it is: an optional bool holding false counts as 1.
    type.Count = [](const void* optional) -> std::size_t { return As<T>(optional) ? 1 : 0; };
    // Must not be called while Count is 0, as there is nothing to point at; the index is ignored.
    type.At = [](const void* optional, std::size_t) -> void* { return const_cast<Element*>(&*As<T>(optional)); };
    type.Resize = [](void* value, std::size_t count) {
        T& optional = As<T>(value);
        if (count == 0) return optional.reset();
        // A value already there is kept, as a vector keeps its elements when it grows; any count
        // above 0 means one.
        if (optional) return;
        if constexpr (Is<T, std::shared_ptr>)
            optional = std::make_shared<Element>();
        else
            optional = Element{};
    };
}

template <class T>
constexpr void DescribeMap(Type& type) {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;
    type.Kind = Kind::Map;
    type.Key = &TypeOf<Key>;
    type.Element = &TypeOf<Value>;
    type.Count = [](const void* map) { return As<T>(map).size(); };
    // A missing key gets a default value first, and a known key gives the value already there, so
    // inserting twice yields the same entry.
    type.Insert = [](void* map, const void* key) -> void* { return &As<T>(map)[As<const Key>(key)]; };
    type.ForEach = [](const void* map, const std::function<void(const void*, void*)>& visit) {
        for (const auto& entry : As<T>(map)) visit(&entry.first, const_cast<Value*>(&entry.second));
    };
}

template <class T>
constexpr void DescribeReference(Type& type) {
    using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
    type.Kind = Kind::Reference;
    type.IsRequired = Is<T, Link>;
    type.GetTarget = [](const void* reference) -> Object* { return As<T>(reference).Get(); };
    type.SetTarget = [](void* reference, auto* object) {
        auto* target = dynamic_cast<Target*>(object);
        // A null object clears the reference and counts as success; an object of the wrong class
        // casts to null and changes nothing.
        if (target || !object) As<T>(reference) = target;
        return target || !object;
    };
}

/// A shared pointer to anything but plain data stands for an asset, which only a converter can load.
template <class T>
concept SharedData = Is<T, std::shared_ptr> && std::is_default_constructible_v<typename T::element_type> &&
                     std::is_copy_constructible_v<typename T::element_type>;

template <class T>
constexpr Type Describe() {
    Type type{.Name = NameOf<T>(), .Size = sizeof(T)};
    // Through void*, so that all types share one kind of control block.
    type.Create = [] {
        // The deleter must cast back to T, as deleting through void* would not run the destructor.
        return std::shared_ptr<void>(static_cast<void*>(new T{}), +[](void* value) { delete static_cast<T*>(value); });
    };
    type.Copy = [](void* to, const void* from) { As<T>(to) = As<const T>(from); };
    type.Reset = [](void* value) { As<T>(value) = T{}; };
    if constexpr (requires { T::FromText(std::string_view()); })
        type.FromText = [](void* value, std::string_view text) { As<T>(value) = T::FromText(text); };

    // The first fitting branch wins, so a class with DescribeFields is a record even if it also
    // has a mapped_type. A type that fits none, such as a shared_ptr that is not SharedData, stays
    // Custom.
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        DescribeInteger<T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        type.Kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
    } else if constexpr (std::same_as<T, std::string>) {
        type.Kind = Kind::String;
    } else if constexpr (Record<T> || Is<T, std::pair> || Is<T, std::tuple>) {
        type.Kind = Record<T> ? Kind::Record : Kind::Tuple;
        type.Fields = &FieldsOf<T>;
    } else if constexpr (Is<T, std::vector> || Is<T, std::deque> || IsArray<T>) {
        DescribeList<T>(type);
    } else if constexpr (Is<T, std::optional> || Is<T, HeapOptional> || SharedData<T>) {
        DescribeOptional<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeMap<T>(type);
    } else if constexpr (Is<T, Ref> || Is<T, Link>) {
        DescribeReference<T>(type);
    }
    return type;
}

} // namespace Detail

template <class T>
const Type& TypeOf() {
    // A type may bring a description that was compiled elsewhere, once for the whole program.
    if constexpr (requires { T::CompiledType(); }) {
        return T::CompiledType();
    } else {
        // One static object per type gives the fixed address that identifies it. Describe takes
        // the addresses of other TypeOf functions without calling them, so a type that contains
        // itself does not recurse.
        static constexpr Type type = Detail::Describe<T>();
        return type;
    }
}

extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<double>();
extern template const Type& TypeOf<std::string>();
extern template const Type& TypeOf<std::vector<std::string>>();

} // namespace Tarvish::Reflect
