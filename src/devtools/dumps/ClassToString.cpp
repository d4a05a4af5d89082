/*
 * Turns a described value into indented text by walking its type description recursively. Get
 * starts a Writer at depth 0; Write handles literals, nulls and single values at once and hands
 * lists, maps and records to their own methods, which call Write again for each item with a
 * greater depth. The text gathers in one string that Take trims at the end. SingleText also serves
 * by itself, for map keys here and for index values in the watch list.
 */
#include "devtools/dumps/ClassToString.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/reflect/Enum.h"

namespace Tarvish::Development::ClassToString {
namespace {

using Reflect::Kind;

class Writer {
public:
    explicit Writer(bool includePrimitive) : _includePrimitive(includePrimitive) {}

    void Write(const ValueView& value, int depth) {
        if (!_text.empty() && _text.back() == '\n') _text.append(2 * depth, ' ');
        if (value.IsLiteral) return void(_text += value.Literal);
        if (value.IsNull()) return void(_text += "null");
        // Single values come before the depth check, so they are still written in full at
        // MaxDepth, where a list or record shrinks to its type name.
        if (const std::string single = SingleText(value); !single.empty() || IsSingle(value))
            return void(_text += single);
        if (depth >= MaxDepth) return void(_text += value.TypeName());
        const Reflect::Type* type = value.Type;
        // An optional adds no level of its own: its content is written at the same depth, as if it
        // were the member itself.
        if (!value.Owner && type->Kind == Kind::Optional) {
            if (type->Count(value.Data) == 0) return void(_text += "null");
            return Write({.Type = &type->Element(), .Data = type->At(value.Data, 0)}, depth);
        }
        if (!value.Owner && type->Kind == Kind::List) return WriteList(value, depth);
        if (!value.Owner && type->Kind == Kind::Map) return WriteMap(value, depth);
        // References are not followed, so two objects that point at each other cannot make the
        // dump recurse.
        if (!value.Owner && type->Kind == Kind::Reference)
            return void(_text += type->GetTarget(value.Data) ? "(object)" : "null");
        WriteRecord(value, depth);
    }

    std::string Take() { return std::string(Strings::Trim(_text)); }

private:
    static bool IsSingle(const ValueView& value) {
        // Relies on the order of Kind: the kinds up to Enum must be the ones SingleText can write,
        // and those with items or members must come after it.
        return value.Type && !value.Owner && value.Type->Kind <= Kind::Enum;
    }

    void Entry(const std::string& key, const ValueView& item, int depth) {
        _text += '\n';
        _text.append(2 * depth, ' ');
        _text += key + ": ";
        Write(item, depth + 1);
    }

    void WriteList(const ValueView& value, int depth) {
        const Reflect::Type& element = value.Type->Element();
        const std::size_t count = value.Type->Count(value.Data);
        if (count == 0) return void(_text += "[]");
        for (std::size_t index = 0; index < count; ++index) {
            _text += '\n';
            _text.append(2 * depth, ' ');
            _text += "- ";
            // Two levels deeper, so that a record's members stand to the right of the dash. For a
            // list at depth 1 the dashes follow 2 blanks and the members of an item follow 6.
            // Nested lists therefore reach MaxDepth after five levels (0, 2, 4, 6, 8, 10).
            Write({.Type = &element, .Data = value.Type->At(value.Data, index)}, depth + 2);
        }
    }

    void WriteMap(const ValueView& value, int depth) {
        const Reflect::Type& key = value.Type->Key();
        const Reflect::Type& element = value.Type->Element();
        value.Type->ForEach(value.Data, [&](const void* entryKey, void* entryValue) {
            std::string name = SingleText({.Type = &key, .Data = entryKey});
            // A text key is taken raw, because SingleText would put it in quotes: the entry reads
            // gold: 5, not 'gold': 5.
            if (key.Kind == Kind::String) name = *static_cast<const std::string*>(entryKey);
            Entry(name, {.Type = &element, .Data = entryValue}, depth);
        });
    }

    void WriteRecord(const ValueView& value, int depth) {
        _text += "(" + value.TypeName() + ")";
        for (const Reflect::Field& field : value.Fields()) {
            if (!_includePrimitive && IsPrivateName(field.Name)) continue;
            Entry(std::string(field.Name), {.Type = &field.GetType(), .Data = field.In(value.Base())}, depth);
        }
    }

    bool _includePrimitive;
    std::string _text;
};

} // namespace

std::string SingleText(const ValueView& value) {
    if (value.IsLiteral) return value.Literal;
    if (!value.Type || !value.Data || value.Owner) return {};
    const Reflect::Type& type = *value.Type;
    switch (type.Kind) {
    case Kind::Bool: return type.GetInteger(value.Data) ? "True" : "False";
    case Kind::Integer:
        // The sign decides how the same 64 bits are read: with all bits set, a signed value prints
        // -1 and an unsigned one 18446744073709551615.
        return type.IsSigned ? std::to_string(type.GetInteger(value.Data))
                             : std::to_string(static_cast<std::uint64_t>(type.GetInteger(value.Data)));
    case Kind::Float: return L10N::T::Format("{0}", *static_cast<const float*>(value.Data));
    case Kind::Double: return L10N::T::Format("{0}", *static_cast<const double*>(value.Data));
    case Kind::String: return "'" + *static_cast<const std::string*>(value.Data) + "'";
    case Kind::Enum: {
        const std::int64_t number = type.GetInteger(value.Data);
        const std::string_view name = type.Enum ? type.Enum().NameOf(number) : std::string_view();
        // A number without a name in the enum, or an enum without a description, is written as the
        // plain number.
        return name.empty() ? std::to_string(number) : std::string(name);
    }
    default: return {};
    }
}

std::string Get(const ValueView& value, bool includePrimitive) {
    Writer writer(includePrimitive);
    writer.Write(value, 0);
    return writer.Take();
}

} // namespace Tarvish::Development::ClassToString
