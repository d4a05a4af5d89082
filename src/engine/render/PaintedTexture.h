// A picture made in memory that keeps no copy of its pixels. Its painter colours it a region at a time into a small
// scratch, which is uploaded as soon as it is filled: the whole picture when it is first drawn (and again should the
// GL context be made anew), then only the cells marked as changed, before the next draw.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <functional>
#include <vector>

namespace Tarvish {

class PaintedTexture : public Texture {
public:
    /// Fills `pixels`, `width` by `height` row after row, with the colours of the region whose first texel is at x, y.
    using Painter = std::function<void(int x, int y, int width, int height, Color32* pixels)>;

    /// Changes are marked by square cells of `cellSide` texels.
    PaintedTexture(int width, int height, int cellSide, Painter painter, TextureSampling sampling = {});

    /// Without a painter the picture is left clear.
    void SetPainter(Painter painter) {
        _painter = std::move(painter);
        Texture::MarkChanged();
    }
    /// The cell is painted again before the next draw. Cells outside the picture are ignored.
    void MarkChanged(int cellX, int cellY);
    bool HasChanges() const { return _hasChanges; }
    /// The whole picture as the painter colours it now, for whoever must look at it on this side.
    Image Painted() const;

protected:
    bool Refresh(bool isNew) override;

private:
    void Paint(int x, int y, int width, int height, Color32* pixels) const;
    void Upload(int x, int y, int width, int height);

    int _cellSide;
    int _cellsWide;
    int _cellsHigh;
    Painter _painter;
    std::vector<bool> _changed;
    bool _hasChanges = false;
    /// As wide as the picture and a cell high.
    std::vector<Color32> _scratch;
};

} // namespace Tarvish
