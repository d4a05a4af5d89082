// Which tiles of an island a creature may cross, and at what cost: one byte a tile, 0 for a tile it never enters.
//
// Stored as a short header ("TNAV", then the width and the height as little-endian 32-bit numbers, both powers of
// two) followed by width × height bytes, x the outer index: the byte of tile (x, y) lies at x × height + y.
#pragma once

#include "core/maths/Point2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

struct NavigationGrid {
    static constexpr std::string_view Magic = "TNAV";
    /// Larger grids are refused before anything is kept.
    static constexpr int MaxSide = 4096;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Cells;

    /// None, with the reason, for bytes that are not such a grid.
    static std::optional<NavigationGrid> Read(std::string_view bytes, std::string* error = nullptr);
    std::string Write() const;

    std::uint8_t At(Point2 cell) const { return Cells[static_cast<std::size_t>(cell.x) * Height + cell.y]; }
    /// The nearest cell of the grid.
    Point2 Clamp(Point2 cell) const;
};

} // namespace Tarvish
