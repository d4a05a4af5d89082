/*
 * Serves a texture whose pixels are not kept but painted on demand by a callback. The picture is
 * divided into square cells; MarkChanged flags single cells, and Refresh repaints and uploads
 * those, or everything for a new texture. Painted makes the whole picture in memory without
 * touching the flags.
 */
#include "engine/render/PaintedTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace Tarvish {

// Cell counts round up so that a partial cell at the edge is covered: a width of 100 with cells of
// 32 gives 4, the last 4 pixels wide. A side below 1 is raised to 1, which keeps the division
// valid.
PaintedTexture::PaintedTexture(int width, int height, int cellSide, Painter painter, TextureSampling sampling)
    : Texture(width, height), _cellSide(std::max(cellSide, 1)), _cellsWide((width + _cellSide - 1) / _cellSide),
      _cellsHigh((height + _cellSide - 1) / _cellSide), _painter(std::move(painter)),
      _changed(static_cast<std::size_t>(_cellsWide) * _cellsHigh, false) {
    Sampling = sampling;
    // A chain of mip levels would have to be made from pixels that this side does not keep.
    Sampling.Mipmaps = false;
}

void PaintedTexture::MarkChanged(int cellX, int cellY) {
    // Cells outside the picture are ignored, so callers may mark an area that overlaps its edge.
    if (cellX < 0 || cellY < 0 || cellX >= _cellsWide || cellY >= _cellsHigh) return;
    _changed[static_cast<std::size_t>(cellY) * _cellsWide + cellX] = true;
    _hasChanges = true;
    Texture::MarkChanged();
}

// `pixels` needs room for width times height entries, in rows without gaps. With no painter the
// area becomes fully transparent.
void PaintedTexture::Paint(int x, int y, int width, int height, Color32* pixels) const {
    if (_painter)
        _painter(x, y, width, height, pixels);
    else
        std::fill_n(pixels, static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
}

Image PaintedTexture::Painted() const {
    Image picture(Width(), Height());
    // One band of cells is painted at a time, so the painter is never asked for more than a cell's
    // height at once; the last band may be shorter.
    std::vector<Color32> band(static_cast<std::size_t>(Width()) * _cellSide);
    for (int y = 0; y < Height(); y += _cellSide) {
        const int rows = std::min(_cellSide, Height() - y);
        Paint(0, y, Width(), rows, band.data());
        for (int row = 0; row < rows; ++row)
            std::memcpy(picture.Row(y + row), &band[static_cast<std::size_t>(row) * Width()],
                        static_cast<std::size_t>(Width()) * 4);
    }
    return picture;
}

// Writes to the texture currently bound, and needs the scratch sized by Refresh: full width by one
// cell's height, the largest area passed here.
void PaintedTexture::Upload(int x, int y, int width, int height) {
    Paint(x, y, width, height, _scratch.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _scratch.data());
}

bool PaintedTexture::Refresh(bool isNew) {
    if (!isNew && !_hasChanges) return false;
    _scratch.resize(static_cast<std::size_t>(Width()) * _cellSide);
    if (isNew) {
        // Only reserves the storage; the bands that follow fill all of it, whatever the flags say.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int y = 0; y < Height(); y += _cellSide) Upload(0, y, Width(), std::min(_cellSide, Height() - y));
    } else {
        // Each row of cells goes up as runs of changed cells side by side.
        for (int cellY = 0; cellY < _cellsHigh; ++cellY) {
            const std::size_t row = static_cast<std::size_t>(cellY) * _cellsWide;
            for (int cellX = 0; cellX < _cellsWide;) {
                if (!_changed[row + cellX]) {
                    ++cellX;
                    continue;
                }
                const int first = cellX;
                while (cellX < _cellsWide && _changed[row + cellX]) ++cellX;
                // With cells of 32, a width of 150 and cells 1, 2 and 4 changed, the runs are 64
                // pixels from x = 32 and 22 from x = 128, cut off at the edge.
                const int x = first * _cellSide, y = cellY * _cellSide;
                Upload(x, y, std::min(cellX * _cellSide, Width()) - x, std::min(_cellSide, Height() - y));
            }
        }
    }
    std::fill(_changed.begin(), _changed.end(), false);
    _hasChanges = false;
    // The scratch is small, but a picture seldom changes: it is made again when it does.
    _scratch = {};
    return true;
}

} // namespace Tarvish
