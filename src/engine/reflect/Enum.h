// Enums that know their enumerators' names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a described `enum class` in a namespace: `ENUM(Weather, Clear, Rain = 4, Snow);`
#define ENUM(Name, ...) TARVISH_ENUM(inline, Name, int, false, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) TARVISH_ENUM(friend, Name, int, false, __VA_ARGS__)
/// The same with an underlying type other than int.
#define SIZED_ENUM(Name, Underlying, ...) TARVISH_ENUM(inline, Name, Underlying, false, __VA_ARGS__)
/// A set of bits, with the bitwise operators and HasFlag.
#define FLAGS_ENUM(Name, ...) TARVISH_FLAGS_ENUM(inline, Name, __VA_ARGS__)
#define NESTED_FLAGS_ENUM(Name, ...) TARVISH_FLAGS_ENUM(friend, Name, __VA_ARGS__)

#define TARVISH_FLAGS_ENUM(Linkage, Name, ...)                                                                         \
    TARVISH_ENUM(Linkage, Name, int, true, __VA_ARGS__);                                                               \
    [[maybe_unused]] Linkage constexpr void MarkAsFlags(Name) {}                                                       \
    static_assert(true)

// Read as a declaration of variables, the list of enumerators makes the compiler work out their values for us.
#define TARVISH_ENUM(Linkage, Name, Underlying, isFlags, ...)                                                          \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] Linkage auto DescribeEnum(std::same_as<Name> auto) -> const ::Tarvish::Reflect::EnumInfo& {       \
        static const ::Tarvish::Reflect::EnumInfo info(                                                                \
            #Name, #__VA_ARGS__, isFlags, [] { [[maybe_unused]] ::Tarvish::Reflect::CountedEnumerator __VA_ARGS__; }); \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace Tarvish {
namespace Reflect {

struct Enumerator {
    std::string_view Name;
    std::int64_t Value;
};

/// Adds itself to the EnumInfo that is being constructed.
class CountedEnumerator {
public:
    CountedEnumerator();
    CountedEnumerator(std::int64_t value);
    CountedEnumerator(const CountedEnumerator& alias) : CountedEnumerator(alias._value) {}
    operator std::int64_t() const { return _value; }

private:
    std::int64_t _value;
};

struct EnumInfo {
    EnumInfo(std::string_view name, std::string_view declaration, bool isFlags, void (*count)());

    /// Empty for a value without a name.
    std::string_view NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

    std::string_view Name;
    bool IsFlags;
    /// In order of declaration.
    std::vector<Enumerator> Enumerators;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value) { DescribeEnum(value); };

template <class T>
concept FlagsEnum = std::is_enum_v<T> && requires(T value) { MarkAsFlags(value); };

} // namespace Reflect

template <Reflect::DescribedEnum E>
std::string_view EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <Reflect::DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In order of declaration.
template <Reflect::DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& enumerator : DescribeEnum(E{}).Enumerators) values.push_back(static_cast<E>(enumerator.Value));
    return values;
}

/// Whether all bits of `flag` are set.
template <Reflect::FlagsEnum E>
constexpr bool HasFlag(E value, E flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

template <Reflect::FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <Reflect::FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <Reflect::FlagsEnum E>
constexpr E operator~(E value) {
    return static_cast<E>(~static_cast<int>(value));
}

template <Reflect::FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Reflect::FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

} // namespace Tarvish
