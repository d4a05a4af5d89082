#include "support/online/Tamper.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"

#include <charconv>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace Tarvish::Testing::Online {
namespace {

/// The value as a client that asks for the wrong thing sends it, the likeliest first: a missing value may stand for
/// a number, a text or a record. None for one that has nothing to take away.
std::vector<JsonValue> Changed(const JsonValue& value) {
    switch (value.GetKind()) {
    case JsonValue::Kind::Null: return {JsonValue(1), JsonValue("x"), JsonValue(JsonValue::Object{})};
    case JsonValue::Kind::Boolean: return {JsonValue(!value.AsBool())};
    case JsonValue::Kind::Integer: return {JsonValue(value.AsInt64() + 1)};
    case JsonValue::Kind::Float: return {JsonValue(value.AsDouble() + 1)};
    case JsonValue::Kind::String: {
        // Bytes are written in base64, where a letter more does not read: without their last three bytes they do.
        const std::string text = value.AsString();
        std::vector<JsonValue> results{JsonValue(text + "x")};
        if (text.size() >= 8 && text.size() % 4 == 0) results.emplace_back(text.substr(0, text.size() - 4));
        return results;
    }
    case JsonValue::Kind::Array: {
        if (value.Elements().empty()) return {};
        JsonValue::Array elements = value.Elements();
        elements.pop_back();
        return {JsonValue(std::move(elements))};
    }
    case JsonValue::Kind::Object: {
        if (value.Members().empty()) return {};
        JsonValue::Object members = value.Members();
        members.pop_back();
        return {JsonValue(std::move(members))};
    }
    }
    return {};
}

std::optional<size_t> IndexOf(std::string_view member) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(member.data(), member.data() + member.size(), index);
    if (error != std::errc() || end != member.data() + member.size()) return std::nullopt;
    return index;
}

std::vector<JsonValue> ChangedAt(const JsonValue& value, std::span<const std::string> path,
                                 const std::optional<JsonValue>& to) {
    if (path.empty()) return to ? std::vector{*to} : Changed(value);
    std::vector<JsonValue> results;
    if (value.IsArray()) {
        const auto index = IndexOf(path.front());
        if (!index || *index >= value.Elements().size()) return {};
        for (JsonValue& inner : ChangedAt(value.Elements()[*index], path.subspan(1), to)) {
            JsonValue::Array elements = value.Elements();
            elements[*index] = std::move(inner);
            results.emplace_back(std::move(elements));
        }
        return results;
    }
    // Names whatever their case, as a reply's `when` matches them.
    const auto& members = value.Members();
    const auto found = std::ranges::find_if(
        members, [&](const auto& member) { return Strings::EqualsIgnoreCase(member.first, path.front()); });
    if (found == members.end()) return {};
    for (JsonValue& inner : ChangedAt(found->second, path.subspan(1), to)) {
        JsonValue::Object changed = members;
        changed[found - members.begin()].second = std::move(inner);
        results.emplace_back(std::move(changed));
    }
    return results;
}

} // namespace

Tamper Tamper::Parse(std::string_view description) {
    Tamper tamper;
    std::string_view path = description;
    if (const auto equals = description.find('='); equals != description.npos) {
        path = description.substr(0, equals);
        tamper.Value = JsonValue::Parse(description.substr(equals + 1));
    }
    // A gateway's path holds slashes, and may end in a file's name ("/clans/c1/emblem.png"): its method follows the
    // last dot, and another member the first dot after the last slash.
    const std::string methodSuffix = Concat(".", MethodMember);
    const size_t start = path.starts_with('/') ? path.rfind('/') : 0;
    const size_t dot = path.starts_with('/') && path.ends_with(methodSuffix) ? path.size() - methodSuffix.size()
                                                                             : path.find('.', start);
    if (dot == path.npos || dot + 1 == path.size())
        throw std::invalid_argument(
            Concat("A tamper names a request and its field, as Craft.Materials, not ", description));
    tamper.Request = std::string(path.substr(0, dot));
    for (std::string& member : Strings::Split(path.substr(dot + 1), '.')) tamper.Path.push_back(std::move(member));
    return tamper;
}

std::optional<Tamper> Tamper::FromEnvironment() {
    const char* description = std::getenv(Variable);
    if (!description || !*description) return std::nullopt;
    return Parse(description);
}

std::string Tamper::Name() const {
    std::string name = Request;
    for (const std::string& member : Path) name += "." + member;
    return name;
}

std::string Tamper::MethodFor(std::string_view sent) const {
    if (Value && Value->IsString()) return Value->AsString();
    // A client that deletes where it should read, or reads where it should write.
    return sent == "GET" || sent == "HEAD" ? "DELETE" : "GET";
}

std::vector<JsonValue> Tamper::Apply(const JsonValue& fields) const {
    return ChangedAt(fields, Path, Value);
}

} // namespace Tarvish::Testing::Online
