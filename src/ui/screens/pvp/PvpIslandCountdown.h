// The PvP island's count down to the battle, at the top centre of the HUD while the island waits for it.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;

class PvpIslandCountdown : public Component {
    COMPONENT(PvpIslandCountdown, Component)

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Begin();
    void End();

    Link<UILabel> _label;
    Link<Node> _panel;
    double _battleAt = 0;
    bool _counting = false;
};

} // namespace Tarvish
