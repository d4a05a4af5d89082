// The mobile HUD of the player's state: a tap on a gauge explains it for a while, and taps soon after walk on
// through the three gauges.
#pragma once

#include "ui/screens/hud/player/PlayerHudGroupBase.h"

namespace Tarvish {

class AnimationWidget;

class PlayerHudGroup : public PlayerHudGroupBase {
    COMPONENT(PlayerHudGroup, PlayerHudGroupBase)

public:
    void OnClickHudGauge(Node* tapped);

private:
    static constexpr float TooltipSeconds = 5;
    static constexpr int SelectionMargin = 10;

    void StartVariant() override;
    void ShowSelectedBox(Node* gauge);
    Node* After(Node* gauge) const;

    Ref<Node> _nextVisibleGaugeTooltip;
    float _lastGaugeTooltipTime = 0;
    Ref<AnimationWidget> _selectedBox;
};

} // namespace Tarvish
