// A rectangular grid of bits. Cells outside it read as false and ignore writes.
#pragma once

#include <string>
#include <vector>

namespace Tarvish {

class BitArray2D {
public:
    BitArray2D() = default;
    BitArray2D(int width, int height) { Resize(width, height); }

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Clears every bit, also when the size stays the same.
    void Resize(int width, int height);
    void SetAll(bool value);
    bool Get(int x, int y) const { return Holds(x, y) && _bits[x + y * _width]; }
    void Set(int x, int y, bool value);

    /// Copies as many bits as both grids have, row after row, whatever the target's shape.
    void CopyTo(BitArray2D& target) const;

    /// "1" and "0" for every bit, row after row.
    std::string AsString() const;

private:
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    std::vector<bool> _bits;
    int _width = 0;
    int _height = 0;
};

} // namespace Tarvish
