// Marks either end of a scroll view beyond which its content goes on, and scrolls on that way when a mark is tapped:
// on a narrow screen a strip of tabs would otherwise end at the screen's edge as if it held no more. A view that may
// scroll either way, as a bar that stands or lies by its shape, has a second pair of marks for when it stands.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <utility>

namespace Tarvish {

class SelectableWidget;
class UIScrollView;

class ScrollEnds : public Component {
    COMPONENT(ScrollEnds, Component)

public:
    /// How far the content goes on beyond the view before its start (left, or top) or after its end.
    float HiddenBefore() const { return Hidden(false); }
    float HiddenAfter() const { return Hidden(true); }

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    float Hidden(bool after) const;
    void ScrollOn(bool after);
    /// The marks that suit the way the view scrolls now: before and after, or above and below where it stands.
    std::pair<SelectableWidget*, SelectableWidget*> Marks() const;

    Link<UIScrollView> _scrollView;
    Link<SelectableWidget> _before;
    Link<SelectableWidget> _after;
    Ref<SelectableWidget> _above;
    Ref<SelectableWidget> _below;
};

} // namespace Tarvish
