// What the prologue lays over the whole screen: the tunnel's black and white passing, and the white-out that ends
// the train.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class UIWidget;

class PrologueOverlayGroup : public UIBase {
    COMPONENT(PrologueOverlayGroup, UIBase)
public:
    void PlayTunnelEffect();
    bool IsTunnelPlaying() const;

private:
    void OnAwake() override;

    Link<Node> _tunnelEffect;
};

/// The train enters the tunnel as a black panel sweeps the screen and fades, and leaves it as a white one does.
class OverlayTunnelEffect : public Component {
    COMPONENT(OverlayTunnelEffect, Component)
private:
    void OnEnable() override;
    Routine Play();
    Routine Slide(UIWidget& panel, float seconds);
    Routine Fade(UIWidget& panel, float seconds);

    Vector3 _beginPos;
    Vector3 _endPos;
    Link<UIWidget> _targetBlackPanelTexture;
    Link<UIWidget> _targetWhitePanelTexture;
};

} // namespace Tarvish
