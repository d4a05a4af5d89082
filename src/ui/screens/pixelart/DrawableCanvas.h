// The drawing surface of the pixel-art editor: shows one frame, turns touches into pixels and strokes with the current
// tool, zooms and pans with two fingers (or the wheel and a held button), lays a pixel grid over the picture and drives
// the undo and redo buttons.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/screens/pixelart/tools/DrawHistory.h"
#include "ui/screens/pixelart/tools/Drawer.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <optional>

namespace Tarvish {
class SelectableButton;
class Texture;
class UICollider;
class UISprite;
class UITexture;
class UIWidget;
struct InputCommandMessage;
} // namespace Tarvish

namespace Tarvish::UI {

class ToolDatum;

class DrawableCanvas : public Component {
    COMPONENT(DrawableCanvas, Component)

public:
    /// Drawing waits this long after the last zoom or pan.
    static constexpr double BlockSeconds = 0.2;
    static constexpr float MinZoom = 1, MaxZoom = 3;

    /// A tap on the picture: the pixel and its colour.
    Event<int, int, Color32> Clicked;

    Color32 CurrentColor{0, 0, 0, 255};
    /// Set by every change of the history; the editor's autosave clears it.
    bool IsRequiringSave = false;
    float CurrentZoomScale() const { return _currentZoomScale; }
    UICollider* TouchCollider() const;
    bool IsDrawing() const { return _history.HasHistory(); }
    ToolDatum* CurrentTool() const { return _currentTool; }
    void SetCurrentTool(ToolDatum* tool);
    const std::shared_ptr<Texture>& Canvas() const { return _canvas; }
    DrawHistory& History() { return _history; }

    void Opened();
    void SetCanvas(std::shared_ptr<Texture> texture);
    void Zoom(float ratio);
    void RepositionGrid(int size);
    void SetGridVisibility(bool isActive);
    void OnScreenResized();
    void FillBucket(int x, int y, Color32 targetColor);
    void ClearCanvas();
    void OnGestureZoomProcess(const InputCommandMessage& message);
    void OnGestureMoveProcess(const InputCommandMessage& message);

    /// The pixel under a screen point, clamped to the picture.
    Point2 PixelAt(Vector2 screenPosition) const;
    /// A stroke's step at a pixel, as a press or drag there draws it; the history's step ends at the release.
    void DrawAt(Point2 pixel);
    void EndStroke();

private:
    void OnStart() override;
    void OnDisable() override;

    void OnPress(Node*, bool pressed);
    void OnDrag(Node*, Vector2);
    void OnTap(Node*);
    bool IsDrawingTouch() const;
    void DrawPoint(Image& picture, Point2 pixel, int kernel, Color32 color, std::span<const Point2> points);
    /// The picture's side for a zoom; a negative ratio keeps the current one.
    int FitSize(float ratio);
    void Resize(int size);
    /// The picture's shown size when its longer side has that length.
    Vector2 DisplayedSize(int size) const;
    void KeepWithinBounds();
    void BlockDrawing();
    Routine CoBlockDrawing();
    void OnHistoryUpdated();

    bool _blockDrawing = false;
    Link<UIWidget> _canvasArea;
    Link<UITexture> _canvasTexture;
    ListObjectPool<UISprite> _lines;
    Link<SelectableButton> _undoButton;
    Link<SelectableButton> _redoButton;
    Vector2 _padding{};
    Vector2 _extraDrawableAreaSize{50, 50};
    float _initialZoomSize = 1.2f;

    std::shared_ptr<Texture> _canvas;
    std::optional<Point2> _prevPos;
    PenDrawer _penDrawer;
    BrushDrawer _brushDrawer;
    DrawHistory _history;
    ToolDatum* _currentTool = nullptr;
    RoutineHandle _blockDrawingBinder;
    float _currentZoomScale = 1;
    bool _gridVisible = true;
};

} // namespace Tarvish::UI
