/*
 * Turns touches into pixels of the current texture and shows that texture with its grid at the
 * chosen zoom. Press and drag pass through IsDrawingTouch and PixelAt to DrawAt, which joins the
 * points of a stroke and records its changes in `_history`; taps are handed on through Clicked.
 * Zoom and move gestures change the board's size or position and block drawing for a moment.
 * SetCanvas must supply a texture before anything can be drawn, and history changes raise
 * IsRequiringSave, which the owner of the canvas lowers after saving.
 */
#include "ui/screens/pixelart/DrawableCanvas.h"

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/input/InputCommand.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(DrawableCanvas, _canvasArea, _canvasTexture, _lines, _undoButton, _redoButton, _padding,
                 _extraDrawableAreaSize, _initialZoomSize);

// Creates the collider at the first request, so callers need not check for one.
UICollider* DrawableCanvas::TouchCollider() const {
    return _canvasTexture->GetNode()->GetOrAdd<UICollider>();
}

void DrawableCanvas::SetCurrentTool(ToolDatum* tool) {
    // The new tool learns which one it replaces, before `_currentTool` is overwritten. After pen
    // and then eyedropper, the eyedropper knows the pen and the editor can go back to it.
    if (tool) tool->SetPreviousDrawableTool(_currentTool);
    _currentTool = tool;
}

void DrawableCanvas::OnStart() {
    Node* picture = _canvasTexture->GetNode();
    PointerEvents* events = PointerEvents::Get(picture);
    events->Pressed.Add(this, &DrawableCanvas::OnPress);
    events->Dragged.Add(this, &DrawableCanvas::OnDrag);
    events->Clicked.Add(this, &DrawableCanvas::OnTap);
    _undoButton->Clicked.Add(this, [this] {
        if (_canvas) _history.Undo(_canvas->EditPixels());
    });
    _redoButton->Clicked.Add(this, [this] {
        if (_canvas) _history.Redo(_canvas->EditPixels());
    });
    _history.HistoryUpdated.Add(this, &DrawableCanvas::OnHistoryUpdated);
    // Called once by hand, so that the undo and redo buttons match the history before its first
    // change.
    OnHistoryUpdated();
}

void DrawableCanvas::OnDisable() {
    Component::OnDisable();
    _history.Clear();
}

void DrawableCanvas::OnHistoryUpdated() {
    if (_history.HasHistory()) IsRequiringSave = true;
    _redoButton->SetDisabled(!_history.CanRedo());
    _undoButton->SetDisabled(_history.Cursor() < 1);
}

void DrawableCanvas::Opened() {
    _currentZoomScale = 1;
    // Stopping the routine keeps it from reaching its last line, so the flag it would have cleared
    // is cleared here.
    _blockDrawing = false;
    _blockDrawingBinder.Stop();
    GetNode()->SetLocalPosition({0, 0, 0});
}

void DrawableCanvas::SetCanvas(std::shared_ptr<Texture> texture) {
    IsRequiringSave = false;
    _canvas = std::move(texture);
    _canvasTexture->SetMainTexture(_canvas);
    // Without this, the first touch on the new picture would be joined by a line to the last point
    // on the old one. The history goes too, since its entries describe the old picture's pixels.
    _prevPos.reset();
    _history.Clear();
    // Clearing counts as a change; a picture just shown has none.
    IsRequiringSave = false;
    Resize(FitSize(_initialZoomSize));
    _canvasTexture->GetNode()->SetActive(_canvas != nullptr);
    if (_canvas) RepositionGrid(FitSize(-1));
}

// Gives the length in units of the picture's longer side. A ratio of 0 or more becomes the current
// zoom; a negative one keeps it. With an area of 640 by 800, padding of 40 and an initial zoom of
// 1, the shorter side leaves 600, and a zoom of 2 gives 1200.
int DrawableCanvas::FitSize(float ratio) {
    if (ratio >= 0) _currentZoomScale = ratio;
    const float side = std::min(_canvasArea->Width() - _padding.x, _canvasArea->Height() - _padding.y);
    return std::max(1, static_cast<int>(std::floor(_currentZoomScale * side / _initialZoomSize)));
}

Vector2 DrawableCanvas::DisplayedSize(int size) const {
    // The longer side takes the size and the pixels stay square, so that a wide board is not stretched.
    if (!_canvas) return Vector2(static_cast<float>(size));
    // For a size of 600, a picture of 32 by 16 has cells of 18.75 and is shown at 600 by 300.
    const float cell = static_cast<float>(size) / static_cast<float>(std::max(_canvas->Width(), _canvas->Height()));
    return {std::floor(cell * _canvas->Width()), std::floor(cell * _canvas->Height())};
}

void DrawableCanvas::Resize(int size) {
    const Vector2 shown = DisplayedSize(size);
    _canvasTexture->SetDimensions(static_cast<int>(shown.x), static_cast<int>(shown.y));
    // The touch area is larger than the picture by the extra margin, so a stroke can begin or run
    // outside the edge; PixelAt maps such points to the nearest edge pixel.
    TouchCollider()->SetBox({0, 0}, shown + _extraDrawableAreaSize);
}

void DrawableCanvas::Zoom(float ratio) {
    const int size = FitSize(ratio);
    Resize(size);
    RepositionGrid(size);
}

void DrawableCanvas::OnScreenResized() {
    Zoom(-1);
}

void DrawableCanvas::RepositionGrid(int size) {
    if (!_canvas) return;
    const int width = _canvas->Width(), height = _canvas->Height();
    const Vector2 shown = DisplayedSize(size);
    const float cell = shown.x / static_cast<float>(width);
    _lines.Init();
    // One more line than cells in each direction: a picture 4 wide and 2 high needs 3 rows and 5
    // columns, 8 in all, with rows at indices 0 to 2 and columns at 3 to 7.
    _lines.Set(width + height + 2);
    // Rows first, then columns, each centred on the picture.
    for (int i = 0; i <= height; ++i) {
        UISprite* line = _lines[i];
        // This is the identity rotation. Lines are reused, and one that was a column of an earlier
        // picture has to be turned back.
        line->GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
        line->GetNode()->SetLocalPosition({0, cell * (static_cast<float>(i) - static_cast<float>(height) / 2), 0});
        line->SetWidth(static_cast<int>(shown.x));
    }
    for (int i = 0; i <= width; ++i) {
        UISprite* line = _lines[height + 1 + i];
        // A column is the same sprite turned by a quarter, so its width sets its length on the
        // screen.
        line->GetNode()->SetLocalRotation(AngleAxis(90, {0, 0, 1}));
        line->GetNode()->SetLocalPosition({cell * (static_cast<float>(i) - static_cast<float>(width) / 2), 0, 0});
        line->SetWidth(static_cast<int>(shown.y));
    }
    SetGridVisibility(_gridVisible);
}

void DrawableCanvas::SetGridVisibility(bool isActive) {
    // Remembered even without a picture; RepositionGrid applies it once there is one.
    _gridVisible = isActive;
    if (!_canvas) return;
    const int width = _canvas->Width(), height = _canvas->Height();
    for (int i = 0; i < _lines.Count(); ++i) {
        // The first and last line of each direction frame the picture and stay visible with the
        // grid off. For 4 by 2 these are the indices 0, 2, 3 and 7.
        const bool border = i == 0 || i == height || i == height + 1 || i == height + width + 1;
        _lines[i]->GetNode()->SetActive(border || isActive);
    }
}

void DrawableCanvas::FillBucket(int x, int y, Color32 targetColor) {
    if (!_canvas) return;
    DrawExtension::FloodFill(_canvas->EditPixels(), x, y, targetColor, _history);
    // Closes the step, so one undo takes back the whole fill.
    _history.FinishSequence();
}

void DrawableCanvas::ClearCanvas() {
    if (!_canvas) return;
    // The old colours are recorded before the picture is cleared, as they can no longer be read
    // afterwards. The clearing is one undo step.
    const Image& pixels = _canvas->Pixels();
    for (int x = 0; x < pixels.Width(); ++x)
        for (int y = 0; y < pixels.Height(); ++y) _history.Add(x, y, DrawExtension::GetPixel(pixels, x, y), {});
    _history.FinishSequence();
    DrawExtension::Clear(_canvas);
}

Point2 DrawableCanvas::PixelAt(Vector2 screenPosition) const {
    if (!_canvas) return {0, 0};
    const Vector2 local = NodeSpace::FromScreen(*_canvasTexture->GetNode(), screenPosition);
    const Box2 box = _canvasTexture->LocalBox();
    const Vector2 fromCorner = local - box.Min;
    const Vector2 size = box.Size();
    // With a box 320 wide and 32 pixels, a point 105 from the corner gives 10.5 and so pixel 10.
    // The far edge gives 32, which the clamp brings to 31. The lower bound of 1 on the box size
    // avoids a division by zero.
    const int x = static_cast<int>(std::trunc(fromCorner.x * _canvas->Width() / std::max(size.x, 1.0f)));
    const int y = static_cast<int>(std::trunc(fromCorner.y * _canvas->Height() / std::max(size.y, 1.0f)));
    return {std::clamp(x, 0, _canvas->Width() - 1), std::clamp(y, 0, _canvas->Height() - 1)};
}

bool DrawableCanvas::IsDrawingTouch() const {
    const Pointer* touch = EventCamera::CurrentTouch();
    if (!touch || _blockDrawing) return false;
    // Fingers that have just been lifted do not count. Two that are still down mean a gesture, so
    // they do not draw.
    const auto fingers = std::count_if(Input::Touches().begin(), Input::Touches().end(),
                                       [](const Touch& finger) { return finger.State != Touch::Phase::Ended; });
    return fingers <= 1 && (touch->Id == Pointer::LeftButton || touch->Id == 0);
}

void DrawableCanvas::OnPress(Node*, bool pressed) {
    // A touch that may not draw also breaks the stroke, so that the next one does not start with a
    // line from the old point.
    if (!IsDrawingTouch()) return void(_prevPos.reset());
    if (pressed)
        DrawAt(PixelAt(EventCamera::CurrentTouch()->Position));
    else
        EndStroke();
}

void DrawableCanvas::OnDrag(Node*, Vector2) {
    if (!IsDrawingTouch()) return void(_prevPos.reset());
    DrawAt(PixelAt(EventCamera::CurrentTouch()->Position));
}

// Reports the pixel and its colour whatever the tool is; the listener decides whether it matters.
void DrawableCanvas::OnTap(Node*) {
    const Pointer* touch = EventCamera::CurrentTouch();
    if (!_canvas || !touch) return;
    const Point2 pixel = PixelAt(touch->Position);
    Clicked.Raise(pixel.x, pixel.y, DrawExtension::GetPixel(_canvas->Pixels(), pixel.x, pixel.y));
}

void DrawableCanvas::EndStroke() {
    _prevPos.reset();
    _history.FinishSequence();
}

void DrawableCanvas::DrawAt(Point2 pixel) {
    if (!_canvas || !_currentTool) return;
    const ToolType tool = _currentTool->Tool();
    if (tool != ToolType::Pen && tool != ToolType::Eraser && tool != ToolType::Brush) return;
    const std::span<const Point2> points = DrawExtension::GetNode(_currentTool);
    const int kernel = DrawExtension::GetContourSquareSize(points).x;
    const Color32 color = _currentTool->ChangeColorByTool(CurrentColor);
    // A finger resting on one pixel adds nothing. The return also ensures that the length below is
    // not zero when it divides.
    if (_prevPos == pixel) return;
    Image& picture = _canvas->EditPixels();
    if (_prevPos) {
        // Fills the gap between two touch events, one step a pixel of their distance.
        const Vector2 delta = pixel.ToVector2() - _prevPos->ToVector2();
        const float length = glm::length(delta);
        const Vector2 direction = delta / length;
        Vector2 position = _prevPos->ToVector2();
        // From (0, 0) to (3, 4) the length is 5, so five points follow at steps of (0.6, 0.8).
        for (int i = 0; static_cast<float>(i) < length; ++i) {
            position += direction;
            DrawPoint(picture, Point2(position), kernel, color, points);
        }
    }
    // Draws the first point of a stroke, which has no line, and ensures that a line ends on the
    // touched pixel in spite of rounding.
    DrawPoint(picture, pixel, kernel, color, points);
    _prevPos = pixel;
}

void DrawableCanvas::DrawPoint(Image& picture, Point2 pixel, int kernel, Color32 color,
                               std::span<const Point2> points) {
    // The eraser uses the pen's drawer and differs through the colour that ChangeColorByTool gave.
    const DrawerBase& drawer =
        _currentTool->Tool() == ToolType::Brush ? static_cast<const DrawerBase&>(_brushDrawer) : _penDrawer;
    drawer.Draw(picture, pixel.x, pixel.y, kernel, color, points, _history);
}

void DrawableCanvas::OnGestureZoomProcess(const InputCommandMessage& message) {
    const float z = message.GestureVector.z;
    // The gesture scales the current zoom: at 2, a z of 0.1 gives 2.2, within MinZoom and MaxZoom.
    const float ratio = std::clamp(_currentZoomScale * (1 + z), MinZoom, MaxZoom);
    Zoom(ratio);
    KeepWithinBounds();
    // At a zoom of 1 or less, pinching in draws the board back to the centre: a z of -0.1 keeps
    // 0.7 of its offset, and from about -0.33 none is left.
    if (ratio <= 1) GetNode()->SetLocalPosition(GetNode()->LocalPosition() * (1 - std::clamp(-3 * z, 0.0f, 1.0f)));
    BlockDrawing();
}

void DrawableCanvas::OnGestureMoveProcess(const InputCommandMessage& message) {
    if (_currentZoomScale <= 1) return;
    // The gesture moves in screen pixels; the board moves in its parent's units.
    Node* board = GetNode();
    const Node& parent = *board->Parent();
    const Vector2 from = Vector2(EventCamera::LastEventPosition());
    // Both ends of the movement are converted and subtracted, so the parent's own position cancels
    // out and its scale remains.
    const Vector2 moved =
        NodeSpace::FromScreen(parent, from + Vector2(message.GestureVector)) - NodeSpace::FromScreen(parent, from);
    board->SetLocalPosition(board->LocalPosition() + Vector3(moved, 0));
    KeepWithinBounds();
    BlockDrawing();
}

void DrawableCanvas::KeepWithinBounds() {
    // A picture larger than its area moves until its edge, and the touch margin, reach the area's.
    const Vector2 touch = TouchCollider()->Area().Size();
    // Half of what sticks out: a touch area 1000 wide over a canvas area of 600 lets the board
    // move 200 to either side. When nothing sticks out, the board is centred. The collider must
    // have its new size by now, so zooming resizes before it calls this.
    const float hx = touch.x / 2 - static_cast<float>(_canvasArea->Width()) / 2;
    const float hy = touch.y / 2 - static_cast<float>(_canvasArea->Height()) / 2;
    Vector3 position = GetNode()->LocalPosition();
    position.x = hx > 0 ? std::clamp(position.x, -hx, hx) : 0;
    position.y = hy > 0 ? std::clamp(position.y, -hy, hy) : 0;
    GetNode()->SetLocalPosition(position);
}

// Restarts the wait at each gesture event, so drawing returns BlockSeconds after the last one and
// a finger lifted late leaves no mark in that time.
void DrawableCanvas::BlockDrawing() {
    _blockDrawingBinder.Stop();
    _blockDrawingBinder = StartRoutine(CoBlockDrawing());
}

Routine DrawableCanvas::CoBlockDrawing() {
    _blockDrawing = true;
    co_await Seconds(BlockSeconds);
    _blockDrawing = false;
}

} // namespace Tarvish::UI
