// The guide's hand on the mobile interface: it fades in, taps, and shows its pressed finger while the tap shrinks.
#pragma once

#include "ui/screens/playguide/PlayGuideHelperGroupBase.h"

namespace Tarvish {

class TweenAlpha;
class TweenScale;
class UISprite;

class PlayGuideHelperGroup : public PlayGuideHelperGroupBase {
    COMPONENT(PlayGuideHelperGroup, PlayGuideHelperGroupBase)

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnBeginVisible() override;

private:
    Link<UISprite> _clickTargetHand;
    Link<TweenScale> _clickTargetTweenScale;
    Link<TweenAlpha> _clickTargetTweenAlpha;
    float _clickTargetPrevScale = 1;
};

/// On the PC interface the hand keeps one look.
class PlayGuideHelperGroup_PC : public PlayGuideHelperGroupBase {
    COMPONENT(PlayGuideHelperGroup_PC, PlayGuideHelperGroupBase)
};

} // namespace Tarvish
