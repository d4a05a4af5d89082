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
    /// Fills the screen with white at the end of the T-rex's attack, fading the train's sounds out.
    void PlayWhiteOutEffect();
    bool IsWhiteOutPlaying() const;

private:
    void OnAwake() override;

    Link<Node> _tunnelEffect;
    Link<Node> _whiteOutEffect;
    float _bgmFadeOutDuration = 3;
};

/// Fades a full-screen colour in or out, then fires its finishing step and, when asked, ends the played part.
class OverlayFadeInOut : public Component {
    COMPONENT(OverlayFadeInOut, Component)
public:
    NESTED_ENUM(EffectType, FadeIn, FadeOut);

    float CurrentAlpha() const { return _curAlpha; }

private:
    void OnEnable() override;
    Routine Play();

    Link<UIWidget> _whiteTexture;
    EffectType _effectType = EffectType::FadeIn;
    float _duration = 3;
    Ref<Node> _onFinishEventTarget;
    std::string _onFinishCmd;
    bool _finishPrologueAfterEnd = false;
    float _curAlpha = 0;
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
