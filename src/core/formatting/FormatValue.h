// A loosely typed argument of a composite format: nothing, a boolean, a number, a text, a date, a list or named values.
#pragma once

#include "core/enums/Enums.h"
#include "core/time/DateTime.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvish {

struct Culture;

class FormatValue {
public:
    using List = std::vector<FormatValue>;
    using Dictionary = std::vector<std::pair<std::string, FormatValue>>;

    FormatValue();
    explicit FormatValue(List items);
    explicit FormatValue(Dictionary members);
    FormatValue(const FormatValue&);
    FormatValue(FormatValue&&) noexcept;
    FormatValue& operator=(FormatValue) noexcept;
    ~FormatValue();

    /// Also takes enums (by name), anything with a `ToString`, optionals, ranges and maps from text.
    template <class T>
        requires(!std::same_as<T, FormatValue>)
    FormatValue(const T& value) : FormatValue() {
        Assign(value);
    }

    /// A described record as named values, under the names that its fields have in code.
    template <class T>
    static FormatValue OfRecord(const T& record) {
        return Of(Reflect::TypeOf<T>(), &record);
    }
    static FormatValue Of(const Reflect::Type& type, const void* value);

    bool IsNull() const { return _value.index() == 0; }
    bool IsNumber() const;
    /// Null for a value of another kind.
    const List* AsList() const { return std::get_if<List>(&_value); }
    /// A named value, or a list's item by its index; null when there is none.
    const FormatValue* Find(std::string_view name) const;

    /// The number that it holds or spells, a boolean as 1 or 0, anything else as 0.
    double ToDouble() const;

    /// In the invariant culture.
    std::string ToString() const;
    /// Numbers and dates follow the format, and throw `std::invalid_argument` for one that does not suit them.
    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    template <class T>
    void Assign(const T& value) {
        if constexpr (std::same_as<T, char>) {
            SetText({&value, 1});
        } else if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, DateTime>) {
            SetScalar(value);
        } else if constexpr (Reflect::DescribedEnum<T>) {
            SetText(EnumText(DescribeEnum(value), static_cast<std::int64_t>(value)));
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            SetScalar(static_cast<std::int64_t>(value));
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            SetText(value);
        } else if constexpr (requires { value.ToString(); }) {
            SetText(value.ToString());
        } else if constexpr (requires { value.has_value(); }) {
            if (value) *this = FormatValue(*value);
        } else if constexpr (std::same_as<T, Dictionary> || requires { typename T::mapped_type; }) {
            *this = FormatValue(Dictionary(value.begin(), value.end()));
        } else {
            static_assert(std::ranges::range<const T>, "a format cannot show this type: give it a ToString");
            List items;
            for (const auto& item : value) items.emplace_back(item);
            *this = FormatValue(std::move(items));
        }
    }

    void SetText(std::string_view text);
    void SetScalar(bool value);
    void SetScalar(std::int64_t value);
    void SetScalar(float value);
    void SetScalar(double value);
    void SetScalar(const DateTime& value);

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, DateTime, List, Dictionary> _value;
};

} // namespace Tarvish
