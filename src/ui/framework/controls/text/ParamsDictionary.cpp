#include "ui/framework/controls/text/ParamsDictionary.h"

#include "core/text/Strings.h"

#include <algorithm>
#include <cctype>

namespace Tarvish {

namespace {

constexpr auto Missing = std::string_view::npos;

bool IsValidKey(std::string_view text) {
    const std::string_view key = Strings::Trim(text);
    // Bytes beyond ASCII belong to the letters of other scripts.
    const auto isWordByte = [](unsigned char byte) { return std::isalnum(byte) || byte == '_' || byte >= 0x80; };
    return std::ranges::all_of(key, isWordByte) && (key.empty() || !std::isdigit(static_cast<unsigned char>(key[0])));
}

std::optional<std::string_view> TakeQuotedValue(std::string_view& rest) {
    if (!rest.starts_with('"') && !rest.starts_with('\'')) return std::nullopt;
    const auto closing = rest.find(rest[0], 1);
    if (closing == Missing) return std::nullopt;

    const std::string_view value = rest.substr(1, closing - 1);
    const auto comma = rest.find(',', closing);
    rest.remove_prefix(comma == Missing ? rest.size() : comma + 1);
    return value;
}

/// A plain value runs up to the comma before the next "key=", so it may hold commas and "=" itself.
std::string_view TakePlainValue(std::string_view& rest) {
    auto comma = Missing;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == ',') comma = i;
        if (rest[i] != '=' || comma == Missing) continue;
        if (IsValidKey(rest.substr(comma + 1, i - comma - 1))) {
            const std::string_view value = rest.substr(0, comma);
            rest.remove_prefix(comma + 1);
            return value;
        }
        comma = Missing;
    }
    return std::exchange(rest, {});
}

} // namespace

std::optional<ParamsDictionary> ParamsDictionary::MakeParams(std::string_view text) {
    ParamsDictionary result;
    while (!text.empty()) {
        const auto equals = text.find('=');
        if (equals == Missing || !IsValidKey(text.substr(0, equals))) break;
        const std::string key = Strings::ToLower(Strings::Trim(text.substr(0, equals)));

        text = Strings::Trim(text.substr(equals + 1));
        const auto quoted = TakeQuotedValue(text);
        result._values[key] = Strings::Trim(quoted ? *quoted : TakePlainValue(text));
    }
    return result._values.empty() ? std::nullopt : std::optional(std::move(result));
}

std::string ParamsDictionary::Get(std::string_view key) const {
    const auto found = _values.find(Strings::ToLower(key));
    return found == _values.end() ? std::string() : found->second;
}

int ParamsDictionary::GetInt(std::string_view key, int defaultValue) const {
    return Strings::TryInt(Get(key)).value_or(defaultValue);
}

float ParamsDictionary::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(Strings::TryDouble(Get(key)).value_or(defaultValue));
}

} // namespace Tarvish
