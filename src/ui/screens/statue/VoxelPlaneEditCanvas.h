// The pixel canvas on which one layer of a voxel statue is painted: a cell a voxel, the layer below showing through
// at half strength where this one is empty, and a grid over it.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Tarvish {

class Texture;
class UITexture;
struct VoxelStatue;

class VoxelPlaneEditCanvas : public UIWidget {
    COMPONENT(VoxelPlaneEditCanvas, UIWidget)

public:
    /// After a stroke that changed at least one voxel.
    Event<> Changed;
    /// The colour index that strokes paint; 0 empties.
    std::uint8_t Value = 1;

    /// Shows the layer `layer` of the statue as seen from `side`, whose first non-zero component picks the depth axis.
    /// Layers count from the side they are seen from.
    void SetVoxel(std::shared_ptr<VoxelStatue> statue, Vector3 side, int layer);
    /// The palette's colour of a value; clear for 0 and for a value beyond the palette.
    Color GetColor(int value) const;
    void CanvasReposition();
    /// Paints the cell under the pointer, and the cells on the way from the last one.
    void DrawCurrentTouch();
    /// False when the voxel held the value already.
    bool SetPixel(int column, int row, std::uint8_t value);

    int Columns() const;
    int Rows() const;
    /// The layer as drawn; null before the first SetVoxel.
    const std::shared_ptr<Texture>& Picture() const { return _canvas; }

private:
    void OnAwake() override;
    void OnPressed(Node*, bool pressed);
    /// The voxel of a canvas cell on a layer; none outside the statue.
    std::optional<std::uint8_t> VoxelAt(int column, int row, int depth) const;
    void SetVoxelAt(int column, int row, std::uint8_t value);
    int SizeAlong(int axis) const;

    Link<UITexture> _canvasWidget;
    ListObjectPool<UIWidget> _lines;
    std::shared_ptr<Texture> _canvas;
    std::shared_ptr<VoxelStatue> _voxel;
    // The statue's axes (0 x, 1 y, 2 z) along canvas columns, canvas rows and the depth.
    int _columnAxis = 0, _rowAxis = 2, _depthAxis = 1;
    int _index = 0;
    /// The layer drawn under this one, which is the previous floor; none for the first.
    int _behind = -1;
    Point2 _prevPos{-1, -1};
};

} // namespace Tarvish
