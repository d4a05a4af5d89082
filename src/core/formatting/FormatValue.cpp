/*
 * Holds one value of several kinds and turns it into text. Values enter through the constructors
 * or through `Of`, which walks reflected data and copies it, level by level, into nested lists and
 * dictionaries. Composite formats then use `Find` to follow a path through them, and `ToString`
 * sends dates and numbers to their own formatters.
 */
#include "core/formatting/FormatValue.h"

#include "core/formatting/Culture.h"
#include "core/formatting/DateFormat.h"
#include "core/formatting/NumberFormat.h"
#include "core/text/CatalogueText.h"
#include "core/text/Gettext.h"
#include "core/text/Strings.h"

namespace Tarvish {
namespace {

// Merges several lambdas into one visitor, with overload resolution choosing the case for the
// alternative held.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

FormatValue OfFields(const Reflect::Type& type, const void* record) {
    FormatValue::Dictionary members;
    for (const Reflect::Field& field : type.Fields()) {
        members.emplace_back(field.Name, FormatValue::Of(field.GetType(), field.In(record)));
    }
    return FormatValue(std::move(members));
}

// Keys become text in the invariant culture, so an entry with the integer key 5 is found under
// "5".
FormatValue OfEntries(const Reflect::Type& type, const void* map) {
    FormatValue::Dictionary members;
    type.ForEach(map, [&](const void* key, void* value) {
        members.emplace_back(FormatValue::Of(type.Key(), key).ToString(), FormatValue::Of(type.Element(), value));
    });
    return FormatValue(std::move(members));
}

FormatValue OfElements(const Reflect::Type& type, const void* list) {
    FormatValue::List items;
    for (std::size_t index = 0; index < type.Count(list); ++index) {
        items.push_back(FormatValue::Of(type.Element(), type.At(list, index)));
    }
    return FormatValue(std::move(items));
}

} // namespace

// These are out of line because nearly every source file of the game formats something.
FormatValue::FormatValue() = default;
FormatValue::FormatValue(List items) : _value(std::move(items)) {}
FormatValue::FormatValue(Dictionary members) : _value(std::move(members)) {}
FormatValue::FormatValue(const FormatValue&) = default;
FormatValue::FormatValue(FormatValue&&) noexcept = default;
FormatValue::~FormatValue() = default;

// The parameter is a complete value of its own before `_value` is replaced, so a value can be
// assigned from one of its own items. Copying happens at the caller, which is why this can be
// `noexcept`.
FormatValue& FormatValue::operator=(FormatValue other) noexcept {
    _value = std::move(other._value);
    return *this;
}

void FormatValue::SetText(std::string_view text) {
    _value = std::string(text);
}

void FormatValue::SetScalar(bool value) {
    _value = value;
}

void FormatValue::SetScalar(std::int64_t value) {
    _value = value;
}

void FormatValue::SetScalar(float value) {
    _value = value;
}

void FormatValue::SetScalar(double value) {
    _value = value;
}

void FormatValue::SetScalar(const DateTime& value) {
    _value = value;
}

// `value` must point to an object of exactly the described type, because the casts below do not
// check it.
FormatValue FormatValue::Of(const Reflect::Type& type, const void* value) {
    using enum Reflect::Kind;
    switch (type.Kind) {
    // The comparison yields a bool, so the value prints as "True" or "False" and does not count as
    // a number.
    case Bool: return type.GetInteger(value) != 0;
    case Integer: return type.GetInteger(value);
    // An enum without a description is kept as its number.
    case Enum: return type.Enum ? FormatValue(EnumText(type.Enum(), type.GetInteger(value))) : type.GetInteger(value);
    case Float: return *static_cast<const float*>(value);
    case Double: return *static_cast<const double*>(value);
    case String: return *static_cast<const std::string*>(value);
    case Record: return OfFields(type, value);
    case Map: return OfEntries(type, value);
    case Reflect::Kind::List: return OfElements(type, value);
    // An empty optional becomes the null value.
    case Optional: return type.Count(value) > 0 ? Of(type.Element(), type.At(value, 0)) : FormatValue();
    default:
        // These types are recognised by the address of their description, which relies on `TypeOf`
        // returning the same object each time.
        if (&type == &Reflect::TypeOf<Gettext>()) return *static_cast<const Gettext*>(value);
        if (&type == &Reflect::TypeOf<CatalogueText>()) return *static_cast<const CatalogueText*>(value);
        return FormatValue();
    }
}

// Booleans and texts that spell a number are left out, so `TryPlural` declines them.
bool FormatValue::IsNumber() const {
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<float>(_value) ||
           std::holds_alternative<double>(_value);
}

const FormatValue* FormatValue::Find(std::string_view name) const {
    if (const List* items = AsList()) {
        const auto index = Strings::TryInt(name);
        // Negative, too large and non-numeric names all give null.
        return index >= 0 && index < std::ssize(*items) ? &(*items)[*index] : nullptr;
    }
    const auto* members = std::get_if<Dictionary>(&_value);
    if (!members) return nullptr;
    // Searches in order, so the first of several equal names wins.
    const auto found = std::ranges::find(*members, name, &Dictionary::value_type::first);
    return found != members->end() ? &found->second : nullptr;
}

double FormatValue::ToDouble() const {
    return std::visit(
        []<class T>(const T& value) -> double {
            // Covers booleans too; integers beyond 2^53 may be rounded.
            if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(value);
            if constexpr (std::same_as<T, std::string>) return Strings::TryDouble(value).value_or(0);
            return 0;
        },
        _value);
}

std::string FormatValue::ToString() const {
    return ToString("", Culture::Invariant());
}

std::string FormatValue::ToString(std::string_view format, const Culture& culture) const {
    // Lists and dictionaries in this form are for logs.
    const auto listText = [&](const List& items) {
        std::vector<std::string> texts;
        // The format applies to each item, so a list of 1 and 2 gives "{ 1, 2 }".
        for (const FormatValue& item : items) texts.push_back(item.ToString(format, culture));
        return "{ " + Strings::Join(texts, ", ") + " }";
    };
    const auto dictionaryText = [&](const Dictionary& members) {
        std::string text = "{\n";
        // Unlike list items, members ignore the given format and culture.
        for (const auto& [name, member] : members) text += "\t{ " + name + ", " + member.ToString() + " },\n";
        return text + "}";
    };
    // Exact parameter types win over the generic lambda, which is thus left with the integer,
    // float and double. Null, booleans and texts ignore the format, so an unsuitable one does not
    // throw for them.
    return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                                 [](bool value) { return std::string(value ? "True" : "False"); },
                                 [](const std::string& text) { return text; },
                                 [&](const DateTime& time) { return FormatDate(time, format, culture); },
                                 [&](const auto& number) { return FormatNumber(number, format, culture); }, listText,
                                 dictionaryText},
                      _value);
}

} // namespace Tarvish
