/*
 * Keeps the grid as one flat run of bits, with cell (x, y) at x + y * width.
 */
#include "core/collections/BitArray2D.h"

#include <algorithm>

namespace Tarvish {

void BitArray2D::Resize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _bits.assign(static_cast<std::size_t>(_width) * _height, false);
}

void BitArray2D::SetAll(bool value) {
    _bits.assign(_bits.size(), value);
}

void BitArray2D::Set(int x, int y, bool value) {
    if (Holds(x, y)) _bits[x + y * _width] = value;
}

// Bits go by position, not by cell: from a grid 4 wide into one 3 wide, (3, 0) lands at (0, 1).
void BitArray2D::CopyTo(BitArray2D& target) const {
    std::copy_n(_bits.begin(), std::min(_bits.size(), target._bits.size()), target._bits.begin());
}

std::string BitArray2D::AsString() const {
    std::string text;
    for (const bool bit : _bits) text += bit ? '1' : '0';
    return text;
}

} // namespace Tarvish
