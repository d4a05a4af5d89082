// The log text of a record.
#include "core/maths/WorldPosition.h"
#include "core/values/Gauge.h"
#include "core/values/Money.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/WireForm.h"

namespace Tarvish::Messages {
namespace {

using Network::ValueAt;
using Network::WireForm;
using Shape = WireForm::Shape;

// Declared ahead because FieldsText and TextOf call each other.
std::string TextOf(const WireForm& form, const void* value);

// Matches by suffix and case: "AccessToken" is secret, "TokenId" is not. CouponNum has to match
// whole.
bool IsSecret(std::string_view fieldName) {
    return fieldName.ends_with("Token") || fieldName.ends_with("Ticket") || fieldName == "CouponNum";
}

// A number without a name is shown as the number itself.
std::string EnumText(const Reflect::Type& type, const void* value) {
    const int64_t number = type.GetInteger(value);
    const auto name = type.Enum().NameOf(number);
    return name.empty() ? Concat(number) : std::string(name);
}

std::string FieldsText(const WireForm& form, const void* value) {
    // A nested record goes back through ToString, so its own secret fields are masked as well.
    if (form.Record) return ToString({*form.Record, value});
    if (form.Type == &Reflect::TypeOf<Money>()) return ValueAt<Money>(value).ToString();

    std::string text = form.Type->Kind == Reflect::Kind::Tuple ? "Pair(" : "(";
    // The last member, recognised by its address, closes the bracket: members 1 and 2 give "(1,
    // 2)", or "Pair(1, 2)" for a tuple.
    for (const auto& member : form.Members)
        text += TextOf(*member.Form, member.In(value)) + (&member == &form.Members.back() ? ")" : ", ");
    return text;
}

std::string TextOf(const WireForm& form, const void* value) {
    switch (form.Kind) {
    case Shape::Bool: return ValueAt<bool>(value) ? "True" : "False";
    case Shape::Int32:
    case Shape::Int64:
    case Shape::UInt8:
    case Shape::UInt16:
    case Shape::UInt32: return Concat(form.Type->GetInteger(value));
    // Read directly, not through GetInteger, whose result EnumText holds as int64_t: values from
    // 2^63 up would not fit there.
    case Shape::UInt64: return Concat(ValueAt<uint64_t>(value));
    case Shape::Float: return Concat(ValueAt<float>(value));
    case Shape::Double: return Concat(ValueAt<double>(value));
    case Shape::Enum:
    case Shape::Flags: return EnumText(*form.Type, value);
    case Shape::String: return ValueAt<std::string>(value);
    case Shape::Text: return ValueAt<LocalizedText>(value);
    case Shape::Point: return ValueAt<Point2>(value).ToString();
    case Shape::BytePoint: return ValueAt<BytePoint2>(value).ToString();
    case Shape::Position: return ValueAt<WorldPosition>(value).ToString();
    // Nothing is shown for an absent gauge, so its field ends at the equals sign. An empty
    // AnyRecord or optional below does the same.
    case Shape::Gauge: return ValueAt<Gauge>(value).IsNone() ? "" : ValueAt<Gauge>(value).ToString();
    case Shape::Any: return ValueAt<AnyRecord>(value) ? ToString(ValueAt<AnyRecord>(value).View()) : "";
    case Shape::Optional: return form.Type->Count(value) ? TextOf(*form.Element, form.Type->At(value, 0)) : "";
    case Shape::Binary: return Concat("Bytes[", form.Type->Count(value), "]");
    case Shape::Bits:
    case Shape::List: return Concat("List[", form.Type->Count(value), "]");
    case Shape::Map: return Concat("Map[", form.Type->Count(value), "]");
    case Shape::Fields: return FieldsText(form, value);
    }
    return {};
}

} // namespace

// Takes the fields in the order of the form's members; a record without any gives just its name in
// angle brackets.
std::string ToString(RecordView record) {
    auto text = Concat("<", record.Type().RecordName);
    for (const auto& member : WireForm::Of(record.Type()).Members) {
        // The name decides before TextOf runs, so a secret never becomes text, and even an empty
        // one shows as "***".
        const auto shown = IsSecret(member.Name) ? "***" : TextOf(*member.Form, member.In(record.Data()));
        text += Concat(" ", member.Name, "=", shown);
    }
    return text + ">";
}

} // namespace Tarvish::Messages
