// Reads and writes any described type as JSON.
//
// Records are objects (a missing or null member keeps its default, an unknown one is skipped), pairs and tuples are
// arrays, enums numbers, byte vectors Base64, maps objects, and a `JsonValue` is whatever stands there. A type with a
// `FromText` is read from a text. Anything else needs a
// converter; those of `Gettext`, `Gauge`, colours and vectors are in Converters.cpp.
#pragma once

#include "core/json/JsonValue.h"
#include "engine/reflect/TypeOf.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Json {

enum class Rules {
    /// Member names match in any case, enums may be given by name, and null empties an optional.
    General,
    /// For the data tables: names match exactly, enums are numbers, and a key that repeats in a map is an error.
    Table,
};

struct Converter {
    /// Throws `JsonError` for what it cannot read. It is not asked to read a null.
    std::function<void(const JsonValue& json, void* value)> Read;
    /// May be empty for a type that is only read.
    std::function<JsonValue(const void* value)> Write;
};

bool RegisterConverter(const Reflect::Type& type, Converter converter);

/// Beside the type, write `const bool registered = Json::RegisterConverter<Tile>(ReadTile, WriteTile);`
template <class T>
bool RegisterConverter(T (*read)(const JsonValue&), JsonValue (*write)(const T&) = nullptr) {
    Converter converter{.Read = [read](const JsonValue& json, void* value) { *static_cast<T*>(value) = read(json); }};
    if (write) converter.Write = [write](const void* value) { return write(*static_cast<const T*>(value)); };
    return RegisterConverter(Reflect::TypeOf<T>(), std::move(converter));
}

// These throw `JsonError`, whose text gives the reason and the path of the value.

void ReadInto(const Reflect::Type& type, void* value, const JsonValue& json, Rules rules = Rules::General);
JsonValue ToValue(const Reflect::Type& type, const void* value);
/// As ToValue, but leaves out a record's members that a new record writes the same way, as a scalar, a null, {} or
/// [], which reading fills in again: for files that hold thousands of records, most of whose fields are unused.
JsonValue ToValueWithoutDefaults(const Reflect::Type& type, const void* value);
/// The text of ToValueWithoutDefaults, written as the value is walked: a save of thousands of records never holds
/// their tree, which took some three times the memory of the text.
std::string ToTextWithoutDefaults(const Reflect::Type& type, const void* value, bool indented);
/// The same text handed to `give` a block at a time as it is written, so that neither the tree nor the whole text is
/// ever held.
void WriteTextWithoutDefaults(const Reflect::Type& type, const void* value, bool indented,
                              const std::function<void(std::string_view)>& give);

template <class T>
T Convert(const JsonValue& json, Rules rules = Rules::General) {
    T value{};
    ReadInto(Reflect::TypeOf<T>(), &value, json, rules);
    return value;
}

template <class T>
T Parse(std::string_view text, Rules rules = Rules::General) {
    return Convert<T>(JsonValue::Parse(text), rules);
}

template <class T>
JsonValue ToValue(const T& value) {
    return ToValue(Reflect::TypeOf<T>(), &value);
}

// The rest never throws.

namespace Detail {

bool ReadText(std::string_view text, bool logException, const Reflect::Type& type, void* value);
bool ReadTree(const JsonValue& json, bool logError, const Reflect::Type& type, void* value);
std::string LoadResource(std::string_view fileName);
std::string WriteText(const Reflect::Type& type, const void* value, bool indented);

} // namespace Detail

/// None for an empty text, a null, and anything that does not read as `T`.
template <class T>
std::optional<T> Read(std::string_view json, bool logException = false) {
    T value{};
    if (!Detail::ReadText(json, logException, Reflect::TypeOf<T>(), &value)) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> Read(const std::vector<std::uint8_t>& data, bool logException = false) {
    return Read<T>(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), logException);
}

/// None for a null; a failure is logged and gives none.
template <class T, std::same_as<JsonValue> Tree>
std::optional<T> Read(const Tree& json) {
    T value{};
    if (!Detail::ReadTree(json, true, Reflect::TypeOf<T>(), &value)) return std::nullopt;
    return value;
}

/// Reads a file of the content, whose ".json" may be left out. A missing file is logged.
template <class T>
std::optional<T> ReadFromFile(std::string_view fileName) {
    return Read<T>(Detail::LoadResource(fileName));
}

/// Empty, after logging, when the value cannot be written.
template <class T>
std::string Write(const T& data, bool indented = false) {
    return Detail::WriteText(Reflect::TypeOf<T>(), &data, indented);
}

template <class T>
std::vector<std::uint8_t> WriteToBytes(const T& data, bool indented = false) {
    const std::string text = Write(data, indented);
    return {text.begin(), text.end()};
}

/// A member of an object. A missing one gives an empty `T`; the default is for a token that is no object and for a
/// member that does not convert.
template <class T>
T Get(const JsonValue& token, std::string_view key, T defaultValue = {}) {
    T value{};
    const JsonValue& member = token[key];
    const bool isRead = member.IsNull() || Detail::ReadTree(member, false, Reflect::TypeOf<T>(), &value);
    return token.IsObject() && isRead ? value : defaultValue;
}

/// None unless the member is an array of values that all convert.
template <class T>
std::optional<std::vector<T>> GetArray(const JsonValue& token, std::string_view key) {
    return Get<std::optional<std::vector<T>>>(token, key);
}

} // namespace Tarvish::Json
