// The base of the game's lists: turns a toolkit scroll view into nodes along one axis, and moves among them.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class UIPanel;
class UIScrollView;
class UIWidget;

/// Offsets run along the axis from the start of the content, whose padding comes first. Requests may be made at any
/// time: the last one waits until the view is enabled and measured, and is then carried out at once.
class QScrollViewBase : public Component {
    COMPONENT(QScrollViewBase, Component)

public:
    NESTED_ENUM(Direction, Auto, Vertical, Horizontal);

    /// A drag has ended before the start, or past the end; the third is raised after every drag.
    Event<> DragFinishedOnFirst;
    Event<> DragFinishedOnLast;
    Event<> DragFinshed;
    /// Before the first node and after the last.
    int Padding = 0;
    int EndPadding = 0;

    /// Unless the template names one, the first at or below this node.
    UIScrollView& ScrollView() const;
    UIPanel& Panel() const;
    /// Never Auto.
    Direction Dir() const;
    /// The unit vector along which the nodes follow each other.
    Vector2 Vector() const;
    int Margin() const { return _margin; }

    Vector2 ViewSize();
    float ViewLength() { return GetSize(ViewSize()); }
    float ViewBreadth();
    float GetSize(Vector2 size) const;
    /// Where the first node begins, in the panel's space.
    Vector2 GetBasePosition();

    /// Where the panel's node stands unscrolled, in its parent.
    Vector2 RestPosition() const;
    float CurrentOffset() const;
    /// Where the content will come to rest.
    float GoalOffset() const;
    /// A fractional node index, for nodes of equal size.
    float OffsetRatio();
    /// Both lay the nodes out first if they wait for it (see LayOutNow).
    float MaxOffset();
    float ContentsLength();
    int GetCurrentNodeIndex() { return CalcNodeIndex(CurrentOffset()); }
    int GetGoalNodeIndex() { return CalcNodeIndex(GoalOffset()); }

    /// Lays the nodes out anew, and jumps to the start.
    void ResetPosition() { Reposition(true, false); }
    void Reposition(bool resetPosition = false, bool tween = false);
    // A move by index is dropped, with its callback, when there are no nodes.
    void MoveTo(float offset, bool instant = true, bool restrictWithinPanel = true, Callback<> onFinish = {});
    void MoveToNode(int index, bool instant = true, bool restrictWithinPanel = true, Callback<> onFinish = {});
    /// Puts the node's end at the view's end.
    void MoveToEnd(int index, bool instant = true, bool restrictWithinPanel = true, Callback<> onFinish = {});
    /// Scrolls no further than it takes to show the node (the start of one longer than the view); dropped when it
    /// shows already, or will once a glide ends.
    void MoveToVisibleArea(int index, bool instant = true, float beginPadding = 0, float endPadding = 0,
                           bool restrictWithinPanel = true, Callback<> onFinish = {});

    void UpdateViewSize();
    virtual void UpdateLayout(bool instant = true);
    /// Lays out now a layout that waits for the view to be enabled and measured: for whoever sizes a bar, a track or
    /// a frame by the list right after filling it, before its first frame. A requested move still waits.
    void LayOutNow();

    virtual int GetNodeCount() = 0;
    virtual UIWidget* GetNode(int index) = 0;
    using Component::GetNode;
    virtual float GetNodeOffset(int index);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { _isEnable = false; }

    /// Places the nodes, and returns their length without the paddings.
    virtual float OnUpdateLayout(bool instant) = 0;
    virtual float GetNodeSize(int index);
    virtual int CalcNodeIndex(float offset);
    /// The node to snap to from that one, flicked forwards (1), backwards (-1) or not at all.
    virtual int ToIntOffset(int currentIndex, int sign);
    virtual void OnClipMove() { UpdateViewSize(); }
    virtual void OnUpdateViewSize() {}
    /// Just before a requested move to an offset.
    virtual void OnMoveToOffset(float /*offset*/) {}

    /// Has the nodes laid out as soon as the view is ready, without a move.
    void RequestLayout() { _layoutPending = true; }
    /// Sets how long the content is, paddings included, and so how far it can be dragged.
    void SetContentsLength(float length);
    /// For content whose end is not known yet: it can be dragged one view beyond what is.
    void SetOpenEndedLength(float knownLength);

private:
    enum class MoveToType { Offset, BeginIndex, EndIndex, VisibleArea };

    struct MoveToOption {
        MoveToType Type = MoveToType::Offset;
        float Offset = 0;
        int Index = 0;
        float BeginPadding = 0;
        float EndPadding = 0;
        bool Instant = true;
        bool RestrictWithinPanel = true;
        Callback<> OnFinish;
    };

    Bounds GetScrollBounds();
    void Request(MoveToOption move);
    void UpdatePositionOption();
    std::optional<float> TargetOf(const MoveToOption& move);
    void StartMove(float offset, const MoveToOption& move);
    void OnDragFinished();
    void OnWheelFinished();

    Direction _direction = Direction::Auto;
    /// Snap to a node when a drag ends.
    bool _alwaysIntOffset = false;
    /// The node to jump to whenever the view is enabled, if not negative.
    int _enableResetIndex = -1;
    mutable Ref<UIScrollView> _scrollView;
    int _margin = 0;
    /// How far before the end a drag may stop and still count as past it.
    int _dragOnLastMargin = 0;
    float _resetOffset = 0;

    mutable Ref<UIPanel> _panel;
    bool _layoutPending = false;
    std::optional<MoveToOption> _pendingMove;
    Vector4 _panelClip;
    std::optional<Vector2> _viewSize;
    bool _isEnable = false;
    float _maxOffset = 0;
    float _contentsLength = 0;
};

} // namespace Tarvish
