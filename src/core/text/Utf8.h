// Counting, cutting and converting UTF-8 text by code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvish::Utf8 {

/// What a malformed sequence decodes to.
inline constexpr char32_t Replacement = U'\uFFFD';

/// Decodes the code point at byte `offset` (which must lie inside the text) and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);

void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t codePoint);

bool IsValid(std::string_view text);

/// The number of code points.
std::size_t Length(std::string_view text);

/// The byte offset of code point `index`; the text's size when there are fewer.
std::size_t Offset(std::string_view text, std::size_t index);

/// Up to `count` code points from code point `start` on.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

/// Simple case mapping for the alphabets of the supported locales: Latin, Greek and Cyrillic.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
bool IsLower(char32_t codePoint);
bool IsUpper(char32_t codePoint);

bool IsWhiteSpace(char32_t codePoint);

} // namespace Tarvish::Utf8
