// Shows the last measured ping to the game server: green up to 200 ms, yellow to 500 ms, red above.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tarvish {
class UILabel;
}

namespace Tarvish::Development {

class LatencyDisplay : public Component {
    COMPONENT(LatencyDisplay, Component)

public:
    /// Rounded half to even.
    static int Milliseconds(double pingSeconds);
    static Color ColorOf(int milliseconds);

private:
    void OnUpdate() override;

    Link<UILabel> _latencyLabel;
    int _prevLatency = -1;
};

} // namespace Tarvish::Development
