// A JSON document in memory, for data whose shape is not known ahead. Members keep their order.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvish {

/// Malformed JSON, or a value that does not fit the type that it is read as.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };

    JsonValue() = default;
    template <std::same_as<bool> Bool>
    JsonValue(Bool value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    JsonValue(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    JsonValue(double value) : _value(value) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    JsonValue(float value);
    JsonValue(std::string text) : _value(std::move(text)) {}
    JsonValue(const char* text) : _value(std::string(text)) {}
    explicit JsonValue(Array elements) : _value(std::move(elements)) {}
    explicit JsonValue(Object members) : _value(std::move(members)) {}

    /// Throws `JsonError`, also for a document nested deeper than any of ours. Comments are allowed.
    static JsonValue Parse(std::string_view text);
    std::string ToString(bool indented = false) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Float; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Any scalar converts: "12" and 12.4 read as 12, true as 1, 7 as "7", null as zero or empty. What does not
    // convert throws `JsonError`.
    bool AsBool() const;
    /// Halves round to the even neighbour.
    std::int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsString() const;

    /// A scalar's text; the default for an array or an object.
    std::string GetString(std::string_view defaultValue = {}) const;

    // Empty for a value of another kind.
    const Array& Elements() const;
    const Object& Members() const;

    /// The last member of that name; null when there is none.
    const JsonValue* Find(std::string_view name) const;
    /// The same, with the JSON null for a missing member.
    const JsonValue& operator[](std::string_view name) const;

    /// Replaces or appends a member; a value of another kind becomes an object first.
    void Set(std::string_view name, JsonValue value);

    bool operator==(const JsonValue& other) const;

private:
    friend class JsonBuilder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

/// Where a document is written a piece at a time, so that a large one never stands whole as a tree: a key comes before
/// each member of an object, and a value may be a whole tree.
class JsonSink {
public:
    virtual ~JsonSink() = default;
    virtual void Write(const JsonValue& value) = 0;
    virtual void StartObject() = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void EndObject() = 0;
    virtual void StartArray() = 0;
    virtual void EndArray() = 0;
};

/// The text that `write` gives the sink, as `JsonValue::ToString` writes the same tree.
std::string WriteStreamed(const std::function<void(JsonSink&)>& write, bool indented = false);
/// The same text handed to `give` a block of some kilobytes at a time as it is written, for a file that need never
/// stand whole in memory.
void WriteStreamed(const std::function<void(JsonSink&)>& write, bool indented,
                   const std::function<void(std::string_view)>& give);

} // namespace Tarvish
