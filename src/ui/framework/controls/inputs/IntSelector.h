// A number with buttons that step it up and down; holding one repeats the step faster and faster.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <limits>
#include <string>

namespace Tarvish {

class UILabel;

class IntSelector : public Component {
    COMPONENT(IntSelector, Component)

public:
    /// The selector whose event is being raised.
    static inline Ref<IntSelector> Current;

    /// Raised by the buttons and by SetValue, for any value asked for that is not the present one.
    Event<> ValueChanged;

    int Value() const { return _value; }
    int Min() const { return _min; }
    int Max() const { return _max; }
    void SetValue(int value);

    // These raise nothing.
    void Set(int value, int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max());
    void SetMin(int min) { Set(_value, min, _max); }
    void SetMax(int max) { Set(_value, _min, max); }
    /// The value is its {0}.
    void SetFormat(std::string format);

private:
    void OnAwake() override;
    void OnDisable() override { _repeating.Stop(); }

    void Refresh();
    void OnButtonPressed(int direction, bool pressed);
    Routine Repeat(int direction);

    Link<Node> _up;
    Link<Node> _down;
    Link<UILabel> _label;
    /// The step.
    int _interval = 1;
    std::string _format;
    int _value = 0;
    int _min = 0;
    int _max = 0;
    RoutineHandle _repeating;
};

} // namespace Tarvish
