/*
 * Draws a tool's pattern as pooled boxes laid out around a centre, or falls back to one icon when
 * the tool has no pattern. ShowPreview rebuilds the whole view, while SetColor recolours what is
 * there; both reach the boxes through BoxPool, which prepares the pool at first use.
 */
#include "ui/screens/pixelart/DrawPixelStylePreview.h"

#include "engine/scene/Node.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(DrawPixelStylePreview, _boxPrefab, _previewAsIcon, _eraserPreviewColor);

ListObjectPool<UISprite>& DrawPixelStylePreview::BoxPool() {
    if (!_boxPool.BaseObject) {
        _boxPool.BaseObject = _boxPrefab.Get();
        _boxPool.Init();
    }
    return _boxPool;
}

void DrawPixelStylePreview::ShowPreview(const ToolDatum& data, Color targetColor) {
    ListObjectPool<UISprite>& boxes = BoxPool();
    if (!data.HasNodeStylePreview()) {
        _previewAsIcon->GetNode()->SetActive(true);
        _previewAsIcon->SetSpriteName(data.IconKey());
        _previewAsIcon->SetColor(targetColor);
        _nodeInstance.clear();
        boxes.Clear();
        return;
    }
    _previewAsIcon->GetNode()->SetActive(false);
    const auto points = DrawExtension::GetNode(&data);
    _nodeInstance.assign(points.begin(), points.end());
    const Point2 contour = DrawExtension::GetContourSquareSize(points);
    const int cw = _boxPrefab->Width(), ch = _boxPrefab->Height();
    const bool isBrush = data.Tool() == ToolType::Brush, isEraser = data.Tool() == ToolType::Eraser;
    int used = 0;
    for (int row = 0; row < contour.y; ++row) {
        for (int column = 0; column < contour.x; ++column) {
            // Offsets count from the middle cell, as the pattern's points do: a contour of 3 gives
            // -1, 0 and 1. With boxes 4 wide, their x positions are -5, 0 and 5.
            const Point2 offset{column - contour.x / 2, row - contour.y / 2};
            const bool painted = std::find(_nodeInstance.begin(), _nodeInstance.end(), offset) != _nodeInstance.end();
            // The brush also shows its unpainted cells, as dotted boxes; other tools leave them
            // out.
            if (!painted && !isBrush) continue;
            UISprite* box = boxes.GetOrAdd(used++);
            box->GetNode()->SetActive(true);
            // One unit between cells, the grid centred on the widget, row 0 at the bottom.
            box->GetNode()->SetLocalPosition({static_cast<float>(offset.x + cw * (2 * column + 1 - contour.x) / 2),
                                              static_cast<float>(offset.y + ch * (2 * row + 1 - contour.y) / 2), 0});
            box->SetSpriteName(painted && !isEraser ? FilledBox : DottedBox);
            box->SetColor(painted && isEraser ? _eraserPreviewColor : targetColor);
        }
    }
    // Boxes beyond this count are left over from a larger pattern.
    boxes.Set(used);
}

void DrawPixelStylePreview::SetColor(const ToolDatum& data, Color col) {
    // The eraser's preview stays white whatever colour is chosen.
    if (data.Tool() == ToolType::Eraser) col = Colors::White;
    _previewAsIcon->SetColor(col);
    for (UISprite* box : BoxPool()) box->SetColor(col);
}

} // namespace Tarvish::UI
