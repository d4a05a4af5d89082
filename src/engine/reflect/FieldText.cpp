/*
 * Reads a value from text by the description of its type. ParseText picks the way to read it, and
 * lists, records and optionals come back to it for each part, handing the reference sink down with
 * them. Parsers for particular types sit in one table that RegisterParser fills. Bad text ends in
 * an exception, and the parts read before it keep their new values.
 */
#include "engine/reflect/FieldText.h"

#include "engine/base/Strings.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/reflect/TypeOf.h"

#include <cctype>
#include <stdexcept>
#include <unordered_map>

namespace Tarvish::Reflect {
namespace {

// The table is made on first use, so constants in other source files can register their parsers
// during static initialization, whichever file is initialized first.
std::unordered_map<const Type*, TextParser>& Parsers() {
    static std::unordered_map<const Type*, TextParser> parsers;
    return parsers;
}

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(Concat("\"", text, "\" is not ", expected));
}

template <class Number>
Number RequireNumber(std::string_view text) {
    const auto number = ParseNumber<Number>(Trimmed(text));
    if (!number) Reject(text, std::is_integral_v<Number> ? "a whole number" : "a number");
    return *number;
}

template <class Vector>
Vector ParseVector(std::string_view text) {
    // Flat things may leave out the z of a position.
    const auto numbers = ParseFloats(text, 1, Vector::length());
    if (numbers.size() == 1) return Vector(numbers[0]);
    Vector vector;
    for (int axis = 0; axis < std::ssize(numbers); ++axis) vector[axis] = numbers[axis];
    return vector;
}

Rect ParseRect(std::string_view text) {
    const auto numbers = ParseFloats(text, 4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Bounds ParseBounds(std::string_view text) {
    const auto numbers = ParseFloats(text, 6, 6);
    return Bounds::Around({numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]});
}

// RegisterParser returns true each time, so the chain of && runs to its end. An ivec2 is read as
// floats and then converted, which drops fractions: "1.7 2" gives (1, 2).
const bool registered =
    RegisterParser<Vector2>(ParseVector<Vector2>) && RegisterParser<Vector3>(ParseVector<Vector3>) &&
    RegisterParser<Vector4>(ParseVector<Vector4>) && RegisterParser<glm::ivec2>(ParseVector<Vector2>) &&
    RegisterParser<Rect>(ParseRect) && RegisterParser<Bounds>(ParseBounds) &&
    RegisterParser<Quaternion>([](std::string_view text) { return FromEuler(ParseVector<Vector3>(text)); });

std::int64_t ParseEnumerator(const EnumInfo& info, std::string_view text) {
    // The exact name goes first, so enumerators that differ only in case or underscores can each
    // still be reached.
    if (const auto exact = info.ValueOf(text)) return *exact;
    for (const auto& enumerator : info.Enumerators) {
        if (NamesMatch(enumerator.Name, text)) return enumerator.Value;
    }
    Reject(text, Concat("a ", info.Name));
}

std::int64_t ParseInteger(const Type& type, std::string_view text) {
    if (type.Kind == Kind::Bool) {
        if (text != "true" && text != "false") Reject(text, "true or false");
        return text == "true";
    }
    if (!type.Enum) return RequireNumber<std::int64_t>(text);
    if (!type.Enum().IsFlags) return ParseEnumerator(type.Enum(), text);
    std::int64_t bits = 0;
    // The bits of each name are joined: names worth 1 and 4 give 5.
    for (const auto name : Words(text, "| ")) bits |= ParseEnumerator(type.Enum(), name);
    return bits;
}

std::vector<std::string_view> Items(std::string_view text) {
    // The semicolon is tried first so that items can hold commas themselves: "1,2;3,4" is two
    // items, and each is split at its comma only when it is parsed in turn.
    for (const std::string_view separator : {";", ","}) {
        if (text.find(separator) != std::string_view::npos) return Words(text, separator);
    }
    return Words(text);
}

void ParseList(const Type& type, void* list, std::string_view text, const ReferenceSink& references) {
    const auto items = Items(text);
    type.Resize(list, items.size());
    // A list of fixed size may not grow as asked, so the count is read back before At is used:
    // five items for an array of three are rejected here.
    if (type.Count(list) < items.size()) Reject(text, Concat("a list of at most ", type.Count(list)));
    for (std::size_t i = 0; i < items.size(); ++i) ParseText(type.Element(), type.At(list, i), items[i], references);
}

void ParseRecord(const Type& type, void* record, std::string_view text, const ReferenceSink& references) {
    const auto items = Items(text);
    const auto fields = type.Fields();
    // Fewer items than fields is allowed, and the fields left over keep the values they had.
    if (items.size() > fields.size()) Reject(text, Concat("a ", type.Name));
    for (std::size_t i = 0; i < items.size(); ++i)
        ParseText(fields[i].GetType(), fields[i].In(record), items[i], references);
}

} // namespace

void ParseText(const Type& type, void* value, std::string_view text, const ReferenceSink& references) {
    // A registered parser comes before the type's own FromText, and both before its kind, so
    // registering one overrides how a record or an enum would be read.
    if (const auto parser = Parsers().find(&type); parser != Parsers().end()) return parser->second(value, text);
    if (type.FromText) return type.FromText(value, text);
    switch (type.Kind) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Enum: {
        const auto integer = ParseInteger(type, text);
        type.SetInteger(value, integer);
        // Reading the number back shows whether it fitted: 300 put in an unsigned byte cannot come
        // back as 300. The value has already been set when this throws.
        if (type.GetInteger(value) != integer) Reject(text, Concat("in the range of ", type.Name));
        return;
    }
    case Kind::Float: *static_cast<float*>(value) = RequireNumber<float>(text); return;
    case Kind::Double: *static_cast<double*>(value) = RequireNumber<double>(text); return;
    case Kind::String: *static_cast<std::string*>(value) = text; return;
    case Kind::List: return ParseList(type, value, text, references);
    case Kind::Record:
    case Kind::Tuple: return ParseRecord(type, value, text, references);
    case Kind::Optional:
        // Empty text clears the optional; otherwise its element has to exist before it can be
        // parsed into.
        type.Resize(value, text.empty() ? 0 : 1);
        if (!text.empty()) ParseText(type.Element(), type.At(value, 0), text, references);
        return;
    case Kind::Reference:
        // Without a sink a reference cannot be resolved, so it ends in the exception below, as do
        // maps and custom types that have no parser.
        if (references) return references(type, value, text);
        break;
    case Kind::Map:
    case Kind::Custom: break;
    }
    throw std::invalid_argument(Concat(type.Name, " cannot be written as a short text"));
}

std::vector<float> ParseFloats(std::string_view text, std::size_t atLeast, std::size_t atMost) {
    std::vector<float> numbers;
    for (const auto word : Words(text, " ,\t\r\n")) numbers.push_back(RequireNumber<float>(word));
    // The count is checked after the words are read, so a word that is no number is reported
    // first.
    if (numbers.size() < atLeast || numbers.size() > atMost) Reject(text, Concat(atLeast, " to ", atMost, " numbers"));
    return numbers;
}

bool NamesMatch(std::string_view a, std::string_view b) {
    const auto takeLetter = [](std::string_view& name) {
        while (!name.empty()) {
            const unsigned char letter = name.front();
            name.remove_prefix(1);
            // Names are ASCII; the C library's tolower is a call for each letter, which templates make by the million.
            if (letter != '_' && letter != '-') return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
        }
        // Zero stands for the end of a name. It differs from every letter left in a longer name,
        // yet lets "top-" match "Top", since the dash is skipped and both are then at their end.
        return 0;
    };
    while (!a.empty() || !b.empty()) {
        if (takeLetter(a) != takeLetter(b)) return false;
    }
    return true;
}

bool RegisterParser(const Type& type, TextParser parser) {
    // Registering a type again replaces its earlier parser.
    Parsers()[&type] = std::move(parser);
    return true;
}

} // namespace Tarvish::Reflect
