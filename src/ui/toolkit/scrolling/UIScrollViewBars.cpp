// How a scroll view and its bars follow each other.
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/scrolling/ScrollBar.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {
namespace {

constexpr float FadeInPerSecond = 6;
constexpr float FadeOutPerSecond = 3;
constexpr float MovingMomentum = 3.6f;

} // namespace

void UIScrollView::CheckScrollbars() {
    for (const int axis : {0, 1}) {
        ProgressBar* bar = axis == 0 ? HorizontalScrollBar : VerticalScrollBar;
        if (!bar) continue;
        bar->Changed.Remove(this, &UIScrollView::OnScrollBar);
        bar->Changed.Add(this, &UIScrollView::OnScrollBar);
        const bool needed = axis == 0 ? ShouldMoveHorizontally() : ShouldMoveVertically();
        bar->SetAlpha(ShowScrollBars == ShowCondition::Always || needed ? 1 : 0);
    }
    UpdateScrollbars(true);
    _barsFollow = true;
}

void UIScrollView::OnScrollBar() {
    if (_ignoreCallbacks) return;
    _momentum = {};
    SetDragAmount(HorizontalScrollBar ? HorizontalScrollBar->GetValue() : 0,
                  VerticalScrollBar ? VerticalScrollBar->GetValue() : 0, false);
}

void UIScrollView::UpdatePosition() {
    // A reset that waits for the view to show follows the new region, whatever the bars say.
    if (_resetWhenShown) return ResetPosition();
    if (_ignoreCallbacks || !_barsFollow || (!HorizontalScrollBar && !VerticalScrollBar)) return;
    InvalidateBounds();
    const Vector2 pivot = PivotOffsetOf(ContentPivot);
    SetDragAmount(HorizontalScrollBar && ShouldMoveHorizontally() ? HorizontalScrollBar->GetValue() : pivot.x,
                  VerticalScrollBar && ShouldMoveVertically() ? VerticalScrollBar->GetValue() : 1 - pivot.y, true);
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (recalculateBounds) InvalidateBounds();
    if (HorizontalScrollBar) UpdateScrollbar(*HorizontalScrollBar, 0);
    if (VerticalScrollBar) UpdateScrollbar(*VerticalScrollBar, 1);
}

// A bar's value counts from the left, or from the top.
void UIScrollView::UpdateScrollbar(ProgressBar& bar, int axis) {
    const Bounds content = GetBounds();
    const float length = content.Size()[axis];
    if (length <= 0) return;
    const Box2 view = Panel()->LocalBox();
    const float softness = _panel->SoftEdge()[axis];
    const float below = Clamp01((view.Min[axis] + softness - content.Min[axis]) / length);
    const float above = Clamp01((content.Max[axis] - view.Max[axis] + softness) / length);
    const float hidden = below + above;

    _ignoreCallbacks = true;
    bar.SetValue(hidden > ToolkitMath::Threshold ? (axis == 0 ? below : above) / hidden : 0);
    if (auto* scrollBar = dynamic_cast<ScrollBar*>(&bar)) scrollBar->SetBarSize(1 - hidden);
    _ignoreCallbacks = false;
}

void UIScrollView::OnLateUpdate() {
    if (ShowScrollBars == ShowCondition::Always || (!HorizontalScrollBar && !VerticalScrollBar)) return;
    const bool shown =
        ShowScrollBars != ShowCondition::WhenDragging || _dragId || glm::length(_momentum) > MovingMomentum;
    FadeScrollbar(HorizontalScrollBar, shown && ShouldMoveHorizontally());
    FadeScrollbar(VerticalScrollBar, shown && ShouldMoveVertically());
}

void UIScrollView::FadeScrollbar(ProgressBar* bar, bool needed) const {
    if (bar)
        bar->SetAlpha(Clamp01(bar->GetAlpha() + Time::RealDelta() * (needed ? FadeInPerSecond : -FadeOutPerSecond)));
}

} // namespace Tarvish
