// Dragging, coasting and bounds. What concerns the bars is in UIScrollViewBars.cpp.
#include "ui/toolkit/scrolling/UIScrollView.h"

#include "engine/base/Time.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/scrolling/ProgressBar.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {
namespace {

constexpr float CoastingDamping = 3;
// While the pointer holds the content, and on an axis that a spring pulls.
constexpr float BrakingDamping = 9;
constexpr float ReturnSpringStrength = 8;
constexpr float WheelDecay = 20;
// Momentum that a unit of pending wheel adds in a sixtieth of a second: a twentieth of half the screen's height.
constexpr float WheelPush = 0.05f * 360;
constexpr float FramesPerSecond = 60;
// At or below this length the momentum counts as stopped, so OnUpdate can end the movement.
constexpr float RestingMomentum = 0.036f;
constexpr float RestingWheel = 1e-5f;
// With the default MomentumAmount of 35, about 0.23 of each drag step is added to the momentum.
constexpr float MomentumUptake = 0.67f * 0.01f;

// In the world, because dragging moves the node itself and a point in its own space would shift
// along with it.
Vector3 PointerInWorld(const Node& node) {
    return node.ToWorld({NodeSpace::FromScreen(node, EventCamera::LastEventPosition()), 0});
}

} // namespace

DEFINE_COMPONENT(UIScrollView, Keyed("movement", MovementType), CustomMovement, Keyed("dragEffect", Effect),
                 RestrictWithinPanel, DisableDragIfFits, SmoothDragStart, ResistsOutsideBounds, CatchesPointer,
                 ScrollWheelFactor, MomentumAmount, HorizontalScrollBar, VerticalScrollBar, ShowScrollBars,
                 ContentPivot);

UIPanel* UIScrollView::Panel() const {
    // Found or added on first use, so callers need not wait for OnAwake.
    if (!_panel) _panel = GetNode()->GetOrAdd<UIPanel>();
    return _panel;
}

void UIScrollView::OnAwake() {
    // Panel() fills _panel here, which the lines below use directly.
    if (Panel()->GetClipping() == Clipping::None) _panel->SetClipping(Clipping::ConstrainButDontClip);
    _panel->OnClipRegionChanged.Add(this, &UIScrollView::UpdatePosition);
    _panel->OnWidgetsChanged.Add(this, [this] { UpdateScrollbars(true); });
    if (CatchesPointer && !GetNode()->Get<UICollider>()) GetNode()->Add<UICollider>()->BehindOwnPanel = true;
}

void UIScrollView::OnEnable() {
    if (_resetWhenShown) ResetPosition();
    // Before the first start this is left to OnStart, which checks the bars itself.
    if (HasStarted()) CheckScrollbars();
}

void UIScrollView::OnStart() {
    CheckScrollbars();
    if (FixedScrollWheelFactor > 0) ScrollWheelFactor = FixedScrollWheelFactor;
}

void UIScrollView::OnDisable() {
    // A view hidden in mid-drag must not come back still held or coasting.
    _pressed = false;
    _dragId.reset();
    _momentum = {};
}

Bounds UIScrollView::GetBounds() const {
    if (_fixedBounds) return *_fixedBounds;
    // The measurement is kept until InvalidateBounds, so content that changes needs that call
    // before its new size counts.
    if (!_measuredBounds) _measuredBounds = TesselTools::CalculateRelativeWidgetBounds(GetNode(), GetNode());
    return *_measuredBounds;
}

void UIScrollView::ClearFixedBounds() {
    _fixedBounds.reset();
    // The stored measurement may be older than the fixed bounds that hid it.
    InvalidateBounds();
}

Vector2 UIScrollView::AxisWeights() const {
    // Custom weights also scale a drag: 0.5 follows the pointer at half speed.
    if (MovementType == Movement::Custom) return CustomMovement;
    return {MovementType != Movement::Vertical, MovementType != Movement::Horizontal};
}

bool UIScrollView::Overflows(int axis) const {
    const Vector2 excess = Vector2(GetBounds().Size()) + Panel()->SoftEdge() * 2.f - Panel()->GetViewSize();
    // Rounding ignores a sliver: content of 500.3 in a view of 500 with no soft edge does not
    // overflow.
    return ToolkitMath::RoundEven(excess[axis]) > 0;
}

bool UIScrollView::ShouldMove() const {
    if (!DisableDragIfFits) return true;
    const Box2 view = Panel()->LocalBox();
    const Bounds content = GetBounds();
    // Edges are compared, not sizes, so small content that was moved partly out of view can still
    // be dragged back.
    const auto sticksOut = [&](int axis) {
        return content.Min[axis] < view.Min[axis] || content.Max[axis] > view.Max[axis];
    };
    return (CanMoveHorizontally() && sticksOut(0)) || (CanMoveVertically() && sticksOut(1));
}

void UIScrollView::SetCurrentMomentum(Vector3 momentum) {
    _momentum = momentum;
    // Without this OnUpdate would return before using the momentum.
    _shouldMove = true;
}

Vector3 UIScrollView::ConstrainOffset() const {
    const Bounds content = GetBounds();
    return Panel()->CalculateConstrainOffset(content.Min, content.Max);
}

PanelSpring* UIScrollView::RunningSpring() const {
    PanelSpring* spring = GetNode()->Get<PanelSpring>();
    return spring && spring->IsEnabled() ? spring : nullptr;
}

void UIScrollView::DisableSpring() {
    if (PanelSpring* spring = RunningSpring()) spring->SetEnabled(false);
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    constexpr float NegligibleSquared = 0.1f;
    const Vector3 constraint = ConstrainOffset() * Vector3(horizontal, vertical, 0);
    // The squared length is compared, so an offset of 0.3 is left alone and one of 0.4 is
    // corrected.
    if (glm::dot(constraint, constraint) <= NegligibleSquared) return false;

    if (!instant && Effect == DragEffect::MomentumAndSpring) {
        const Vector3 target = GetNode()->LocalPosition() + constraint;
        // The target is rounded to half units: 10.3 becomes 10.5. True is returned while the
        // content is still on its way.
        PanelSpring::Begin(GetNode(), {glm::roundEven(Vector2(target) * 2.f) / 2.f, target.z}, ReturnSpringStrength);
        return true;
    }
    MoveRelative(constraint);
    // Only a corrected axis loses its momentum; the other may go on coasting.
    for (const int axis : {0, 1})
        if (std::abs(constraint[axis]) > 0.01f) _momentum[axis] = 0;
    _scroll = 0;
    return true;
}

bool UIScrollView::RestrictMovableAxes(bool instant) {
    return RestrictWithinPanel && RestrictWithinBounds(instant, CanMoveHorizontally(), CanMoveVertically());
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    _resetWhenShown = false;
    DisableSpring();
    const Bounds content = GetBounds();
    // Empty bounds on either axis leave no range to scroll over.
    if (content.Size().x == 0 || content.Size().y == 0) return;

    // Where the view's centre can be, from one end of the content to the other.
    const Box2 view = Panel()->LocalBox();
    const Vector2 reach = view.Size() / 2.f - _panel->SoftEdge();
    const Box2 range{Vector2(content.Min) + reach, Vector2(content.Max) - reach};
    // The y fraction counts from the top while the space's y points up. For content from 0 to
    // 1000, a view from 0 to 200 and no soft edge, the centre ranges from 100 to 900; x = 0.5 asks
    // for 500, so the content moves by -400.
    const Vector2 way = (view.Center() - range.At({x, 1 - y})) * Vector2(CanMoveHorizontally(), CanMoveVertically());
    _panel->ScrollBy({way, 0});
    if (updateScrollbars) UpdateScrollbars(!_dragId);
}

void UIScrollView::ResetPosition() {
    InvalidateBounds();
    _momentum = {};
    const Vector2 pivot = PivotOffsetOf(ContentPivot);
    // Must come before _resetWhenShown is set, since SetDragAmount clears it.
    SetDragAmount(pivot.x, 1 - pivot.y, true);
    // Popups are filled while hidden, and their layout may still change before they show.
    _resetWhenShown = !IsActiveAndEnabled();
}

void UIScrollView::MoveRelative(Vector3 relative) {
    _resetWhenShown = false;
    Panel()->ScrollBy(relative);
    UpdateScrollbars(false);
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    // Goes through the virtual MoveRelative, so an override also sees drags and coasting.
    MoveRelative(TransformVector(GetNode()->WorldToLocal(), absolute));
}

void UIScrollView::Press(bool pressed) {
    if (!IsActiveAndEnabled()) return;
    // A second finger neither takes over a drag nor ends it.
    const Pointer* pointer = EventCamera::CurrentTouch();
    if (_pressed && _dragId && pointer && pointer->Id != *_dragId) return;
    // The next Drag claims the view for its own pointer.
    _dragId.reset();
    InvalidateBounds();
    // Needs the bounds invalidated first, or it would judge by an old measurement.
    _shouldMove = ShouldMove();
    _pressed = pressed && _shouldMove;
    if (!_shouldMove) return;

    if (pressed) {
        _momentum = {};
        _scroll = 0;
        _wheeled = false;
        _dragStarted = false;
        DisableSpring();
        _lastPosition = PointerInWorld(*GetNode());
        // With SmoothDragStart the drag begins at the first Drag call instead, so a press without
        // one raises neither drag event.
        if (!SmoothDragStart) BeginDrag();
        return;
    }
    // Only MomentumAndSpring returns on a spring; Momentum also snaps back at once, inside
    // RestrictWithinBounds.
    RestrictMovableAxes(Effect == DragEffect::None);
    if (_dragStarted) OnDragFinished.Raise();
}

void UIScrollView::BeginDrag() {
    _dragStarted = true;
    OnDragStarted.Raise();
}

void UIScrollView::Drag() {
    Pointer* pointer = EventCamera::CurrentTouch();
    if (!_pressed || !_shouldMove || !IsActiveAndEnabled() || !pointer) return;
    if (!_dragId) _dragId = pointer->Id;
    if (*_dragId != pointer->Id) return;
    if (pointer->ClickNotification == Pointer::Click::Always) pointer->ClickNotification = Pointer::Click::BasedOnDelta;

    const Node& node = *GetNode();
    const Vector3 position = PointerInWorld(node);
    // The first step of a smooth start is zero and only records the position.
    Vector3 offset = _dragStarted ? position - _lastPosition : Vector3();
    _lastPosition = position;
    if (!_dragStarted) BeginDrag();
    // Raised before the axis weights are applied, so a handler cannot move the content along a
    // locked axis.
    OnPreDrag.Raise(offset);
    // Weighted in the node's space and turned back into the world, so the axes hold for a rotated
    // node too.
    offset =
        TransformVector(node.LocalToWorld(), TransformVector(node.WorldToLocal(), offset) * Vector3(AxisWeights(), 0));

    _momentum = Effect == DragEffect::None ? Vector3() : _momentum + offset * MomentumAmount * MomentumUptake;
    const Vector3 outside = ConstrainOffset() * Vector3(CanMoveHorizontally(), CanMoveVertically(), 0);
    if (ResistsOutsideBounds && Effect == DragEffect::MomentumAndSpring && glm::length(outside) > 1) {
        // The momentum gathered so far is halved at each such step, not just this step's share.
        offset *= 0.5f;
        _momentum *= 0.5f;
    }
    MoveAbsolute(offset);
}

void UIScrollView::Scroll(float delta) {
    if (!IsActiveAndEnabled() || ScrollWheelFactor == 0) return;
    DisableSpring();
    // Only ever switches movement on, so a movement under way is not cut short.
    _shouldMove |= ShouldMove();
    // Turning the wheel back drops what is pending: with 0.5 left and the default factor, a delta
    // of -1 leaves -0.25, not 0.25.
    if (_scroll * delta < 0) _scroll = 0;
    _scroll += delta * ScrollWheelFactor;
    _wheeled = true;
}

void UIScrollView::OnUpdate() {
    if (!_shouldMove) return;
    if (_pressed) {
        _scroll = 0;
        // The returned distance is ignored because Drag moves the content; a pointer held still
        // just lets the momentum fade before release.
        ToolkitMath::SpringDampen(_momentum, BrakingDamping, Time::RealDelta());
    } else if (glm::length(_momentum) > RestingMomentum || std::abs(_scroll) > RestingWheel) {
        Coast(Time::RealDelta());
    } else {
        _scroll = 0;
        _momentum = {};
        // A running spring is still moving the content, so the stop events wait until it has
        // ended.
        if (RunningSpring()) return;
        _shouldMove = false;
        OnStoppedMoving.Raise();
        if (std::exchange(_wheeled, false)) OnWheelFinished.Raise();
    }
}

void UIScrollView::Coast(float seconds) {
    // Turning the wheel towards oneself moves on through the content: down, or to the right.
    const Vector2 push =
        AxisWeights() * Vector2(-1, 1) * _scroll * WheelPush * std::min(seconds * FramesPerSecond, 3.f);
    // The momentum is a world vector, so the push along the node's axes is turned with the node.
    _momentum -= GetNode()->Rotation() * Vector3(push, 0);
    _scroll *= 1 - ToolkitMath::SpringFactor(WheelDecay, seconds);

    const PanelSpring* spring = RunningSpring();
    Vector3 offset{};
    for (const int axis : {0, 1}) {
        // Judged for each axis, so a spring returning the content sideways does not brake it
        // vertically.
        const bool pulled = spring && spring->Target[axis] != GetNode()->LocalPosition()[axis];
        // Lowers the momentum in place and returns the distance to move in this time.
        offset[axis] = ToolkitMath::SpringDampen(_momentum[axis], pulled ? BrakingDamping : CoastingDamping, seconds);
    }
    _momentum.z = 0;
    MoveAbsolute(offset);

    // Follows the move, so content that has just left its bounds is caught in the same frame.
    RestrictMovableAxes(false);
    OnMomentumMove.Raise();
}

} // namespace Tarvish
