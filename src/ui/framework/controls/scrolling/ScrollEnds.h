// Marks either end of a scroll view beyond which its content goes on, and scrolls on that way when a mark is tapped:
// on a narrow screen a strip of tabs would otherwise end at the screen's edge as if it held no more.
#pragma once

#include "engine/scene/Component.h"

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

    Link<UIScrollView> _scrollView;
    Link<SelectableWidget> _before;
    Link<SelectableWidget> _after;
};

} // namespace Tarvish
