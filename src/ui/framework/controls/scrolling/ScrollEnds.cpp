#include "ui/framework/controls/scrolling/ScrollEnds.h"

#include "engine/scene/Node.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// Less than this beyond the view is a rounding of the layout, not more content.
constexpr float LeastHidden = 2;
/// A tap scrolls on by this share of the view, so that what was at its edge stays in sight.
constexpr float StepShare = 0.75f;
constexpr float SpringStrength = 8;

} // namespace

DEFINE_COMPONENT(ScrollEnds, _scrollView, _before, _after, _above, _below);

void ScrollEnds::OnAwake() {
    _before->Clicked.Add(this, [this] { ScrollOn(false); });
    _after->Clicked.Add(this, [this] { ScrollOn(true); });
    if (_above) _above->Clicked.Add(this, [this] { ScrollOn(false); });
    if (_below) _below->Clicked.Add(this, [this] { ScrollOn(true); });
}

std::pair<SelectableWidget*, SelectableWidget*> ScrollEnds::Marks() const {
    if (_scrollView->CanMoveHorizontally() || !_above || !_below) return {_before.Get(), _after.Get()};
    return {_above.Get(), _below.Get()};
}

float ScrollEnds::Hidden(bool after) const {
    const Box2 view = _scrollView->Panel()->LocalBox();
    const Bounds content = _scrollView->GetBounds();
    if (content.Size().x <= 0 || content.Size().y <= 0) return 0;
    if (_scrollView->CanMoveHorizontally())
        return std::max(0.f, after ? content.Max.x - view.Max.x : view.Min.x - content.Min.x);
    return std::max(0.f, after ? view.Min.y - content.Min.y : content.Max.y - view.Max.y);
}

void ScrollEnds::OnLateUpdate() {
    const auto [before, after] = Marks();
    for (SelectableWidget* mark : {_before.Get(), _after.Get(), _above.Get(), _below.Get()}) {
        if (!mark) continue;
        const bool shown = (mark == before || mark == after) && Hidden(mark == after) > LeastHidden;
        if (mark->GetNode()->IsActiveSelf() != shown) mark->GetNode()->SetActive(shown);
    }
}

void ScrollEnds::ScrollOn(bool after) {
    const bool across = _scrollView->CanMoveHorizontally();
    const Vector2 view = _scrollView->Panel()->GetViewSize();
    const float step = std::min(Hidden(after), (across ? view.x : view.y) * StepShare);
    // The content moves the other way from the view: left to show what lies to the right, up to show what lies below.
    const float sign = after == across ? -1.f : 1.f;
    Node& content = *_scrollView->GetNode();
    const Vector3 way = across ? Vector3(sign * step, 0, 0) : Vector3(0, sign * step, 0);
    _scrollView->DisableSpring();
    PanelSpring::Begin(&content, glm::roundEven(content.LocalPosition() + way), SpringStrength);
}

} // namespace Tarvish
