// The thin bar of how far the local player is from the next level. It grows towards new experience at its fill
// speed, and jumps at once on its first showing, when its size changes and behind the loading curtain.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class RectLayoutComponent;
class UISprite;

class ExpGaugeBase : public UIWidget {
    COMPONENT(ExpGaugeBase, UIWidget)

public:
    /// With the experience that the server reported last.
    void Refresh(bool instant);
    /// Total experience; the level is the player's.
    void Set(int exp, bool instant);
    virtual void Set(int level, float ratio, bool instant);

    /// How far into its level that much experience is, from 0 to 1; 0 when the level's bounds are equal.
    static float Ratio(int exp, int lower, int upper);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnChanged();

    /// Its width is that of the whole gauge.
    Link<UISprite> _background;
    /// The filled part.
    Link<UISprite> _upper;
    /// The flash that runs ahead of the filled part.
    Ref<UISprite> _fillEffect;
    /// Width units a second.
    int _fillSpeed = 400;
    Ref<RectLayoutComponent> _layout;

    int _beforeWidth = 0;
    /// -1 before the first Set.
    int _currentWidth = -1;
    int _targetWidth = 0;
    float _fillEffectAlpha = 0;
    bool _enableFillEffect = false;

    void ShowFilled(UISprite& sprite, int width) const;
    /// The step by which the bar grows this frame, landing on the target.
    int NextWidth(float delta) const;
};

} // namespace Tarvish
