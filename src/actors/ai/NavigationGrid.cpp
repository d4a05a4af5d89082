/*
 * Converts a navigation grid to and from its stored bytes. Read checks everything before it copies
 * the cells, and Write emits the same layout, so what Read accepted comes back byte for byte.
 */
#include "actors/ai/NavigationGrid.h"

#include <algorithm>
#include <bit>

namespace Tarvish {
namespace {

constexpr std::size_t HeaderSize = 12;

// Needs four bytes from at onwards. The cast keeps a byte above 127 from being sign-extended over
// the higher ones; bytes 0, 1, 0, 0 give 256.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int index = 3; index >= 0; --index) value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

void WriteU32(std::string& bytes, std::uint32_t value) {
    for (int index = 0; index < 4; ++index) bytes.push_back(static_cast<char>(value >> (8 * index) & 0xff));
}

std::optional<NavigationGrid> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<NavigationGrid> NavigationGrid::Read(std::string_view bytes, std::string* error) {
    if (bytes.size() < HeaderSize || bytes.substr(0, Magic.size()) != Magic)
        return Fail(error, "not a navigation grid");
    const std::uint32_t width = ReadU32(bytes, 4), height = ReadU32(bytes, 8);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        return Fail(error, "a navigation grid's sides must lie between 1 and 4096");
    if (!std::has_single_bit(width) || !std::has_single_bit(height))
        return Fail(error, "a navigation grid's sides must be powers of two");
    // The size check above keeps this subtraction from wrapping. A 4 × 8 grid must be exactly 12 +
    // 32 = 44 bytes long.
    if (bytes.size() - HeaderSize != static_cast<std::size_t>(width) * height)
        return Fail(error, "a navigation grid's cells do not match its sides");
    NavigationGrid grid{.Width = static_cast<int>(width), .Height = static_cast<int>(height)};
    grid.Cells.assign(bytes.begin() + HeaderSize, bytes.end());
    return grid;
}

std::string NavigationGrid::Write() const {
    std::string bytes(Magic);
    WriteU32(bytes, static_cast<std::uint32_t>(Width));
    WriteU32(bytes, static_cast<std::uint32_t>(Height));
    bytes.append(Cells.begin(), Cells.end());
    return bytes;
}

// Needs sides of at least 1, which Read ensures; a default-made grid has none, and std::clamp is
// undefined when its upper bound is below the lower.
Point2 NavigationGrid::Clamp(Point2 cell) const {
    return {std::clamp(cell.x, 0, Width - 1), std::clamp(cell.y, 0, Height - 1)};
}

} // namespace Tarvish
