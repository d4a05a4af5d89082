// The bracket markup that displayed texts may carry: recognising, stripping and writing its tags.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::TesselText {

ENUM(Alignment, Automatic, Left, Center, Right, Justified);

/// Texts of other players carry tags too, so no tag can ask for a size outside this range.
inline constexpr int MinFontSize = 1;
inline constexpr int MaxFontSize = 256;

enum class Script { Normal, Sub, Sup };

/// What the tags read so far have switched on. The counters nest; the last entry of each list is the one in force.
struct StyleState {
    std::vector<Color> Colors{Colors::White};
    std::vector<float> Alignments{0.f};
    Script Position = Script::Normal;
    int Bold = 0;
    int Italic = 0;
    int Underline = 0;
    int Strike = 0;
    int IgnoreColor = 0;
};

/// When a style, colour, alignment or link tag starts at the byte `index`, applies it and moves past it.
bool ParseSymbol(std::string_view text, std::size_t& index, bool premultiply, StyleState& state);
/// The same recognition, only skipping the tag.
bool ParseSymbol(std::string_view text, std::size_t& index);
/// Reads [size=20], [size=*1.5], [size=/2], [size=+4], [size=-4] and [/size].
bool ParseSize(std::vector<int>& sizeStack, std::string_view text, std::size_t& index, int& size);
/// Removes every tag that ParseSymbol or ParseSize knows, also those that only form once an inner tag is gone.
std::string StripSymbols(std::string_view text);

/// Missing and foreign digits count as F.
Color ParseColor24(std::string_view text, std::size_t offset = 0);
Color ParseColor32(std::string_view text, std::size_t offset = 0);
inline Color ParseColor(std::string_view text, std::size_t offset = 0) {
    return ParseColor24(text, offset);
}
/// The two digits after `index`.
float ParseAlpha(std::string_view text, std::size_t index);

std::string EncodeColor24(const Color& color);
std::string EncodeColor32(const Color& color);
std::string EncodeAlpha(float alpha);
inline std::string EncodeColor(const Color& color) {
    return EncodeColor24(color);
}
/// The text in that colour, whatever the label's tint.
std::string EncodeColor(std::string_view text, const Color& color);

bool IsHex(char character);
bool IsColorEncoded(std::string_view text, std::size_t offset, std::size_t count);
bool IsSpace(char32_t character);

/// The index that belongs to the point nearest to `position`: the nearest line first, then the nearest column.
int GetApproximateCharacterIndex(std::span<const Vector3> points, std::span<const int> indices, Vector2 position);

} // namespace Tarvish::TesselText
