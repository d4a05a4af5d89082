// Pure operations on UTF-8 strings: reading numbers, comparing without case, splitting and changing naming styles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Strings {

// Numbers read the same on every device: "." is the decimal mark and "," groups digits. White space around the
// number and one sign are allowed.
std::optional<int> TryInt(std::string_view text);
std::optional<std::int64_t> TryInt64(std::string_view text);
std::optional<double> TryDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryBool(std::string_view text);

// The same, with 0 for a text that is no number.
int ToInt(std::string_view text);
std::int64_t ToInt64(std::string_view text);
float ToFloat(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view toCheck);
bool Contains(std::string_view text, std::string_view toCheck);

/// The result points into `text`.
std::string_view Trim(std::string_view text);

/// Every part between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// Drops the empty parts, then trims the rest: a part of blanks stays, as an empty string.
std::vector<std::string> SplitAndTrim(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string RemoveFromEnd(std::string_view text, std::string_view suffix);
std::string RemoveFromBegin(std::string_view text, std::string_view prefix);
// An empty text stays empty.
std::string AddPrefix(std::string_view text, std::string_view prefix);
std::string AddPostfix(std::string_view text, std::string_view postfix);

/// "sNOW" gives "Snow".
std::string ToTitleCase(std::string_view text);
/// "snow_field" gives "SnowField".
std::string ToCamelCase(std::string_view text);
/// "XMLReader" gives "xml_reader".
std::string ToSnakeCase(std::string_view text);

} // namespace Tarvish::Strings
