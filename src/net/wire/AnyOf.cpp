/*
 * Chooses the concrete record type of a field by its numeric type code and converts such a field
 * to and from JSON. The converters that RegisterJson installs hand the field to ReadJson and
 * WriteJson; reading asks Choose for the type, so an unlisted code is logged and leaves the field
 * empty.
 */
#include "net/wire/AnyOf.h"

#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tarvish::Messages {
namespace {

constexpr std::string_view TypeCodeKey = "TypeCode";

AnyRecord ReadJson(const AnyOfType& choices, const JsonValue& json) {
    const auto* type = choices.Choose(static_cast<uint32_t>(json[TypeCodeKey].AsInt64()));
    if (!type) return {};
    auto record = type->Create();
    Json::ReadInto(*type, record.get(), json);
    return {*type, std::move(record)};
}

JsonValue WriteJson(const AnyRecord& held) {
    if (!held) return {};
    const RecordView record = held.View();
    JsonValue::Object members = Json::ToValue(record.Type(), record.Data()).Members();
    members.emplace(members.begin(), TypeCodeKey, record.Type().Code);
    return JsonValue(std::move(members));
}

} // namespace

const AnyOfType* AnyOfType::From(const Reflect::Type& type) {
    // The name prefix alone decides the cast, so a description with such a name must really be an
    // AnyOfType.
    return type.Name.starts_with("Tarvish::Messages::AnyOf<") ? static_cast<const AnyOfType*>(&type) : nullptr;
}

const RecordType* AnyOfType::Choose(uint32_t typeCode) const {
    for (const RecordType* choice : Choices) {
        if (choice->Code == typeCode) return choice;
    }
    Log::Error(Concat("Unexpected type code: ", typeCode));
    return nullptr;
}

bool AnyOfType::RegisterJson() const {
    // The read converter keeps this pointer, so the description must outlive the registration.
    return Json::RegisterConverter(
        *this, {.Read = [this](const JsonValue& json,
                               void* value) { *static_cast<AnyRecord*>(value) = ReadJson(*this, json); },
                .Write = [](const void* value) { return WriteJson(*static_cast<const AnyRecord*>(value)); }});
}

} // namespace Tarvish::Messages
