/*
 * Walks a value through its reflection data and returns it as a tree of lines. Inspect starts one
 * Inspection, whose ObjectToLines picks the way to list a value by its type and kind; the listing
 * methods hand each part to NamedLine, which writes it as text or goes back into ObjectToLines.
 * What has been listed is remembered in `_expanded` for the whole walk. Members registered through
 * AddMember sit in a table shared by all inspections and follow the described fields of their
 * class.
 */
#include "ui/framework/popups/tooltips/ObjectInspector.h"

#include "core/colors/ColorExtensions.h"
#include "core/json/JsonValue.h"
#include "core/maths/Point2.h"
#include "core/values/Gauge.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <set>

namespace Tarvish::ObjectInspector {

namespace {

using Reflect::Kind;
using Lines = std::vector<LineData>;

// As a local static the table exists from the first call on, so AddMember can run while globals
// are still being initialised, in whatever order.
std::map<const Reflect::Type*, std::vector<Member>>& Members() {
    static std::map<const Reflect::Type*, std::vector<Member>> members;
    return members;
}

struct Value {
    const Reflect::Type* Type;
    /// Null for an empty optional or reference.
    const void* Address;

    template <class T>
    static Value Of(const T& value) {
        return {&Reflect::TypeOf<T>(), &value};
    }
    template <class T>
    const T* As() const {
        return Type == &Reflect::TypeOf<T>() ? static_cast<const T*>(Address) : nullptr;
    }
    // Type and address together order the entries of `_expanded`: a record and its first field can
    // share an address and are still told apart.
    auto operator<=>(const Value&) const = default;
};

/// What an optional holds.
Value Unwrapped(Value value) {
    // Nested optionals are opened one after another. An empty one gives its element's type with a
    // null address, which ends the loop and is written as "null" by NodeText.
    while (value.Address && value.Type->Kind == Kind::Optional) {
        const bool isSet = value.Type->Count(value.Address) > 0;
        value = {&value.Type->Element(), isSet ? value.Type->At(value.Address, 0) : nullptr};
    }
    return value;
}

std::string WholeNumberText(Value value) {
    const Reflect::Type& type = *value.Type;
    const std::int64_t number = type.GetInteger(value.Address);
    // An enum value without a name falls through to its digits.
    if (const std::string_view name = type.Enum ? type.Enum().NameOf(number) : ""; !name.empty())
        return std::string(name);
    // The number is held as signed 64 bits, so a large unsigned one is negative here: -1 is
    // written as 18446744073709551615.
    return type.IsSigned ? std::to_string(number) : std::to_string(static_cast<std::uint64_t>(number));
}

/// None for a value that has parts worth listing.
std::optional<std::string> NodeText(Value value) {
    // Comes first, since the tests below read through the address.
    if (!value.Address) return "null";
    if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
    if (const auto* number = value.As<float>()) return Concat(*number);
    if (const auto* number = value.As<double>()) return Concat(*number);
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* v = value.As<Vector2>()) return Concat("(", v->x, ", ", v->y, ")");
    if (const auto* v = value.As<Vector3>()) return Concat("(", v->x, ", ", v->y, ", ", v->z, ")");
    if (const auto* v = value.As<Vector4>()) return Concat("(", v->x, ", ", v->y, ", ", v->z, ", ", v->w, ")");
    if (const auto* point = value.As<Point2>()) return point->ToString();
    if (const auto* color = value.As<Color>()) return ToHex(*color);
    if (const auto* gauge = value.As<Gauge>()) return gauge->ToString();
    if (const auto* json = value.As<JsonValue>(); json && !json->IsArray() && !json->IsObject())
        return json->IsString() ? json->AsString() : json->ToString();
    if (value.Type->Kind == Kind::Integer || value.Type->Kind == Kind::Enum) return WholeNumberText(value);
    if (value.Type->Kind == Kind::Reference && !value.Type->GetTarget(value.Address)) return "null";
    return std::nullopt;
}

class Inspection {
public:
    explicit Inspection(Options options) : _options(options) {}

    Lines ObjectToLines(Value value) {
        value = Unwrapped(value);
        if (const auto text = NodeText(value)) return {{.Value = *text}};
        if (value.Type->Kind == Kind::Reference) return SceneObjectToLines(*value.Type->GetTarget(value.Address));
        // Entries stay for the whole walk, so an object met twice is only named the second time,
        // even without a cycle. References have been followed above, so that their target is
        // remembered and not the place where the reference is stored.
        if (!_expanded.insert(value).second) return {{.Value = std::string(value.Type->Name)}};
        if (const auto* json = value.As<JsonValue>()) return JsonToLines(*json);
        if (value.Type->Kind == Kind::List) return ListToLines(value);
        return value.Type->Kind == Kind::Map ? DictToLines(value) : ClassToLines(value);
    }

private:
    LineData NamedLine(std::string name, Value value) {
        if (const auto text = NodeText(Unwrapped(value))) return {std::move(name), *text};
        return {std::move(name), {}, ObjectToLines(value)};
    }

    Lines ListToLines(Value list) {
        Lines lines;
        for (std::size_t index = 0; index < list.Type->Count(list.Address); ++index)
            lines.push_back(NamedLine(Concat(index), {&list.Type->Element(), list.Type->At(list.Address, index)}));
        return lines;
    }

    Lines DictToLines(Value map) {
        Lines lines;
        map.Type->ForEach(map.Address, [&](const void* keyAddress, const void* valueAddress) {
            const Value key{&map.Type->Key(), keyAddress};
            const Value value{&map.Type->Element(), valueAddress};
            const auto keyText = NodeText(Unwrapped(key));
            if (!keyText) lines.push_back(NamedLine("Key", key));
            lines.push_back(NamedLine(keyText.value_or("Value"), value));
        });
        return lines;
    }

    Lines JsonToLines(const JsonValue& json) {
        Lines lines;
        for (const JsonValue& element : json.Elements())
            lines.push_back(NamedLine(Concat(lines.size()), Value::Of(element)));
        for (const auto& [name, member] : json.Members()) lines.push_back(NamedLine(name, Value::Of(member)));
        return lines;
    }

    Lines SceneObjectToLines(const Object& object) {
        const auto* component = dynamic_cast<const Component*>(&object);
        // What is not a component has to be a node: the cast of a reference throws std::bad_cast
        // for anything else.
        if (!component) return {{.Value = dynamic_cast<const Node&>(object).Name}};
        // The null type keeps components apart from the other entries, which carry the type of
        // their value.
        if (!_expanded.insert({nullptr, component}).second)
            return {{.Value = std::string(component->GetType().Name())}};
        return FieldsToLines(component->Fields(), component);
    }

    Lines FieldsToLines(std::span<const Reflect::Field> fields, const void* record) {
        Lines lines;
        for (const Reflect::Field& field : fields) {
            if (field.Name.starts_with('_') && !_options.IncludePrimitive) continue;
            // Counts the lines so far, so a field that was skipped uses up no number.
            std::string name = field.Name.empty() ? Concat(lines.size()) : std::string(field.Name);
            lines.push_back(NamedLine(std::move(name), {&field.GetType(), field.In(record)}));
        }
        return lines;
    }

    Lines ClassToLines(Value object) {
        Lines lines = object.Type->Fields ? FieldsToLines(object.Type->Fields(), object.Address) : Lines();
        // Listing a member can add other types to this table during the loop; std::map leaves the
        // vector being read where it is.
        for (const Member& member : Members()[object.Type]) {
            if (member.IsStatic ? !_options.IncludeStatic : !_options.IncludeProperty) continue;
            // Covers the listing of the result too, so an exception from deeper down that was not
            // caught there also becomes this member's value.
            try {
                // Growth of the vector moves the pointers and not the results, so the addresses
                // noted in `_expanded` stay valid.
                const void* result = _results.emplace_back(member.Get(object.Address)).get();
                lines.push_back(NamedLine(member.Name, {&member.GetType(), result}));
            } catch (const std::exception& error) {
                lines.push_back({member.Name, error.what()});
            }
        }
        return lines;
    }

    Options _options;
    std::set<Value> _expanded;
    /// Kept to the end, so that no two of them share an address.
    std::vector<std::shared_ptr<const void>> _results;
};

} // namespace

// The result is true in each case; it lets a registration stand as the initialiser of a global.
bool AddMember(const Reflect::Type& owner, Member member) {
    Members()[&owner].push_back(std::move(member));
    return true;
}

std::vector<LineData> Inspect(const Reflect::Type& type, const void* object, Options options) {
    return Inspection(options).ObjectToLines({&type, object});
}

} // namespace Tarvish::ObjectInspector
