// Moves values between `JsonValue` and described types.
#include "core/enums/Enums.h"
#include "core/json/Json.h"
#include "core/text/Base64.h"
#include "core/text/Gettext.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <unordered_map>

namespace Tarvish::Json {
namespace {

using Reflect::Field;
using Reflect::Kind;
using Reflect::Type;

// The map is made on the first call, so a static initialiser in another file can register a
// converter whatever the order in which files are initialised. The key is the address of the
// `Type`, so a type has to be described by one object only.
std::unordered_map<const Type*, Converter>& Converters() {
    static std::unordered_map<const Type*, Converter> converters;
    return converters;
}

const Converter* ConverterOf(const Type& type) {
    // Most values are plain scalars, which nobody converts.
    if (type.Kind < Kind::Enum) return nullptr;
    // This relies on the order of `Kind`: a converter registered for a kind declared before `Enum`
    // is never looked up. The pointer handed out stays good when more converters are added,
    // because an `unordered_map` does not move its elements.
    const auto found = Converters().find(&type);
    return found != Converters().end() ? &found->second : nullptr;
}

bool IsBytes(const Type& list) {
    // Compares descriptor addresses, so only a list of exactly `std::uint8_t` becomes Base64;
    // other small integers are written as an array of numbers.
    return &list.Element() == &Reflect::TypeOf<std::uint8_t>();
}

// Walks the JSON and the described type side by side, with Read choosing by kind and the other
// methods coming back to it for nested values through ReadAt. A reader is made for one ReadInto
// call, because after a failure its path still holds the steps to the place that failed.
class Reader {
public:
    explicit Reader(Rules rules) : _rules(rules) {}

    /// A null leaves the value as it is, but for emptying an optional.
    void Read(const JsonValue& json, const Type& type, void* value) {
        if (json.IsNull()) {
            // Under the table rules an optional that already holds something keeps it when the
            // JSON has a null.
            if (type.Kind == Kind::Optional && _rules == Rules::General) type.Resize(value, 0);
            return;
        }
        // The order of these tests matters: nulls are dealt with first, so a converter is not
        // handed one, and a converter goes before `FromText` and the kind. A type with a
        // `FromText` that meets anything but a string goes on to the switch, so such a record can
        // still be given as an object.
        if (const Converter* converter = ConverterOf(type)) return converter->Read(json, value);
        if (type.FromText && json.IsString()) return type.FromText(value, json.AsString());

        switch (type.Kind) {
        case Kind::Bool: return type.SetInteger(value, json.AsBool());
        case Kind::Integer: return type.SetInteger(value, IntegerOf(json, type));
        case Kind::Enum: return type.SetInteger(value, EnumOf(json, type));
        case Kind::Float: *static_cast<float*>(value) = static_cast<float>(json.AsDouble()); return;
        case Kind::Double: *static_cast<double*>(value) = json.AsDouble(); return;
        case Kind::String: *static_cast<std::string*>(value) = json.AsString(); return;
        case Kind::Record: return ReadRecord(json, type, value);
        case Kind::Tuple: return ReadTuple(json, type, value);
        case Kind::List:
            return json.IsString() && IsBytes(type) ? ReadBytes(json, type, value) : ReadList(json, type, value);
        case Kind::Map: return ReadMap(json, type, value);
        case Kind::Optional:
            // Emptying before filling gives a new element, so members that the JSON leaves out
            // start from their defaults instead of from what the optional held before.
            type.Resize(value, 0);
            type.Resize(value, 1);
            return Read(json, type.Element(), type.At(value, 0));
        case Kind::Reference:
        case Kind::Custom: return Reflect::ParseText(type, value, json.AsString());
        }
    }

    /// After a failure, where it happened: "items[3].level".
    std::string Path() const {
        // The steps "items", 3 and "level" join to ".items[3].level", and the leading dot is then
        // cut. A path that starts with an index, as in "[3].level", has no dot to cut.
        std::string path;
        for (const Step& step : _path) path += step.Name ? "." + *step.Name : Concat("[", step.Index, "]");
        return Strings::RemoveFromBegin(path, ".");
    }

private:
    // A step is a member when `Name` is set and an element otherwise. `Name` points into the
    // document being read, which outlives the reader, so noting a step copies no text.
    struct Step {
        const std::string* Name = nullptr;
        std::size_t Index = 0;
    };

    void ReadAt(Step step, const JsonValue& json, const Type& type, void* value) {
        _path.push_back(step);
        Read(json, type, value);
        // Not reached when Read throws, and that is intended: the steps left on the path are what
        // Path reports afterwards. Popping them during unwinding would lose the place of the
        // error.
        _path.pop_back();
    }

    static void Expect(bool isRightKind, const JsonValue& json, const Type& type) {
        if (!isRightKind) throw JsonError(Concat("Cannot read ", json.KindName(), " as ", type.Name, "."));
    }

    static std::int64_t IntegerOf(const JsonValue& json, const Type& type) {
        const std::int64_t integer = json.AsInt64();
        // Eight-byte types must leave here, since the shift below would be by 64 bits, which is
        // undefined.
        if (type.Size == sizeof integer) return integer;
        // One byte gives a span of 256, so the range is -128 to 127 when signed and 0 to 255 when
        // not.
        const std::int64_t span = std::int64_t{1} << (8 * type.Size);
        const std::int64_t lowest = type.IsSigned ? -span / 2 : 0;
        // Tested before rounding, so that -0.4 is no unsigned number.
        const double exact = json.IsNumber() ? json.AsDouble() : static_cast<double>(integer);
        // A fraction beyond the end fails even if it would round into the range: 255.4 is refused
        // for an unsigned byte. The bounds convert to double without loss, as the types that get
        // here are narrower than eight bytes.
        if (exact < static_cast<double>(lowest) || exact > static_cast<double>(lowest + span - 1)) {
            throw JsonError(Concat(json.ToString(), " is out of the range of ", type.Name, "."));
        }
        return integer;
    }

    std::int64_t EnumOf(const JsonValue& json, const Type& type) const {
        // A string that holds a number, such as "3", is not looked up as a name. It goes to
        // IntegerOf, as does a name that ParseEnum does not know.
        if (_rules == Rules::General && type.Enum && json.IsString() && !Strings::TryInt64(json.AsString())) {
            if (const auto named = ParseEnum(type.Enum(), json.AsString())) return *named;
        }
        return IntegerOf(json, type);
    }

    /// Members mostly come in the order of the fields, so the search starts after the last one found.
    const Field* FindField(std::span<const Field> fields, std::string_view name, std::size_t& next) const {
        // `next` lives as long as the record is being read and wraps round by the remainder. With
        // fields a, b, c and members a, c, the first search takes one try and the second two, b
        // and then c. A search that finds nothing goes once round and ends where it began. With no
        // fields the loop does not run, so there is no division by zero.
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            const Field& field = fields[next++ % fields.size()];
            if (field.Key == name) return &field;
        }
        if (_rules == Rules::Table) return nullptr;
        // Tried only after no exact match was found, so two fields whose names differ just in case
        // each get their own member.
        const auto found = std::ranges::find_if(
            fields, [&](const Field& field) { return Strings::EqualsIgnoreCase(field.Key, name); });
        return found != fields.end() ? &*found : nullptr;
    }

    void ReadRecord(const JsonValue& json, const Type& type, void* record) {
        Expect(json.IsObject(), json, type);
        const std::span<const Field> fields = type.Fields();
        std::size_t next = 0;
        // Goes through the JSON and not through the fields, so a field nobody mentions is not
        // touched. A name that occurs twice is read twice into the same field, and for a scalar
        // the later value that is not null stays.
        for (const auto& [name, member] : json.Members()) {
            if (const Field* field = FindField(fields, name, next)) {
                ReadAt({.Name = &name}, member, field->GetType(), field->In(record));
            }
        }
        for (const Field& field : fields) {
            // A null does not fill a required field, since Read would have left the field as it
            // was. The error is thrown at the level of the record, so its path names the record
            // and the message names the member.
            const auto fills = [&](const auto& member) { return member.first == field.Key && !member.second.IsNull(); };
            if (field.IsRequired && std::ranges::none_of(json.Members(), fills)) {
                throw JsonError(Concat("Required property '", field.Key, "' not found in JSON."));
            }
        }
    }

    void ReadTuple(const JsonValue& json, const Type& type, void* tuple) {
        const std::span<const Field> fields = type.Fields();
        // The count has to match exactly, as elements are told apart by position alone: a pair
        // takes an array of two, not of one or three.
        Expect(json.Elements().size() == fields.size(), json, type);
        for (std::size_t index = 0; index < fields.size(); ++index) {
            ReadAt({.Index = index}, json.Elements()[index], fields[index].GetType(), fields[index].In(tuple));
        }
    }

    /// False when the list is an array that is too short.
    static bool Refill(const Type& type, void* list, std::size_t count) {
        // Reset comes first because a null element leaves its place as it is; without it, a null
        // would show the old element at that index. The count is tested afterwards for arrays of
        // fixed size: four elements fail for an array of three, while two elements leave its third
        // at the reset value.
        type.Reset(list);
        type.Resize(list, count);
        return type.Count(list) >= count;
    }

    void ReadList(const JsonValue& json, const Type& type, void* list) {
        const JsonValue::Array& elements = json.Elements();
        // Refill stands after the test for an array, so JSON of the wrong kind throws before the
        // old content of the list is cleared.
        Expect(json.IsArray() && Refill(type, list, elements.size()), json, type);
        // A table's list of translated texts has no empty text to stand for a null.
        const bool nullFails = _rules == Rules::Table && &type.Element() == &Reflect::TypeOf<Gettext>();
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (nullFails && elements[index].IsNull()) {
                // The step is pushed by hand because ReadAt is not called for this element, and
                // the error should still name its index.
                _path.push_back({.Index = index});
                throw JsonError("Gettext type expects Map or String but got Null");
            }
            ReadAt({.Index = index}, elements[index], type.Element(), type.At(list, index));
        }
    }

    static void ReadBytes(const JsonValue& json, const Type& type, void* list) {
        const auto bytes = Base64::Decode(json.AsString());
        // Text that does not decode fails here in the same way as bytes that do not fit a fixed
        // array, and the list is only cleared once decoding has worked.
        Expect(bytes && Refill(type, list, bytes->size()), json, type);
        for (std::size_t index = 0; index < bytes->size(); ++index) {
            *static_cast<std::uint8_t*>(type.At(list, index)) = (*bytes)[index];
        }
    }

    void ReadMap(const JsonValue& json, const Type& type, void* map) {
        Expect(json.IsObject(), json, type);
        // The first pass takes in the null members too, so that FillMap sees every key. A table
        // with "a" as null and again as a record fails here, while one with "a" as null and "b" as
        // a record passes and is then filled again with "b" alone.
        FillMap(json, type, map, false);
        // In a table a null record is no entry, as a table's own null rows are; its key still counts as a repeat.
        const auto isNull = [](const auto& member) { return member.second.IsNull(); };
        if (_rules == Rules::Table && type.Element().Kind == Kind::Record &&
            std::ranges::any_of(json.Members(), isNull))
            FillMap(json, type, map, true);
    }

    void FillMap(const JsonValue& json, const Type& type, void* map, bool leavingOutNulls) {
        type.Reset(map);
        // One key object serves for the whole map and is read over for each member.
        const std::shared_ptr<void> key = type.Key().Create();
        for (const auto& [name, member] : json.Members()) {
            if (leavingOutNulls && member.IsNull()) continue;
            // The name is wrapped as a JSON string and read like any other value, so converters,
            // `FromText` and enum names work for keys as well.
            ReadAt({.Name = &name}, JsonValue(name), type.Key(), key.get());
            const std::size_t countBefore = type.Count(map);
            void* value = type.Insert(map, key.get());
            // An unchanged count means that the key was there already. Keys are compared after
            // conversion, so two different names that read as the same key also count as a repeat.
            if (type.Count(map) == countBefore) {
                if (_rules == Rules::Table) throw JsonError(Concat("The key '", name, "' occurs twice."));
                // Outside tables the last entry wins whole: the earlier element is reset, so none
                // of its members show through where the later one is silent.
                type.Element().Reset(value);
            }
            ReadAt({.Name = &name}, member, type.Element(), value);
        }
    }

    Rules _rules;
    std::vector<Step> _path;
};

/// Set while ToValueWithoutDefaults writes.
thread_local bool leavingOutDefaults = false;

/// The text of a value that holds nothing nested: a scalar, null, {} or []; none for any other.
std::optional<std::string> PlainText(const JsonValue& json) {
    // Strings keep their quotes in the text, so the string "5" and the number 5 do not compare as
    // equal.
    if ((json.IsObject() && !json.Members().empty()) || (json.IsArray() && !json.Elements().empty())) return {};
    return json.ToString();
}

/// For each field of a record type, how a new record writes it when defaults are left out, if that is plain.
const std::vector<std::optional<std::string>>& DefaultsOf(const Type& type) {
    // Never destroyed: the local server's save thread may still write a record while the process exits.
    static std::mutex& lock = *new std::mutex;
    static auto& known = *new std::unordered_map<const Type*, std::vector<std::optional<std::string>>>;
    {
        // The lock is let go before the defaults are worked out, because a nested record calls
        // DefaultsOf again on the same thread and this mutex cannot be locked twice. The reference
        // stays good without the lock, as elements of the map are neither moved nor changed later.
        std::lock_guard held(lock);
        if (const auto found = known.find(&type); found != known.end()) return found->second;
    }
    const std::shared_ptr<void> fresh = type.Create();
    std::vector<std::optional<std::string>> defaults;
    // The callers get here only while `leavingOutDefaults` is set, and the kept texts depend on
    // that: a nested record made up of defaults gives "{}", which is plain, where otherwise it
    // would list its members and could not be left out.
    for (const Field& field : type.Fields())
        defaults.push_back(PlainText(ToValue(field.GetType(), field.In(fresh.get()))));
    std::lock_guard held(lock);
    // Two threads may both have worked out the same type; the first to store wins and the other's
    // copy is dropped.
    return known.try_emplace(&type, std::move(defaults)).first->second;
}

JsonValue FieldsToValue(const Type& type, const void* record) {
    JsonValue::Object members;
    JsonValue::Array elements;
    // A tuple gets no defaults, because leaving out an element would shift those after it.
    const std::vector<std::optional<std::string>>* defaults =
        leavingOutDefaults && type.Kind == Kind::Record ? &DefaultsOf(type) : nullptr;
    const std::span<const Field> fields = type.Fields();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const Field& field = fields[index];
        JsonValue json = ToValue(field.GetType(), field.In(record));
        // With a default text of "0", a member that writes "0" is left out and one that writes "5"
        // is kept. A field whose default is not plain has no text to compare and is kept, and so
        // is a required field, since ReadRecord throws without it.
        if (type.Kind == Kind::Tuple) {
            elements.push_back(std::move(json));
        } else if (!defaults || field.IsRequired || !(*defaults)[index] || PlainText(json) != (*defaults)[index]) {
            members.emplace_back(field.Key, std::move(json));
        }
    }
    return type.Kind == Kind::Tuple ? JsonValue(std::move(elements)) : JsonValue(std::move(members));
}

JsonValue BytesToValue(const Type& type, const void* list) {
    std::vector<std::uint8_t> bytes(type.Count(list));
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = *static_cast<const std::uint8_t*>(type.At(list, index));
    }
    return Base64::Encode(bytes);
}

JsonValue ListToValue(const Type& type, const void* list) {
    JsonValue::Array elements(type.Count(list));
    for (std::size_t index = 0; index < elements.size(); ++index) {
        elements[index] = ToValue(type.Element(), type.At(list, index));
    }
    return JsonValue(std::move(elements));
}

JsonValue MapToValue(const Type& type, const void* map) {
    JsonValue::Object members;
    type.ForEach(map, [&](const void* key, void* value) {
        // JSON names are texts, so the key is written like a value and then taken as a string.
        members.emplace_back(ToValue(type.Key(), key).AsString(), ToValue(type.Element(), value));
    });
    return JsonValue(std::move(members));
}

/// What `PlainText(ToValue(type, value))` gives, without making the tree of a value that cannot be plain.
std::optional<std::string> PlainTextOf(const Type& type, const void* value) {
    // The order of tests here, in Stream and in ToValue has to stay the same. If one of them wrote
    // a type differently, members would be left out that differ from the default, or kept when
    // they equal it.
    if (const Converter* converter = ConverterOf(type); converter && converter->Write)
        return PlainText(converter->Write(value));
    switch (type.Kind) {
    case Kind::Record: {
        const std::vector<std::optional<std::string>>* defaults = leavingOutDefaults ? &DefaultsOf(type) : nullptr;
        const std::span<const Field> fields = type.Fields();
        // A record is plain only if all its members would be left out, which makes it "{}". The
        // first member that stays settles the answer, so the rest are not looked at.
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const Field& field = fields[index];
            if (!defaults || field.IsRequired || !(*defaults)[index] ||
                PlainTextOf(field.GetType(), field.In(value)) != (*defaults)[index])
                return {};
        }
        return "{}";
    }
    case Kind::Tuple: return type.Fields().empty() ? std::optional<std::string>("[]") : std::nullopt;
    case Kind::List:
        // Bytes are written as one string, so they are plain at any length, and an empty list
        // gives an empty string, not "[]".
        if (IsBytes(type)) return PlainText(BytesToValue(type, value));
        return type.Count(value) == 0 ? std::optional<std::string>("[]") : std::nullopt;
    case Kind::Map: {
        bool empty = true;
        type.ForEach(value, [&](const void*, void*) { empty = false; });
        return empty ? std::optional<std::string>("{}") : std::nullopt;
    }
    case Kind::Optional:
        // An empty optional gives "null" and a filled one the text of its content, so an optional
        // holding 0 differs from an empty default and is written.
        return type.Count(value) > 0 ? PlainTextOf(type.Element(), type.At(value, 0)) : PlainText(JsonValue());
    default: return PlainText(ToValue(type, value));
    }
}

/// Writes what ToValue makes, a member or an element at a time.
void Stream(JsonSink& sink, const Type& type, const void* value) {
    // The converter's value is built as a small tree and written whole; only values without a
    // writing converter are streamed piece by piece.
    if (const Converter* converter = ConverterOf(type); converter && converter->Write)
        return sink.Write(converter->Write(value));
    switch (type.Kind) {
    case Kind::Record: {
        const std::vector<std::optional<std::string>>* defaults = leavingOutDefaults ? &DefaultsOf(type) : nullptr;
        const std::span<const Field> fields = type.Fields();
        sink.StartObject();
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const Field& field = fields[index];
            const void* member = field.In(value);
            // This must be settled before the key goes out, as a key once written needs a value
            // after it. PlainTextOf answers without building the member's tree, which
            // FieldsToValue can afford to build because it keeps it.
            if (defaults && !field.IsRequired && (*defaults)[index] &&
                PlainTextOf(field.GetType(), member) == (*defaults)[index])
                continue;
            sink.Key(field.Key);
            Stream(sink, field.GetType(), member);
        }
        return sink.EndObject();
    }
    case Kind::Tuple:
        sink.StartArray();
        for (const Field& field : type.Fields()) Stream(sink, field.GetType(), field.In(value));
        return sink.EndArray();
    case Kind::List:
        if (IsBytes(type)) return sink.Write(BytesToValue(type, value));
        sink.StartArray();
        for (std::size_t index = 0, count = type.Count(value); index < count; ++index)
            Stream(sink, type.Element(), type.At(value, index));
        return sink.EndArray();
    case Kind::Map:
        sink.StartObject();
        type.ForEach(value, [&](const void* key, void* element) {
            // The key is made into a text in the same way as in MapToValue, so both give the same
            // names.
            sink.Key(ToValue(type.Key(), key).AsString());
            Stream(sink, type.Element(), element);
        });
        return sink.EndObject();
    case Kind::Optional:
        if (type.Count(value) > 0) return Stream(sink, type.Element(), type.At(value, 0));
        return sink.Write(JsonValue());
    // Scalars end up here, and so do types that nothing can write, for which ToValue throws in the
    // middle of the document.
    default: return sink.Write(ToValue(type, value));
    }
}

} // namespace

bool RegisterConverter(const Type& type, Converter converter) {
    // A second converter for the same type replaces the first. Register before the first write
    // without defaults, because DefaultsOf keeps the texts it made with the converters known at
    // that time.
    Converters()[&type] = std::move(converter);
    return true;
}

void ReadInto(const Type& type, void* value, const JsonValue& json, Rules rules) {
    Reader reader(rules);
    try {
        reader.Read(json, type, value);
    } catch (const std::exception& error) {
        const std::string path = reader.Path();
        throw JsonError(path.empty() ? error.what() : Concat(error.what(), " Path '", path, "'."));
    }
}

JsonValue ToValue(const Type& type, const void* value) {
    // A converter that only reads falls through to the kind, so a record with such a converter is
    // still written as an object.
    if (const Converter* converter = ConverterOf(type); converter && converter->Write) return converter->Write(value);
    switch (type.Kind) {
    // The comparison makes it a `bool`, so that it is written as true or false and not as 1 or 0.
    case Kind::Bool: return type.GetInteger(value) != 0;
    case Kind::Integer:
    case Kind::Enum: return type.GetInteger(value);
    case Kind::Float: return *static_cast<const float*>(value);
    case Kind::Double: return *static_cast<const double*>(value);
    case Kind::String: return *static_cast<const std::string*>(value);
    case Kind::Record:
    case Kind::Tuple: return FieldsToValue(type, value);
    case Kind::List: return IsBytes(type) ? BytesToValue(type, value) : ListToValue(type, value);
    case Kind::Map: return MapToValue(type, value);
    case Kind::Optional: return type.Count(value) > 0 ? ToValue(type.Element(), type.At(value, 0)) : JsonValue();
    // References and custom types arrive here when no converter writes them, although Read can
    // take them from text.
    default: throw JsonError(Concat("There is no converter that writes ", type.Name, "."));
    }
}

JsonValue ToValueWithoutDefaults(const Type& type, const void* value) {
    // The former state is kept and not assumed to be false, so a converter that calls this during
    // an outer write does not switch the outer one back to full records. The flag belongs to the
    // thread, so ToValue on other threads is not affected.
    const bool wasLeavingOut = std::exchange(leavingOutDefaults, true);
    try {
        JsonValue json = ToValue(type, value);
        leavingOutDefaults = wasLeavingOut;
        return json;
    } catch (...) {
        // Without this, one failed write would leave the flag set, and later plain ToValue calls
        // on this thread would drop members.
        leavingOutDefaults = wasLeavingOut;
        throw;
    }
}

std::string ToTextWithoutDefaults(const Type& type, const void* value, bool indented) {
    std::string text;
    // `give` runs before the call returns, so holding `text` by reference is fine.
    WriteTextWithoutDefaults(type, value, indented, [&text](std::string_view block) { text += block; });
    return text;
}

void WriteTextWithoutDefaults(const Type& type, const void* value, bool indented,
                              const std::function<void(std::string_view)>& give) {
    const bool wasLeavingOut = std::exchange(leavingOutDefaults, true);
    try {
        // When this throws, `give` may already have received the first blocks, so the caller has
        // to discard what it took.
        WriteStreamed([&](JsonSink& sink) { Stream(sink, type, value); }, indented, give);
        leavingOutDefaults = wasLeavingOut;
    } catch (...) {
        leavingOutDefaults = wasLeavingOut;
        throw;
    }
}

} // namespace Tarvish::Json
