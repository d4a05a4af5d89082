// Makes the content of its node's panel draggable, with momentum, a spring back into bounds, the wheel and bars.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/Pivot.h"

#include <optional>

namespace Tarvish {

class PanelSpring;
class ProgressBar;
class UIPanel;

/// It scrolls by moving its node and shifting the panel's clip offset the other way. The event camera hands it the
/// presses, drags and wheel of every node under it, and of its own area.
class UIScrollView : public Component {
    COMPONENT(UIScrollView, Component)

public:
    NESTED_ENUM(Movement, Horizontal, Vertical, Unrestricted, Custom);
    NESTED_ENUM(DragEffect, None, Momentum, MomentumAndSpring);
    NESTED_ENUM(ShowCondition, Always, OnlyIfNeeded, WhenDragging);

    /// May rewrite every step of every drag.
    static inline Event<Vector3&> OnPreDrag;
    /// When above 0, the wheel factor of every view that starts from then on.
    static inline float FixedScrollWheelFactor = 0;

    Event<> OnDragStarted;
    Event<> OnDragFinished;
    Event<> OnMomentumMove;
    Event<> OnStoppedMoving;
    /// The content has come to rest after the wheel moved it, with no drag since.
    Event<> OnWheelFinished;

    Movement MovementType = Movement::Horizontal;
    /// The weights of the axes for Custom.
    Vector2 CustomMovement{1, 0};
    DragEffect Effect = DragEffect::MomentumAndSpring;
    bool RestrictWithinPanel = true;
    bool DisableDragIfFits = false;
    /// The content starts from where the pointer is when the drag begins, rather than jumping after it.
    bool SmoothDragStart = true;
    /// Outside its bounds the content follows at half speed.
    bool ResistsOutsideBounds = true;
    /// The view's own area can be pressed, and not just the colliders of its content.
    bool CatchesPointer = true;
    /// 0 turns the wheel off.
    float ScrollWheelFactor = 0.25f;
    float MomentumAmount = 35;
    Ref<ProgressBar> HorizontalScrollBar;
    Ref<ProgressBar> VerticalScrollBar;
    ShowCondition ShowScrollBars = ShowCondition::OnlyIfNeeded;
    /// The point of the content that lines up with the view's on a reset.
    Pivot ContentPivot = Pivot::TopLeft;

    UIPanel* Panel() const;
    /// Of the content, in the node's space: the fixed ones, or else those of its widgets when last measured.
    virtual Bounds GetBounds() const;
    void SetFixedBounds(const Bounds& bounds) { _fixedBounds = bounds; }
    void ClearFixedBounds();
    void InvalidateBounds() { _measuredBounds.reset(); }

    bool CanMoveHorizontally() const { return AxisWeights().x != 0; }
    bool CanMoveVertically() const { return AxisWeights().y != 0; }
    /// Whether the content is larger than the view.
    virtual bool ShouldMoveHorizontally() const { return Overflows(0); }
    virtual bool ShouldMoveVertically() const { return Overflows(1); }
    virtual bool ShouldMove() const;
    bool IsPressed() const { return _pressed; }
    bool IsDragging() const { return _pressed && _dragStarted; }
    /// In units a sixtieth of a second.
    Vector3 GetCurrentMomentum() const { return _momentum; }
    void SetCurrentMomentum(Vector3 momentum);

    /// Brings the content back into the view, at once or on a spring; true when it had to.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    void DisableSpring();
    /// Scrolls to fractions of the range, from the left and from the top.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    /// Scrolls to the content's pivot. Asked while hidden, it is done at once and again as the view is shown, unless
    /// the content has been scrolled elsewhere in between.
    void ResetPosition();
    /// Scrolls to where the bars stand.
    void UpdatePosition();
    virtual void UpdateScrollbars(bool recalculateBounds = true);
    virtual void MoveRelative(Vector3 relative);
    /// By an offset of the world.
    void MoveAbsolute(Vector3 absolute);

    /// Press and Drag read the event camera's current pointer.
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Vector2 AxisWeights() const;
    bool Overflows(int axis) const;
    Vector3 ConstrainOffset() const;
    PanelSpring* RunningSpring() const;
    bool RestrictMovableAxes(bool instant);
    void BeginDrag();
    void Coast(float seconds);

    void CheckScrollbars();
    void OnScrollBar();
    void UpdateScrollbar(ProgressBar& bar, int axis);
    void FadeScrollbar(ProgressBar* bar, bool needed) const;

    mutable Ref<UIPanel> _panel;
    mutable std::optional<Bounds> _measuredBounds;
    std::optional<Bounds> _fixedBounds;
    Vector3 _momentum{};
    float _scroll = 0;
    bool _wheeled = false;
    /// In the world.
    Vector3 _lastPosition{};
    std::optional<int> _dragId;
    bool _pressed = false;
    bool _dragStarted = false;
    bool _shouldMove = false;
    bool _ignoreCallbacks = false;
    /// The bars have been told where the content stands, so their values mean something.
    bool _barsFollow = false;
    bool _resetWhenShown = false;
};

} // namespace Tarvish
