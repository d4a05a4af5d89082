/*
 * Reads and edits a JSON tree whose nodes hold one variant each. The As… methods convert scalars:
 * an array or object, or text that does not parse, ends in `Converted`, which throws `JsonError`.
 * Lookups do not throw; they fall back to shared static empties, so chains through missing members
 * end in null. `Set` finds its target with the same search that readers use.
 */
#include "core/json/JsonValue.h"

#include "core/formatting/Culture.h"
#include "core/formatting/NumberFormat.h"
#include "core/text/Strings.h"

#include <charconv>
#include <cmath>

namespace Tarvish {

namespace {

// Arrays and objects appear in the message by kind alone, so that a large tree is not written out.
template <typename T>
T Converted(const std::optional<T>& result, const JsonValue& value, std::string_view wanted) {
    if (result) return *result;
    const std::string shown = value.IsArray() || value.IsObject() ? std::string(value.KindName()) : value.ToString();
    throw JsonError("Cannot read " + shown + " as " + std::string(wanted) + ".");
}

std::optional<std::int64_t> RoundToInt64(double value) {
    constexpr double Limit = 0x1p63;
    // 2^63 itself is excluded since the largest int64 is one less. The negated test also rejects
    // NaN, for which both comparisons are false. Halves go to even: 2.5 gives 2 and 3.5 gives 4.
    if (!(value >= -Limit && value < Limit)) return std::nullopt;
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Goes through text because widening 0.1f directly gives 0.10000000149..., while parsing its
// shortest form "0.1" gives the double 0.1.
double ShortestDecimal(float value) {
    char buffer[32];
    double widened = value;
    std::from_chars(buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr, widened);
    return widened;
}

} // namespace

JsonValue::JsonValue(float value) : _value(ShortestDecimal(value)) {}

std::string_view JsonValue::KindName() const {
    constexpr std::string_view Names[] = {"Null", "Boolean", "Integer", "Float", "String", "Array", "Object"};
    // The names must stay in the order of both `Kind` and the variant's alternatives.
    return Names[_value.index()];
}

bool JsonValue::AsBool() const {
    if (IsString()) return Converted(Strings::TryBool(std::get<std::string>(_value)), *this, "a boolean");
    return AsDouble() != 0;
}

std::int64_t JsonValue::AsInt64() const {
    // Returned as it is, because a double cannot hold every integer beyond 2^53.
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return *integer;
    return Converted(IsString() ? Strings::TryInt64(std::get<std::string>(_value)) : RoundToInt64(AsDouble()), *this,
                     "an integer");
}

double JsonValue::AsDouble() const {
    switch (GetKind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return std::get<bool>(_value);
    case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(_value));
    case Kind::Float: return std::get<double>(_value);
    case Kind::String: return Converted(Strings::TryDouble(std::get<std::string>(_value)), *this, "a number");
    default: return Converted<double>(std::nullopt, *this, "a number");
    }
}

std::string JsonValue::AsString() const {
    switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Boolean: return AsBool() ? "True" : "False";
    case Kind::Integer: return std::to_string(AsInt64());
    case Kind::Float: return FormatNumber(AsDouble(), "", Culture::Invariant());
    case Kind::String: return std::get<std::string>(_value);
    default: return Converted<std::string>(std::nullopt, *this, "a text");
    }
}

std::string JsonValue::GetString(std::string_view defaultValue) const {
    // Null counts as a scalar here and gives an empty text, not the default.
    return IsArray() || IsObject() ? std::string(defaultValue) : AsString();
}

const JsonValue::Array& JsonValue::Elements() const {
    static const Array None;
    return IsArray() ? std::get<Array>(_value) : None;
}

const JsonValue::Object& JsonValue::Members() const {
    static const Object None;
    return IsObject() ? std::get<Object>(_value) : None;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    // Searches backwards so that the last duplicate wins: {"a":1,"a":2} gives 2. The pointer leads
    // into the member vector, so appending a member may invalidate it.
    for (auto member = Members().rbegin(); member != Members().rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    static const JsonValue Null;
    const JsonValue* member = Find(name);
    return member ? *member : Null;
}

void JsonValue::Set(std::string_view name, JsonValue value) {
    // Whatever a value of another kind held is dropped here.
    if (!IsObject()) _value = Object();
    if (const JsonValue* member = Find(name)) {
        const_cast<JsonValue&>(*member) = std::move(value);
    } else {
        std::get<Object>(_value).emplace_back(name, std::move(value));
    }
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Kinds must match too, so the integer 1 differs from the float 1.0, and objects with the same
    // members in another order are unequal.
    return _value == other._value;
}

} // namespace Tarvish
