// A control that restyles some widgets for each state. In a template, any node at or below it can say
//
//     looks="normal=raised hover=hover press=chosen,0.96 select=amber disable=raised/0.4"
//
// with the aspects of StateLook. What `normal` leaves out is as the node has it.
#pragma once

#include "ui/framework/controls/selectables/ButtonState.h"

namespace Tarvish {

class SelectableWidget : public Selectable {
    COMPONENT(SelectableWidget, Selectable)

public:
    void AddState(ButtonState state) { _states.push_back(std::move(state)); }
    /// Multiplied into the colour of every look.
    void SetTint(Color tint);

    /// While the look is held, the flags and events go on without it.
    bool IsHoldWidgetState() const { return _isHoldWidgetState; }
    void HoldWidgetState(bool hold);
    /// Holding shows that state first.
    void HoldWidgetState(bool hold, State state);

    void OnPress(bool pressed) override { SetPressed(pressed); }

protected:
    void OnInit() override {}
    void OnRefresh(State state) override { SetWidgetState(state, false); }
    void SetWidgetState(State state, bool ignoreHoldState);

private:
    std::vector<ButtonState> _states;
    Color _tint = Colors::White;
    bool _isHoldWidgetState = false;
};

} // namespace Tarvish
