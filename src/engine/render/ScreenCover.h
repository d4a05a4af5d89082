// Which cells of a coarse grid over a view some drawing may cover: finer than one box around it where its parts lie
// apart, such as labels over figures across the screen, and cheap to test against another's.
#pragma once

#include "engine/math/Rect.h"

#include <bitset>
#include <vector>

namespace Tarvish {

class ScreenCover {
public:
    static constexpr int Columns = 64;
    static constexpr int Rows = 36;

    explicit ScreenCover(const Rect& view) : _view(view) {}

    /// Marks every cell that the area touches.
    void Add(const Rect& area);
    bool Overlaps(const ScreenCover& other) const { return (_cells & other._cells).any(); }
    bool IsEmpty() const { return _cells.none(); }
    ScreenCover& operator|=(const ScreenCover& other) {
        _cells |= other._cells;
        return *this;
    }
    /// Keeps only the cells that both mark.
    ScreenCover& operator&=(const ScreenCover& other) {
        _cells &= other._cells;
        return *this;
    }
    /// Unmarks the cells that the other marks.
    ScreenCover& operator-=(const ScreenCover& other) {
        _cells &= ~other._cells;
        return *this;
    }
    /// Marks every cell.
    void Fill() { _cells.set(); }
    bool IsFull() const { return _cells.all(); }
    /// The cells marked, in runs along each row, in fractions of the view.
    std::vector<Rect> Runs() const;
    /// The cells marked, or those left unmarked, in fractions of the view, as few boxes as runs along the rows make
    /// when each is joined with the runs of the same columns in the rows above it: a pass over the screen drawn in such
    /// parts shades the cells along the parts' edges twice, so the fewer, the cheaper.
    std::vector<Rect> Boxes(bool marked = true) const;
    /// The same boxes in the pixels of a picture of that size over the view: each holds the pixels whose middles lie in
    /// its cells, as a draw covers them, and an edge between two cells is the same pixel for the boxes on either side.
    std::vector<Rect> PixelBoxes(bool marked, int width, int height) const;

private:
    Rect _view;
    std::bitset<Columns * Rows> _cells;
};

} // namespace Tarvish
