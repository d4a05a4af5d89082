/*
 * Keeps the scroll position as one number, the offset along Vector(), and turns requests to move
 * into panel positions. A request waits in _pendingMove until the view is enabled and measured;
 * UpdatePositionOption then runs a pending layout, TargetOf works out the offset, and StartMove
 * jumps or glides there. Subclasses supply the nodes and the length of the contents, from which
 * SetContentsLength derives the furthest offset and the scroll bounds. A changed clip region
 * enters through UpdateViewSize, which marks the layout as pending again.
 */
#include "ui/framework/controls/scrolling/QScrollViewBase.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <limits>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(QScrollViewBase, _direction, _alwaysIntOffset, _enableResetIndex, _scrollView, _margin, Padding,
                 EndPadding, _dragOnLastMargin, _resetOffset);

namespace {

constexpr float SpringStrength = 8;
constexpr float FlickMomentum = 0.01f;
/// Anchors work the region out anew from a position that scrolls, so it wavers by rounding.
constexpr float ClipTolerance = 0.25f;

} // namespace

UIScrollView& QScrollViewBase::ScrollView() const {
    if (!_scrollView) _scrollView = GetNode()->GetInChildren<UIScrollView>(Inactive::Include);
    return *_scrollView;
}

UIPanel& QScrollViewBase::Panel() const {
    if (!_panel) _panel = ScrollView().GetNode()->Get<UIPanel>();
    return *_panel;
}

QScrollViewBase::Direction QScrollViewBase::Dir() const {
    if (_direction != Direction::Auto) return _direction;
    if (ScrollView().MovementType == UIScrollView::Movement::Horizontal) return Direction::Horizontal;
    if (ScrollView().MovementType == UIScrollView::Movement::Vertical) return Direction::Vertical;
    throw std::invalid_argument("Invalid Direction");
}

// The unit vector along which the contents run and the offset grows: down or right, unless the
// content pivot lies at the bottom or the right.
Vector2 QScrollViewBase::Vector() const {
    const Vector2 pivot = PivotOffsetOf(ScrollView().ContentPivot);
    if (Dir() == Direction::Vertical) return {0, pivot.y == 0 ? 1 : -1};
    return {pivot.x == 1 ? -1 : 1, 0};
}

Vector2 QScrollViewBase::ViewSize() {
    if (!_viewSize) UpdateViewSize();
    return _viewSize.value_or(Vector2());
}

float QScrollViewBase::ViewBreadth() {
    return UIUtility::GetBreadth(ViewSize(), Vector());
}

float QScrollViewBase::GetSize(Vector2 size) const {
    return UIUtility::GetSize(size, Vector());
}

Vector2 QScrollViewBase::GetBasePosition() {
    const float length = ViewLength();
    // The clip's centre, moved back to the edge where the contents begin and then in by the
    // padding. For a downward list of view length 400 and padding 10 this is 190 above the centre.
    return Vector2(_panelClip) - Vector() * (length / 2 - Padding);
}

Vector2 QScrollViewBase::RestPosition() const {
    // Scrolling moves the node one way and its clip the other; anchors move both together, so the sum is where the
    // node stands unscrolled, which is rarely the parent's middle.
    const UIPanel& panel = Panel();
    return Vector2(panel.GetNode()->LocalPosition()) + panel.GetClipOffset();
}

float QScrollViewBase::CurrentOffset() const {
    return glm::dot(Panel().GetClipOffset(), Vector());
}

float QScrollViewBase::GoalOffset() const {
    const auto* spring = ScrollView().GetNode()->Get<PanelSpring>();
    // A running spring is judged by its target; this undoes the sum by which StartMove turns an
    // offset into a position.
    return spring && spring->IsEnabled() ? -glm::dot(Vector2(spring->Target) - RestPosition(), Vector())
                                         : CurrentOffset();
}

float QScrollViewBase::OffsetRatio() {
    // Takes the first node's size for all, so the ratio counts pages only where nodes are equally
    // long.
    const float pitch = GetNodeCount() > 0 ? GetNodeSize(0) + _margin : 0;
    return pitch > 0 ? CurrentOffset() / pitch : 0;
}

float QScrollViewBase::GetNodeSize(int index) {
    const UIWidget* node = GetNode(index);
    return node ? GetSize(node->LocalSize()) : 0;
}

float QScrollViewBase::GetNodeOffset(int index) {
    float offset = 0;
    for (int before = 0; before < index; ++before) offset += GetNodeSize(before) + _margin;
    return offset;
}

int QScrollViewBase::CalcNodeIndex(float offset) {
    const int count = GetNodeCount();
    float end = 0;
    for (int index = 0; index < count; ++index) {
        // The margin after a node belongs to it, and an offset beyond the end gives the last node.
        // An empty list gives -1, which TargetOf clamps or turns away.
        end += GetNodeSize(index) + _margin;
        if (offset < end) return index;
    }
    return count - 1;
}

int QScrollViewBase::ToIntOffset(int currentIndex, int sign) {
    // The index is already rounded down, so a backward flick between nodes 2 and 3 lands on 2 by
    // adding nothing, and a forward one on 3.
    return currentIndex + std::max(sign, 0);
}

float QScrollViewBase::MaxOffset() {
    LayOutNow();
    return _maxOffset;
}

float QScrollViewBase::ContentsLength() {
    LayOutNow();
    return _contentsLength;
}

void QScrollViewBase::LayOutNow() {
    if (!_layoutPending) return;
    // Not enabled or not measured yet: the frame has not anchored it either.
    UIUtility::UpdateAnchors(GetNode());
    UpdateViewSize();
    // Cleared before the layout runs, so that asking for a length during it does not start
    // another.
    _layoutPending = false;
    UpdateLayout(true);
}

void QScrollViewBase::UpdateLayout(bool instant) {
    SetContentsLength(OnUpdateLayout(instant) + Padding + EndPadding);
}

void QScrollViewBase::SetContentsLength(float length) {
    // A subclass may set the length without a full layout, and that settles a pending one too.
    _layoutPending = false;
    _contentsLength = length;
    _maxOffset = std::max(0.0f, length - ViewLength());
    ScrollView().SetFixedBounds(GetScrollBounds());
}

void QScrollViewBase::SetOpenEndedLength(float knownLength) {
    // The scroll view gets finite bounds, one view beyond the known end. The limits are raised
    // only afterwards, because this call would overwrite them, and then no clamp stops a move at
    // the known end.
    SetContentsLength(knownLength + ViewLength());
    _maxOffset = _contentsLength = std::numeric_limits<float>::max();
}

Bounds QScrollViewBase::GetScrollBounds() {
    // Rounds the whole length down to a whole unit: view 400 and maximum 600.5 give a growth of
    // 600. The centre then shifts by 300, so the bounds grow only towards the end.
    const float growth = std::max(0.0f, std::floor(_maxOffset + ViewLength()) - ViewLength());
    const Vector2 center = Vector2(_panelClip) + Vector() * growth * 0.5f;
    return Bounds::Around({center, 0}, {ViewSize() + glm::abs(Vector()) * growth, 0});
}

void QScrollViewBase::OnEnable() {
    if (_enableResetIndex >= 0) {
        _layoutPending = true;
        // While _isEnable is still false this only queues the move and makes it instant; the call
        // at the end carries it out.
        MoveToNode(_enableResetIndex);
    }
    _isEnable = true;
    UpdatePositionOption();
}

void QScrollViewBase::OnStart() {
    ScrollView().OnDragFinished.Add(this, &QScrollViewBase::OnDragFinished);
    ScrollView().OnWheelFinished.Add(this, &QScrollViewBase::OnWheelFinished);
    UpdateViewSize();
}

void QScrollViewBase::UpdateViewSize() {
    UIPanel& panel = Panel();
    const Vector4 clip = panel.GetBaseClipRegion();
    if (glm::distance(clip, _panelClip) < ClipTolerance) return;
    _panelClip = clip;

    const std::optional<Vector2> oldSize = std::exchange(_viewSize, UIUtility::PanelInnerSize(panel));
    // Subscribed at the first measurement only, or the handler would run more than once per move.
    if (!oldSize) panel.OnClipMove.Add(this, &QScrollViewBase::OnClipMove);
    _layoutPending = true;
    // A change in just one dimension keeps the scroll position; the first measurement, or a change
    // in both, starts afresh.
    if (!oldSize || (oldSize->x != _viewSize->x && oldSize->y != _viewSize->y)) {
        // A move that is already waiting takes precedence over the reset.
        if (!_pendingMove) _pendingMove = {.Offset = _resetOffset};
        panel.GetNode()->SetLocalPosition({});
        panel.SetClipOffset({});
        panel.UpdateAnchors();
    }
    OnUpdateViewSize();
    UpdatePositionOption();
}

void QScrollViewBase::Reposition(bool resetPosition, bool tween) {
    _layoutPending = true;
    // Keeping the position is also a move, since the request is what carries out the pending
    // layout.
    MoveTo(resetPosition ? _resetOffset : CurrentOffset(), !tween);
}

void QScrollViewBase::MoveTo(float offset, bool instant, bool restrictWithinPanel, Callback<> onFinish) {
    Request({MoveToType::Offset, offset, 0, 0, 0, instant, restrictWithinPanel, std::move(onFinish)});
}

void QScrollViewBase::MoveToNode(int index, bool instant, bool restrictWithinPanel, Callback<> onFinish) {
    Request({MoveToType::BeginIndex, 0, index, 0, 0, instant, restrictWithinPanel, std::move(onFinish)});
}

void QScrollViewBase::MoveToEnd(int index, bool instant, bool restrictWithinPanel, Callback<> onFinish) {
    Request({MoveToType::EndIndex, 0, index, 0, 0, instant, restrictWithinPanel, std::move(onFinish)});
}

void QScrollViewBase::MoveToVisibleArea(int index, bool instant, float beginPadding, float endPadding,
                                        bool restrictWithinPanel, Callback<> onFinish) {
    Request({MoveToType::VisibleArea, 0, index, beginPadding, endPadding, instant, restrictWithinPanel,
             std::move(onFinish)});
}

void QScrollViewBase::Request(MoveToOption move) {
    // Only one move waits at a time, and a later request replaces it together with its callback.
    _pendingMove = std::move(move);
    UpdatePositionOption();
}

void QScrollViewBase::UpdatePositionOption() {
    if (!_isEnable || !_viewSize) {
        // The move is kept for later but loses its glide, so the view appears already in place.
        if (_pendingMove) _pendingMove->Instant = true;
        return;
    }
    // Taken first: binding a node, or the move's own callback, may well ask for another.
    const std::optional<MoveToOption> move = std::exchange(_pendingMove, std::nullopt);
    // Comes before TargetOf, because node offsets and the furthest offset depend on the layout.
    if (std::exchange(_layoutPending, false)) UpdateLayout(true);
    if (const auto target = move ? TargetOf(*move) : std::nullopt) StartMove(*target, *move);
}

std::optional<float> QScrollViewBase::TargetOf(const MoveToOption& move) {
    if (move.Type == MoveToType::Offset) {
        // Lets a list that measures on demand extend its known length before StartMove clamps to
        // it.
        OnMoveToOffset(move.Offset);
        return move.Offset;
    }
    if (GetNodeCount() == 0) return std::nullopt;
    const int index = std::clamp(move.Index, 0, GetNodeCount() - 1);
    const float start = GetNodeOffset(index);
    if (move.Type == MoveToType::BeginIndex) return start;

    // The offset at which the node's end meets the view's end: start 500, size 100 and view 400
    // give 200.
    const float endAtViewEnd = start + GetNodeSize(index) - ViewLength();
    if (move.Type == MoveToType::EndIndex) return endAtViewEnd;
    // Judged by where a glide under way comes to rest: the node that shows now may be on its way out of sight.
    const float resting = GoalOffset();
    if (start - move.BeginPadding < resting) return start - move.BeginPadding;
    // A node longer than the view shows from its start, as much of it as fits.
    const float withPadding = std::min(endAtViewEnd + move.EndPadding + EndPadding, start - move.BeginPadding);
    // Nothing is returned if the node already shows. With start 900, size 100, view 400 and no
    // padding, a rest at 300 moves to 600, while a rest at 700 stays.
    return withPadding > resting ? std::optional(withPadding) : std::nullopt;
}

void QScrollViewBase::StartMove(float offset, const MoveToOption& move) {
    if (move.RestrictWithinPanel) offset = std::clamp(offset, 0.0f, _maxOffset);
    UIPanel& panel = Panel();
    // A mask with 1 on the axis that does not scroll, which keeps the panel's position there.
    const Vector2 across = 1.0f - glm::abs(Vector());
    const Vector3 position(Vector2(panel.GetNode()->LocalPosition()) * across +
                               (RestPosition() * glm::abs(Vector()) - Vector() * offset),
                           0);

    // Left-over momentum would carry the panel on past the new target.
    ScrollView().SetCurrentMomentum({});
    if (!move.Instant) {
        PanelSpring::Begin(panel.GetNode(), position, SpringStrength)->OnFinished = move.OnFinish;
        return;
    }
    // A glide from an earlier move has to end first, or it would pull the panel away again.
    ScrollView().DisableSpring();
    panel.GetNode()->SetLocalPosition(position);
    // Node and clip move by opposite amounts, so the window stays put while the contents shift: a
    // downward offset of 100 is +100 for the node and -100 for the clip.
    panel.SetClipOffset(panel.GetClipOffset() * across + Vector() * offset);
    ScrollView().UpdateScrollbars(false);
    // Comes last, so a callback that reads the offset or asks for another move finds this one
    // complete.
    move.OnFinish();
}

void QScrollViewBase::OnDragFinished() {
    const float offset = CurrentOffset();
    if (offset < 0)
        DragFinishedOnFirst.Raise();
    else if (offset > _maxOffset + EndPadding - _dragOnLastMargin)
        DragFinishedOnLast.Raise();

    if (_alwaysIntOffset) {
        // The panel moves against the offset, so its momentum is negated to make a forward flick
        // positive.
        const float flick = -glm::dot(Vector2(ScrollView().GetCurrentMomentum()), Vector());
        const int sign = (flick > FlickMomentum) - (flick < -FlickMomentum);
        MoveToNode(ToIntOffset(CalcNodeIndex(CurrentOffset()), sign), false);
    }
    DragFinshed.Raise();
}

void QScrollViewBase::OnWheelFinished() {
    // The wheel stops at the end rather than pulling past it as a drag does: arriving there is asking for more.
    constexpr float AtTheEnd = 0.5f;
    // Contents shorter than the view have a maximum of 0, so they count as being at the end while
    // at rest.
    if (CurrentOffset() >= _maxOffset - AtTheEnd) DragFinishedOnLast.Raise();
}

} // namespace Tarvish
