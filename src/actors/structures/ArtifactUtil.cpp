/*
 * Turns rotations and directions into angles and pivots by way of one constant table, and adds
 * small text helpers for colours and hashes. A rotation is first mapped to an edge, whose
 * direction then selects the table row. Values outside the table throw, while a malformed colour
 * gives an empty result.
 */
#include "actors/structures/ArtifactUtil.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Enum.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace Tarvish::ArtifactUtil {
namespace {

struct DirectionEntry {
    float Angle;
    // Opposite edges share this value, while their Angle differs: 90 and -90 both have -90 here.
    // For corners the two angles are equal.
    float ForwardAngle;
    Vector2 Pivot;
};

// By direction, from SouthWest to North.
constexpr std::array<DirectionEntry, 8> Directions{{
    {0, 0, {0, 0.5f}},
    {-90, -90, {0.5f, 0}},
    {90, -90, {0.5f, 1}},
    {180, 0, {1, 0.5f}},
    {45, 45, {0, 1}},
    {-45, -45, {0, 0}},
    {-135, -135, {1, 0}},
    {135, 135, {1, 1}},
}};

template <class E>
std::string ValueText(E value) {
    // A value without a name is written as its number, so the exception text still shows what was
    // passed.
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// The enum's number is the row index, so the table must keep the enum's order and length. Both
// ends are checked because a cast can produce any number.
const DirectionEntry& EntryOf(Direction direction) {
    const int index = static_cast<int>(direction);
    if (index < 0 || index >= static_cast<int>(Directions.size()))
        throw std::invalid_argument(Concat("Invalid Direction - ", ValueText(direction)));
    return Directions[index];
}

} // namespace

std::string GetAssetDirectory(std::string_view resource) {
    return Concat("Models/", resource);
}

Direction RotationToDirection(Rotation rotation) {
    switch (rotation) {
    case Rotation::None: return Direction::SouthWest;
    case Rotation::Quarter: return Direction::SouthEast;
    case Rotation::Half: return Direction::NorthEast;
    case Rotation::ThreeQuarter: return Direction::NorthWest;
    default: throw std::invalid_argument(Concat("Invalid Rotation - ", ValueText(rotation)));
    }
}

Vector3 DirectionToAngle(Direction direction) {
    return {0, EntryOf(direction).Angle, 0};
}

Vector3 DirectionToForwardAngle(Direction direction) {
    return {0, EntryOf(direction).ForwardAngle, 0};
}

Vector2 GetDirectionPivot(Direction direction) {
    return EntryOf(direction).Pivot;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char letter : text) {
        const int digit = std::isdigit(letter)    ? letter - '0'
                          : std::isxdigit(letter) ? std::tolower(letter) - 'a' + 10
                                                  : -1;
        if (digit < 0) return std::nullopt;
        // Eight digits just fill the 32 bits. "#FF800080" becomes 0xFF800080: the shift leaves
        // FF8000 as the colour, and the low byte 0x80 gives an alpha of 128/255, about 0.5.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (text.size() == 6) return Color::FromRgb(value);
    return Color::FromRgb(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

// 32-bit FNV-1a, with wrapping unsigned arithmetic. The cast to unsigned char keeps bytes above
// 127 from being sign-extended. The result can be negative: empty text gives -2128831035.
int StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

} // namespace Tarvish::ArtifactUtil
