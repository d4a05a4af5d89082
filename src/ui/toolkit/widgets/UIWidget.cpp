/*
 * Keeps a widget's size, pivot, depth and colour, and turns changes to them into layout, placement
 * and vertices for its panel. Setters store values and raise flags; UpdateLayoutStep,
 * UpdateTransform and UpdateGeometry lower them again and return whether there is something to act
 * on. Enabled widgets wait in a shared list until PlaceWaitingWidgets or an earlier CreatePanel
 * joins them to a panel, and UpdateTransform needs that panel. Reading the size may itself settle
 * anchors and run a pending layout.
 */
#include "ui/toolkit/widgets/UIWidget.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {
namespace {

using ToolkitMath::RoundEven;
using ToolkitMath::RoundHalfUp;

// Weight of a panel's depth in RaycastDepth: depth 15 in a panel of depth 2 gives 2015. Widget
// depths of 1000 or more reach into the range of the next panel.
constexpr int DepthsInPanel = 1000;
constexpr int LargestSize = 100'000;

// Enabled widgets without a panel. They find one before the next frame is drawn, when their parent is settled.
std::vector<Ref<UIWidget>>& WaitingWidgets() {
    static std::vector<Ref<UIWidget>> widgets;
    return widgets;
}

Bounds BoundsOf(const Box2& box) {
    return {Vector3(box.Min, 0), Vector3(box.Max, 0)};
}

// Exact comparison of the first two columns, so the slightest scale or turn in the plane rules out
// pixel snapping.
bool OnlyTranslates(const Matrix4& matrix) {
    return matrix[0] == Vector4(1, 0, 0, 0) && matrix[1] == Vector4(0, 1, 0, 0);
}

} // namespace

DEFINE_COMPONENT(UIWidget, Keyed("color", _color), Opacity, Keyed("pivot", _pivot), Keyed("width", _width),
                 Keyed("height", _height), Keyed("depth", _depth), Keyed("drawRegion", _drawRegion),
                 Keyed("drawPanel", _drawPanel), Keyed("hideIfOffScreen", HideIfOffScreen),
                 Keyed("keepAspectRatio", KeepAspectRatio), Keyed("aspectRatio", AspectRatio));

glm::ivec2 UIWidget::Dimensions() const {
    Settle();
    if (_layoutPending) {
        auto& self = const_cast<UIWidget&>(*this);
        // Lowered before the call, so that an OnLayout which reads Width() does not start itself
        // again.
        self._layoutPending = false;
        self.OnLayout();
    }
    return {_width, _height};
}

Box2 UIWidget::LocalBox() const {
    const Vector2 size = Dimensions();
    // With a pivot offset of 0.5 on both axes, a size of 100 by 40 spans (-50, -20) to (50, 20).
    const Vector2 corner = -PivotOffset() * size;
    return {corner, corner + size};
}

Vector3 UIWidget::WorldCenter() const {
    return GetNode()->ToWorld(LocalCenter());
}
Bounds UIWidget::CalculateBounds() const {
    return BoundsOf(LocalBox());
}
Bounds UIWidget::CalculateBounds(const Node* relativeTo) const {
    return BoundsOf(BoxIn(relativeTo));
}

void UIWidget::SetDimensions(int width, int height) {
    Settle();
    if (width == _width && height == _height) return;
    // A locked ratio overrides one argument: based on height, ratio 1.5 and height 40 give width
    // 60. A free widget records its new ratio instead, unless the height is zero and would divide.
    if (KeepAspectRatio == AspectRatioSource::BasedOnHeight)
        width = RoundEven(static_cast<float>(height) * AspectRatio);
    else if (KeepAspectRatio == AspectRatioSource::BasedOnWidth)
        height = RoundEven(static_cast<float>(width) / AspectRatio);
    else if (height != 0)
        AspectRatio = static_cast<float>(width) / static_cast<float>(height);

    // The point that is pinned stays where it is.
    const Vector2 growth(width - _width, height - _height);
    // On a pinned axis the near anchor's pin counts first, then the far one's, then 0; elsewhere
    // the pivot itself is the fixed point.
    const auto pinOf = [this](const AnchorPoint& near, const AnchorPoint& far, int axis) {
        return IsPinned(axis) ? near.Pin.value_or(far.Pin.value_or(0)) : PivotOffset()[axis];
    };
    const Vector2 pin(pinOf(LeftAnchor, RightAnchor, 0), pinOf(BottomAnchor, TopAnchor, 1));
    // Growth happens around the pivot, so the node moves to make up for it: pivot 0.5, pin 0 and a
    // growth of 20 move it by 10, which leaves the near edge in place.
    if (pin != PivotOffset())
        GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vector3((PivotOffset() - pin) * growth, 0));
    OutdateLayouts();
    StoreSize({width, height});
}

// The common end of the size changes. OnSizeChanged runs only on a real change, after both fields
// are written.
void UIWidget::StoreSize(glm::ivec2 size) {
    if (size == glm::ivec2(_width, _height)) return;
    _width = size.x;
    _height = size.y;
    _changed = _movedEvent = _resized = true;
    OnSizeChanged();
}

void UIWidget::Resize(int axis, int length) {
    Settle();
    glm::ivec2 size(_width, _height);
    length = std::max(length, axis == 0 ? MinWidth() : MinHeight());
    // The side that the aspect ratio derives from the other cannot be set directly; such a request
    // is dropped.
    const auto derived = axis == 0 ? AspectRatioSource::BasedOnHeight : AspectRatioSource::BasedOnWidth;
    if (length == size[axis] || KeepAspectRatio == derived) return;
    if (!IsStretched(axis)) {
        size[axis] = length;
        return SetDimensions(size.x, size.y);
    }

    // The fraction of the rectangle that stays put: the pivot between two anchors, else the anchored side.
    const bool nearHeld = (axis == 0 ? LeftAnchor : BottomAnchor).HasTarget();
    const bool farHeld = (axis == 0 ? RightAnchor : TopAnchor).HasTarget();
    const float fixed = nearHeld && farHeld ? PivotOffset()[axis] : nearHeld ? 0.f : 1.f;
    int growth = std::min(length, LargestSize) - size[axis];
    // Growth around the middle is split in two, so it must be even for whole shifts: 7 becomes 6,
    // -7 becomes -8, and 1 becomes 0 and changes nothing.
    if (fixed == 0.5f) growth &= ~1;
    if (growth == 0) return;

    size[axis] += growth;
    Vector3 shift{};
    shift[axis] = (PivotOffset()[axis] - fixed) * static_cast<float>(growth);
    // The shift is along the widget's own axis, while the position is in the parent's space, hence
    // the rotation.
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + GetNode()->LocalRotation() * shift);
    SetDimensions(size.x, size.y);
    // Must come last: the anchors are taken from the box at its new size and position.
    KeepAnchorsAt(LocalBox().Moved(GetNode()->LocalPosition()));
}

void UIWidget::SetRect(float x, float y, float width, float height) {
    Settle();
    const Box2 box{{x, y}, {x + width, y + height}};
    const Vector2 pivot = PivotOffset();
    const auto fit = [](float length, float pivotOffset, int least) {
        // A centred pivot gets an even length, such as 100 for 101, so that half of it is whole.
        // The minimum is applied after that and wins.
        return std::max(least, RoundHalfUp(length) & (pivotOffset == 0.5f ? ~1 : ~0));
    };
    SetDimensions(fit(width, pivot.x, MinWidth()), fit(height, pivot.y, MinHeight()));
    GetNode()->SetLocalPosition({glm::floor(box.At(pivot) + 0.5f), GetNode()->LocalPosition().z});
    // The anchors keep the box as requested, not its rounded version.
    KeepAnchorsAt(box);
}

RectPlacement UIWidget::GetPlacement() const {
    RectPlacement placement = UIRect::GetPlacement();
    // Read from the fields and not through Width(), which could run a pending layout.
    placement.Size = {_width, _height};
    placement.Pivot = _pivot;
    return placement;
}

void UIWidget::SetPlacement(const RectPlacement& placement) {
    // SetPivot would move the node as well, so the raw setter is used here.
    SetRawPivot(placement.Pivot);
    StoreSize(placement.Size);
    UIRect::SetPlacement(placement);
}

// Applies the anchors twice: the first pass yields the size, which the aspect ratio and minimums
// may then alter, and the second places a box of that final size.
void UIWidget::OnAnchor(const AnchorPlaces& places) {
    const Vector3 position = GetNode()->LocalPosition();
    const Vector2 pivot = PivotOffset();
    const auto boxOfSize = [&](Vector2 size) { return Box2{-pivot * size, (1.f - pivot) * size}.Moved(position); };
    Box2 box = ApplyAnchors(boxOfSize({_width, _height}), places);

    glm::ivec2 size(RoundHalfUp(box.Size().x), RoundHalfUp(box.Size().y));
    if (KeepAspectRatio == AspectRatioSource::BasedOnHeight && AspectRatio != 0)
        size.x = RoundEven(static_cast<float>(size.y) * AspectRatio);
    else if (KeepAspectRatio == AspectRatioSource::BasedOnWidth && AspectRatio != 0)
        size.y = RoundEven(static_cast<float>(size.x) / AspectRatio);
    if (IsStretched(0)) size.x = std::max(size.x, MinWidth());
    if (IsStretched(1)) size.y = std::max(size.y, MinHeight());
    // A pinned axis may just have changed its size with the aspect ratio.
    box = ApplyAnchors(boxOfSize(size), places);

    // Half units keep the edges of a widget of odd size on its anchors.
    const bool exact = UpdateAnchorsOn == AnchorUpdate::OnChange;
    // 10.3 becomes 10.5 in the exact case and 10 otherwise, where ties such as 10.5 go to the even
    // 10.
    const Vector2 place = exact ? glm::round(box.At(pivot) * 2.f) / 2.f : glm::roundEven(box.At(pivot));
    if (place != Vector2(position)) GetNode()->SetLocalPosition({place, position.z});
    // SetDimensions would move the node again for a pinned axis, so the size is stored directly.
    StoreSize(size);
}

void UIWidget::MakePixelPerfect() {
    Node& node = *GetNode();
    node.SetLocalPosition(TesselTools::Round(node.LocalPosition()));
    // Scale is reset to 1, but a mirrored axis keeps its sign.
    node.SetLocalScale({node.LocalScale().x < 0 ? -1 : 1, node.LocalScale().y < 0 ? -1 : 1, 1});
}

void UIWidget::SetPivot(Pivot pivot) {
    if (_pivot == pivot) return;
    Node& node = *GetNode();
    // Going from offset 0.5 to 0 at width 100 shifts by -50 in local units; the local matrix then
    // adds the node's turn and scale. This has to be worked out while the old pivot is still set.
    const Vector2 shift = (PivotOffsetOf(pivot) - PivotOffset()) * LocalSize();
    const Vector3 position = NodeSpace::LocalMatrix(node) * Vector4(shift, 0, 1);
    node.SetLocalPosition({glm::roundEven(Vector2(position)), node.LocalPosition().z});
    SetRawPivot(pivot);
}

void UIWidget::SetRawPivot(Pivot pivot) {
    if (_pivot == pivot) return;
    _pivot = pivot;
    OutdateLayouts();
    _changed = _movedEvent = _resized = true;
    OnPivotChanged();
}

void UIWidget::SetDrawRegion(const Vector4& region) {
    if (_drawRegion == region) return;
    _drawRegion = region;
    MarkAsChanged();
}

Box2 UIWidget::DrawingDimensions() const {
    return LocalBox().Part({{_drawRegion.x, _drawRegion.y}, {_drawRegion.z, _drawRegion.w}});
}

void UIWidget::SetColor(const Color& color) {
    if (_color == color) return;
    _color = color;
    Invalidate(false);
}

void UIWidget::SetAlpha(float alpha) {
    if (_color.a == alpha) return;
    _color.a = alpha;
    Invalidate(false);
}

void UIWidget::Invalidate(bool includeChildren) {
    _changed = true;
    UIRect::Invalidate(includeChildren);
}

int UIWidget::GetDepth() const {
    if (_depth) return *_depth;
    // Climbs until a widget has its own depth; a parent rectangle that is no widget ends the climb
    // with 0.
    const auto* parent = dynamic_cast<const UIWidget*>(ParentRect());
    return parent ? parent->GetDepth() : 0;
}

void UIWidget::SetDepth(int depth) {
    // An unset depth differs from any number, so setting 0 still gives the widget a depth of its
    // own.
    if (_depth == depth) return;
    _depth = depth;
    if (_panel) _panel->SortWidgets();
}

int UIWidget::RaycastDepth() {
    // May join the widget to its panel as a side effect, because the panel's depth is part of the
    // result.
    const UIPanel* panel = CreatePanel();
    return GetDepth() + (panel ? panel->GetDepth() * DepthsInPanel : 0);
}

std::shared_ptr<Texture> UIWidget::GetMainTexture() const {
    const auto material = GetMaterial();
    return material ? material->MainTexture() : nullptr;
}

void UIWidget::MaterialChanged() {
    if (_drawCall) _drawCall->MaterialChanged();
}

UIPanel* UIWidget::Panel() const {
    return _panel;
}
UIPanel* UIWidget::GetDrawPanel() const {
    return _drawPanel.Get();
}

void UIWidget::SetDrawPanel(UIPanel* panel) {
    if (_drawPanel.Get() == panel) return;
    _drawPanel = panel;
    // Queues the widget to join the new panel. One without a panel needs nothing here, since
    // CreatePanel reads _drawPanel when it joins.
    RemoveFromPanel();
}

UIPanel* UIWidget::CreatePanel() {
    if (_panel || !IsActiveAndEnabled()) return _panel;
    UIPanel* panel = _drawPanel ? _drawPanel.Get() : UIPanel::Find(GetNode(), true);
    // Making an interface for a stray widget moves it, and it may have joined on the way.
    if (_panel) return _panel;
    panel->AddWidget(*this);
    if (GetNode()->Layer != panel->GetNode()->Layer) GetNode()->Layer = panel->GetNode()->Layer;
    // What was computed for an earlier panel no longer holds, so all is worked out afresh.
    _changed = _movedEvent = _resized = true;
    return _panel;
}

void UIWidget::PlaceWaitingWidgets() {
    // Joining may queue further widgets. Each batch is moved out first, so the list can grow
    // during the loop, and the outer loop repeats until none are left. A widget queued twice is
    // harmless: CreatePanel returns at once when it has a panel.
    while (!WaitingWidgets().empty())
        for (const Ref<UIWidget>& widget : std::exchange(WaitingWidgets(), {}))
            if (widget) widget->CreatePanel();
}

void UIWidget::LeavePanel() {
    if (_panel) _panel->RemoveWidget(*this);
}

void UIWidget::RemoveFromPanel() {
    if (!_panel) return;
    LeavePanel();
    // Reached only by a widget that had a panel, so a disabled one is not queued.
    WaitingWidgets().emplace_back(this);
}

void UIWidget::ParentHasChanged() {
    UIRect::ParentHasChanged();
    RemoveFromPanel();
}

void UIWidget::OnEnable() {
    UIRect::OnEnable();
    UIPanel::InstallFrameStep();
    WaitingWidgets().emplace_back(this);
}

void UIWidget::OnDisable() {
    // An entry in the waiting list may remain; CreatePanel passes over widgets that are not
    // enabled.
    LeavePanel();
}

bool UIWidget::IsVisible() const {
    return _panel && _insideClip && _filledAlpha > ToolkitMath::Threshold;
}

void UIWidget::AddOnChange(const Owner* owner, std::function<void()> callback) {
    OnChange.Add(owner, callback);
    if (HasStarted()) callback();
}

void UIWidget::FinishFill(int bufferOffset, UIGeometry::Arguments& arguments) {
    if (OnPostFill) OnPostFill(*this, bufferOffset, arguments);
}

// True when listeners were told of a change, since they may have changed other widgets in turn.
bool UIWidget::UpdateLayoutStep() {
    FollowAnchors();
    if (_layoutTime > 0 && Time::Now() >= _layoutTime) {
        // Cleared so that one request leads to one layout.
        _layoutTime = 0;
        _layoutPending = true;
    }
    // Noted beforehand, because Dimensions lowers the flag.
    const bool laidOut = _layoutPending;
    if (laidOut) Dimensions();

    // A widget lent to a panel of another branch hears of that panel's moves as of its own.
    const UIPanel* lender = _drawPanel && !GetNode()->IsUnder(_drawPanel->GetNode()) ? _drawPanel.Get() : nullptr;
    // One sum stands for both nodes, so a move of either shows as a different number.
    const auto transform = GetNode()->PlaceVersion() + (lender ? lender->GetNode()->PlaceVersion() : 0);
    if (!std::exchange(_movedEvent, false) && transform == _announcedTransform) return laidOut;
    // Stored before listeners run, so that a move they cause is noticed at the next step.
    _announcedTransform = transform;
    if (!OnChange.HasSubscribers()) return laidOut;
    OnChange.Raise();
    return true;
}

// True when the widget's place in its panel has changed.
bool UIWidget::UpdateTransform(float pixelDensity) {
    const auto transform = GetNode()->PlaceVersion() + (_drawPanel ? _panel->GetNode()->PlaceVersion() : 0);
    // The exchange stands first so that the flag is lowered in each call. A panel with static
    // widgets ignores moves but still takes a resize.
    if (!std::exchange(_resized, false) && (transform == _placedTransform || _panel->WidgetsAreStatic)) return false;
    _placedTransform = transform;

    const Box2 box = LocalBox();
    Matrix4 matrix = NodeSpace::Between(*GetNode(), _panel->GetNode());
    if (OnlyTranslates(matrix)) {
        // With its corner on a screen pixel, a picture or a text stays crisp at any scale.
        const Vector2 corner = Vector2(matrix[3]) + box.Min;
        // The translation takes up the whole correction: if 10.3 snaps to 10, everything moves by
        // -0.3 and the size stays.
        matrix[3] += Vector4(ToolkitMath::SnapToPixel(corner, pixelDensity) - corner, 0, 0);
    }
    // Updated even if the matrix turns out the same, since a resize alone changes the box.
    _boxInPanel = box.Transformed(matrix);
    return std::exchange(_localToPanel, matrix) != matrix;
}

// True when what the widget contributes to its draw call has changed.
bool UIWidget::UpdateGeometry(unsigned pass) {
    const float alpha = FinalAlphaIn(pass) * Opacity;
    if (alpha != _filledAlpha) {
        // Stored before the visibility test, which reads it. The alpha goes into the vertex
        // colours, so a new value needs a new fill.
        _filledAlpha = alpha;
        _changed = true;
    }
    // Its draw call gathers the callbacks when it is filled.
    _changed |= std::exchange(_hadRenderCallback, static_cast<bool>(OnRender)) != static_cast<bool>(OnRender);
    // A hidden widget matters only while a draw call still holds it. _changed stays raised, so the
    // fill is made up for once it shows again.
    if (!IsVisible()) return _drawCall != nullptr;
    // Unchanged vertices still count when no draw call has taken them yet.
    if (!_changed) return !_drawCall && HasVertices();
    _changed = false;
    if (FillGeometry) Refill();
    return _drawCall || HasVertices();
}

void UIWidget::Refill() {
    Geometry.Clear();
    OnFill(Geometry);
    const std::size_t count = Geometry.Verts.size();
    // An empty fill passes, as 0 is a multiple of 4. Otherwise the three buffers must agree: 6
    // vertices, or 8 with 4 colours, are logged and dropped whole.
    if (count % 4 == 0 && Geometry.Uvs.size() == count && Geometry.Cols.size() == count) return;
    Log::Error(Concat("UIWidgets must fill the buffer with 4 vertices per quad. Found ", count));
    Geometry.Clear();
}

} // namespace Tarvish
