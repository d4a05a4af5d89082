/*
 * Maps one layer of a voxel statue to a texture with a pixel per voxel, and turns presses and
 * drags into voxel writes. SetVoxel picks the axes and the layer and draws the whole picture;
 * after that SetPixel changes a voxel and its pixel together, so a stroke needs no full redraw.
 * The voxel accessors rely on the statue and axes that SetVoxel stored, so it has to come first.
 */
#include "ui/screens/statue/VoxelPlaneEditCanvas.h"

#include "engine/render/Texture.h"
#include "logic/statue/VoxelStatue.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(VoxelPlaneEditCanvas, _canvasWidget, _lines, Value);

namespace {

constexpr Color Clear{0, 0, 0, 0};
constexpr float BehindAlpha = 0.5f;
constexpr TextureSampling CanvasSampling{.Filter = TextureFilter::Point, .Wrap = TextureWrap::Clamp};

// A vector with neither x nor y counts as z, even a zero one, which is why SetVoxel turns a zero
// side away beforehand.
int FirstAxis(Vector3 side) {
    if (side.x != 0) return 0;
    return side.y != 0 ? 1 : 2;
}

} // namespace

void VoxelPlaneEditCanvas::OnAwake() {
    UIWidget::OnAwake();
    _lines.Init();
    PointerEvents* events = PointerEvents::Get(_canvasWidget->GetNode());
    events->Pressed.Add(this, &VoxelPlaneEditCanvas::OnPressed);
    events->Dragged.Add(this, [this](Node*, Vector2) { DrawCurrentTouch(); });
}

void VoxelPlaneEditCanvas::OnPressed(Node*, bool pressed) {
    if (pressed) return DrawCurrentTouch();
    // The release forgets the last cell; otherwise the next press would draw a line from where
    // this stroke ended.
    _prevPos = {-1, -1};
}

int VoxelPlaneEditCanvas::SizeAlong(int axis) const {
    const Size3& size = _voxel->Size;
    return std::array{size.X, size.Y, size.Z}[axis];
}

int VoxelPlaneEditCanvas::Columns() const {
    return _canvas ? _canvas->Width() : 0;
}

int VoxelPlaneEditCanvas::Rows() const {
    return _canvas ? _canvas->Height() : 0;
}

std::optional<std::uint8_t> VoxelPlaneEditCanvas::VoxelAt(int column, int row, int depth) const {
    std::array<int, 3> at{};
    at[_columnAxis] = column;
    at[_rowAxis] = row;
    at[_depthAxis] = depth;
    return _voxel->TryGetVoxel(at[0], at[1], at[2]);
}

void VoxelPlaneEditCanvas::SetVoxelAt(int column, int row, std::uint8_t value) {
    std::array<int, 3> at{};
    at[_columnAxis] = column;
    at[_rowAxis] = row;
    at[_depthAxis] = _index;
    _voxel->SetVoxel(at[0], at[1], at[2], value);
}

void VoxelPlaneEditCanvas::SetVoxel(std::shared_ptr<VoxelStatue> statue, Vector3 side, int layer) {
    if (!statue || side == Vector3(0)) return;
    _voxel = std::move(statue);
    _depthAxis = FirstAxis(side);
    // Seen along x the canvas spans y and z, along y it spans x and z, along z x and y.
    _columnAxis = _depthAxis == 0 ? 1 : 0;
    _rowAxis = _depthAxis == 2 ? 1 : 2;
    const bool fromBelow = side[_depthAxis] < 0;
    const int depth = SizeAlong(_depthAxis);
    // From a negative side the layers count down from the far end: with a depth of 8, layer 2 is
    // index 5 and the layer behind it is 6, while from a positive side they are 2 and 1. A layer
    // out of range goes to the nearest end, and the inner max keeps the upper bound from falling
    // below the lower one.
    _index = std::clamp(fromBelow ? depth - 1 - layer : layer, 0, std::max(depth - 1, 0));
    _behind = fromBelow ? _index + 1 : _index - 1;

    const int width = SizeAlong(_columnAxis);
    const int height = SizeAlong(_rowAxis);
    if (!_canvas || _canvas->Width() != width || _canvas->Height() != height) {
        _canvas = std::make_shared<Texture>(Image(width, height), CanvasSampling);
        _canvasWidget->SetMainTexture(_canvas);
    }
    Image& picture = _canvas->EditPixels();
    // Layer 0 has nothing behind it: _behind is then -1, or equal to the depth when counted from
    // the far end.
    const bool hasBehind = _behind >= 0 && _behind < depth;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const std::uint8_t value = VoxelAt(column, row, _index).value_or(0);
            Color shown = GetColor(value);
            if (value == 0 && hasBehind) {
                const std::uint8_t below = VoxelAt(column, row, _behind).value_or(0);
                shown = below == 0 ? Clear : GetColor(below);
                shown.a *= BehindAlpha;
            }
            picture.SetPixel(column, row, shown);
        }
    }
    CanvasReposition();
}

Color VoxelPlaneEditCanvas::GetColor(int value) const {
    // Value 0 means empty, so the palette is shifted by one: with 4 colours, value 1 reads entry 0
    // and value 4 is the last that has a colour.
    if (!_voxel || value <= 0 || value > int(_voxel->Colors.size())) return Clear;
    return _voxel->Colors[value - 1];
}

void VoxelPlaneEditCanvas::CanvasReposition() {
    const int side = std::min(Width(), Height());
    _canvasWidget->SetDimensions(side, side);
    _canvasWidget->GetNode()->SetActive(_canvas != nullptr);
    if (!_canvas) return _lines.Set(0);
    const int cells = _canvas->Width();
    // Cells need one line more than their number in each direction: 8 cells take 18 widgets, of
    // which 0 to 8 run across and 9 to 17 run down.
    _lines.Set(2 * (cells + 1));
    const float step = float(side) / float(std::max(cells, 1));
    for (int j = 0; j <= cells; ++j) {
        // Offsets are centred on the canvas: with a side of 160 and 8 cells they go from -80 to 80
        // in steps of 20.
        const float offset = step * (float(j) - float(cells) / 2);
        UIWidget* across = _lines[j];
        across->SetWidth(side);
        across->GetNode()->SetLocalPosition({0, offset, 0});
        across->GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
        UIWidget* down = _lines[cells + 1 + j];
        down->SetWidth(side);
        down->GetNode()->SetLocalPosition({offset, 0, 0});
        down->GetNode()->SetLocalRotation(AngleAxis(90, {0, 0, 1}));
    }
}

void VoxelPlaneEditCanvas::DrawCurrentTouch() {
    if (!_canvas || !_voxel) return;
    const Vector3 local = _canvasWidget->GetNode()->ToLocal(EventCamera::LastWorldPosition());
    const Box2 box = _canvasWidget->LocalBox();
    // At least 1 each way, so that a widget without an extent causes no division by zero.
    const Vector2 size = glm::max(box.Size(), Vector2(1));
    const int width = _canvas->Width();
    const int height = _canvas->Height();
    // With a box from -80 to 80 and 8 columns, x = 30 gives 110 * 8 / 160 = 5.5, so column 5. The
    // clamp makes a drag beyond the edge paint the border cell.
    const Point2 cell{std::clamp(int((local.x - box.Min.x) * float(width) / size.x), 0, width - 1),
                      std::clamp(int((local.y - box.Min.y) * float(height) / size.y), 0, height - 1)};
    // This also keeps the distance below from being zero when the direction is divided by it.
    if (cell == _prevPos) return;

    bool changed = false;
    if (_prevPos != Point2{-1, -1}) {
        // A quick drag skips cells between two events: the line between them is painted too.
        const Vector2 from = _prevPos.ToVector2();
        const Vector2 to = cell.ToVector2();
        const float distance = glm::length(to - from);
        const Vector2 direction = (to - from) / distance;
        // Goes one cell length at a time, with the last step cut to the end: from (0, 0) to (2, 1)
        // the points lie at distances 1, 2 and about 2.24.
        for (int step = 1; step <= int(std::ceil(distance)); ++step) {
            const Point2 on(from + direction * std::min(float(step), distance));
            changed |= SetPixel(on.x, on.y, Value);
        }
    }
    // A press has no line before it, so its cell is painted here. After a line this may repeat the
    // last point, which SetPixel then leaves alone.
    changed |= SetPixel(cell.x, cell.y, Value);
    _prevPos = cell;
    // Raised once for the whole line, after its voxels are written, so that a listener which
    // rebuilds a mesh does so once per event.
    if (changed) Changed.Raise();
}

bool VoxelPlaneEditCanvas::SetPixel(int column, int row, std::uint8_t value) {
    const auto held = VoxelAt(column, row, _index);
    if (!held || *held == value) return false;
    SetVoxelAt(column, row, value);
    _canvas->EditPixels().SetPixel(column, row, GetColor(value));
    return true;
}

} // namespace Tarvish
