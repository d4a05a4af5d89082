// A shared picture of portraits, each composed once into a cell of its own while some widget shows it. The widgets that
// show faces from it draw them as parts of one picture, in a batch with the widgets around them, instead of each with
// a material of its own that reads four pictures and splits its panel's drawing into separate draws.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "engine/math/Rect.h"

#include <memory>
#include <vector>

namespace Tarvish {

class Material;
class RenderTexture;
class UITexture;

class PortraitAtlas {
public:
    /// A cell's side in pixels: room for a face of up to 62 pixels inside a clear border, which keeps its neighbours'
    /// pixels out of its filtering.
    static constexpr int CellSize = 64;
    static constexpr int CellsAcross = 8;
    static constexpr int PictureSize = CellSize * CellsAcross;

    /// A face's place in the picture: it stays there while someone holds it.
    struct Cell {
        int Index = 0;
        PortraitArgument Argument;
        int Pixels = 0;
        /// In fractions of the picture, from its bottom left.
        Rect Area;
        bool Composed = false;
    };

    /// Shows the face on the widget, composed at that many pixels a side, as the widget shows on the screen, and
    /// returns its cell for the caller to hold while the widget shows it. Null, with the widget untouched, where the
    /// picture cannot take it: a preset, no device to draw with, a face too large or a picture full.
    std::shared_ptr<const Cell> Show(const PortraitArgument& argument, int pixels, UITexture& widget);
    /// Composes the faces that had to wait for drawing to be on: call it every frame while faces are shown.
    void ComposeWaiting();

    const std::shared_ptr<RenderTexture>& Picture() const { return _picture; }

private:
    std::shared_ptr<Cell> Find(const PortraitArgument& argument, int pixels);
    std::shared_ptr<Cell> Place(const PortraitArgument& argument, int pixels);
    void Compose(Cell& cell);

    std::shared_ptr<RenderTexture> _picture;
    std::shared_ptr<Material> _clear;
    /// By index; a cell is free once nobody holds it.
    std::vector<std::weak_ptr<Cell>> _cells;
};

} // namespace Tarvish
