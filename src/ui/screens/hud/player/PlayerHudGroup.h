// The mobile HUD of the player's state: a tap on a gauge explains it for a while, and taps soon after walk on
// through the three gauges.
#pragma once

#include "ui/screens/hud/player/PlayerHudGroupBase.h"

namespace Tarvish {

class AnimationWidget;
class VisibleController;

class PlayerHudGroup : public PlayerHudGroupBase {
    COMPONENT(PlayerHudGroup, PlayerHudGroupBase)

public:
    void OnClickHudGauge(Node* tapped);
    /// The strip along the bottom edge (experience, level, the phone's signal and clock), which the talk's band lies
    /// over: it makes way under the key while the band is up.
    void SetBottomLineVisible(bool visible, const std::string& key);

private:
    static constexpr float TooltipSeconds = 5;
    static constexpr int SelectionMargin = 10;

    void StartVariant() override;
    void ShowSelectedBox(Node* gauge);
    Node* After(Node* gauge) const;

    Ref<Node> _nextVisibleGaugeTooltip;
    float _lastGaugeTooltipTime = 0;
    Ref<AnimationWidget> _selectedBox;
    std::vector<Ref<VisibleController>> _bottomLine;
};

} // namespace Tarvish
