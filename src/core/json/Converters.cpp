// The JSON forms of the value types that have no described fields.
#include "core/colors/ColorExtensions.h"
#include "core/json/Json.h"
#include "core/maths/ExpressionParser.h"
#include "core/text/CatalogueText.h"
#include "core/text/Gettext.h"
#include "core/text/L10N.h"
#include "core/text/ObjectReferenceText.h"
#include "core/values/Gauge.h"
#include "engine/base/Strings.h"
#include "engine/math/Vector.h"
#include "engine/reflect/FieldText.h"

namespace Tarvish::Json {
namespace {

// Longer texts are cut to this many digits, shorter ones are refused.
constexpr std::size_t RgbDigits = 6;

/// "RRGGBB" or the number 0xRRGGBB. Our own content may also write a template's "#rrggbbaa".
Color ReadColor(const JsonValue& json) {
    if (json.GetKind() == JsonValue::Kind::Integer) return Color::FromRgb(static_cast<std::uint32_t>(json.AsInt64()));
    // Null and other kinds that are neither integer nor string give a clear colour instead of an
    // error.
    if (!json.IsString()) return Colors::Clear;
    const std::string text = json.AsString();
    if (text.starts_with('#')) return Color::FromText(text);
    if (text.size() < RgbDigits) throw JsonError(Concat("'", text, "' is no colour."));
    return Strings::ToColor(text.substr(0, RgbDigits));
}

JsonValue WriteColor(const Color& color) {
    return ToHex(color);
}

/// Only the moment is kept, not the gauge's course.
struct GaugeSnapshot {
    float Min = 0;
    float Max = 1;
    float Current = 1;
    FIELDS(Keyed("min", Min), Keyed("max", Max), Keyed("cur", Current))
};

Gauge ReadGauge(const JsonValue& json) {
    const auto snapshot = Convert<GaugeSnapshot>(json);
    // The gauge read back stands still at the saved value.
    return Gauge::Constant(snapshot.Max, snapshot.Min, snapshot.Current);
}

JsonValue WriteGauge(const Gauge& gauge) {
    if (gauge.IsNone()) return {};
    // One moment for all three values, as a gauge may change between calls.
    const double now = Gauge::CurrentTime();
    return ToValue(GaugeSnapshot{gauge.Min(now), gauge.Max(now), gauge.Get(now)});
}

// Declared ahead because arguments and texts contain each other: a string or object argument is
// itself read as a text.
Gettext ReadGettext(const JsonValue& json);

FormatValue ReadArgument(const JsonValue& json) {
    switch (json.GetKind()) {
    case JsonValue::Kind::Null: return {};
    case JsonValue::Kind::Boolean: return json.AsBool();
    case JsonValue::Kind::Integer: return json.AsInt64();
    case JsonValue::Kind::Float: return json.AsDouble();
    case JsonValue::Kind::String:
    case JsonValue::Kind::Object: return ReadGettext(json);
    // Leaves the switch for the list below, whose elements are read in the same way and may be
    // lists again.
    case JsonValue::Kind::Array: break;
    }
    FormatValue::List items;
    for (const JsonValue& element : json.Elements()) items.push_back(ReadArgument(element));
    return FormatValue(std::move(items));
}

/// A finished text, or {"message id": null}, or {"message id": {"name": argument, ...}}.
Gettext ReadGettext(const JsonValue& json) {
    // A plain string is taken as finished and is not looked up as a message id.
    if (json.IsString()) return json.AsString();
    if (json.Members().empty()) throw JsonError(Concat("Gettext type expects Map or String but got ", json.KindName()));

    // The first member carries the message; further ones are ignored.
    const auto& [msgid, given] = json.Members().front();
    // Any value but an object means a message without arguments; null is the usual way to write
    // it.
    if (!given.IsObject()) return L10N::T::ParseMsgIdAndGetString(msgid);
    FormatValue::Dictionary arguments;
    for (const auto& [name, argument] : given.Members()) {
        // Compares addresses: if a lookup by name yields another element than this one, the name
        // is there more than once.
        if (given.Find(name) != &argument) throw JsonError(Concat("The argument '", name, "' occurs twice."));
        arguments.emplace_back(name, ReadArgument(argument));
    }
    return L10N::T::ParseMsgIdAndGetString(msgid, FormatValue(std::move(arguments)));
}

/// As a Gettext; an entry without arguments keeps its id.
CatalogueText ReadCatalogueText(const JsonValue& json) {
    Gettext text = ReadGettext(json);
    // ReadGettext has already thrown for an object without members, so there is a first one to
    // look at; this test must stay after that call.
    if (json.IsObject() && !json.Members().front().second.IsObject())
        return CatalogueText(json.Members().front().first, text.ToString());
    // With arguments only the finished text is kept, and writing it gives a plain string.
    return CatalogueText(text.ToString());
}

JsonValue WriteCatalogueText(const CatalogueText& text) {
    // A text with an id is written as that id and null, not as its wording, so that reading it
    // looks the message up again.
    if (text.MessageId().empty()) return text.ToString();
    JsonValue json;
    json.Set(text.MessageId(), JsonValue());
    return json;
}

template <class Text>
JsonValue WriteText(const Text& text) {
    // Only the finished wording is written, so a message with arguments comes back as a plain
    // string.
    return text.ToString();
}

// The order matches the index of each component; shorter vectors use the first names.
constexpr const char* AxisNames[] = {"x", "y", "z", "w"};

/// {"x": 1, "y": 2}, [1, 2] or a template's "1 2".
template <class Vector>
Vector ReadVector(const JsonValue& json) {
    // Anything that is neither object nor array is treated as text.
    if (!json.IsObject() && !json.IsArray()) return Reflect::ParseText<Vector>(json.AsString());
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // Array elements beyond the vector's length are ignored.
        const JsonValue& component = json.IsArray() ? json.Elements().at(axis) : json[AxisNames[axis]];
        vector[axis] = static_cast<float>(component.AsDouble());
    }
    return vector;
}

template <class Vector>
JsonValue WriteVector(const Vector& vector) {
    JsonValue json;
    for (int axis = 0; axis < Vector::length(); ++axis) json.Set(AxisNames[axis], vector[axis]);
    return json;
}

// Lets raw JSON pass through the same conversion calls as the other types.
JsonValue Same(const JsonValue& json) {
    return json;
}

// The array exists for the side effect of its initialisers, which register the converters during
// static initialisation; nothing reads the values. Code that converts one of these types from
// another file's static initialiser may run before this.
[[maybe_unused]] const bool registered[] = {
    RegisterConverter<JsonValue>(Same, Same),
    RegisterConverter<Color>(ReadColor, WriteColor),
    RegisterConverter<Gauge>(ReadGauge, WriteGauge),
    RegisterConverter<Gettext>(ReadGettext, WriteText),
    RegisterConverter<CatalogueText>(ReadCatalogueText, WriteCatalogueText),
    RegisterConverter<ObjectReferenceText>([](const JsonValue& json) { return ObjectReferenceText(ReadGettext(json)); },
                                           WriteText),
    RegisterConverter<Expression>([](const JsonValue& json) { return Expression(json.AsString()); },
                                  [](const Expression& value) { return JsonValue(std::string(value.Formula())); }),
    RegisterConverter<Vector2>(ReadVector, WriteVector),
    RegisterConverter<Vector3>(ReadVector, WriteVector),
    RegisterConverter<Vector4>(ReadVector, WriteVector),
    RegisterConverter<Quaternion>(ReadVector, WriteVector),
};

} // namespace
} // namespace Tarvish::Json
