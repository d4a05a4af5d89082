/*
 * Adds the hand's look to what the base group does: the tweens start when the base finds that the
 * hand has come into view, and each update compares the hand's scale with the previous one to
 * choose the sprite.
 */
#include "ui/screens/playguide/PlayGuideHelperGroup.h"

#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayGuideHelperGroup, _clickTargetHand, _clickTargetTweenScale, _clickTargetTweenAlpha);
DEFINE_COMPONENT(PlayGuideHelperGroup_PC);

void PlayGuideHelperGroup::OnEnable() {
    PlayGuideHelperGroupBase::OnEnable();
    // The fade-in plays only when the hand comes into view, not whenever the layer wakes.
    _clickTargetTweenAlpha->SetEnabled(false);
    // Starting from the present scale keeps the first update from comparing with an old one.
    _clickTargetPrevScale = _clickTargetHand->GetNode()->LocalScale().x;
}

void PlayGuideHelperGroup::OnBeginVisible() {
    PlayGuideHelperGroupBase::OnBeginVisible();
    _clickTargetTweenAlpha->ResetToBeginning();
    _clickTargetTweenAlpha->PlayForward();
    _clickTargetTweenScale->PlayForward();
}

void PlayGuideHelperGroup::OnUpdate() {
    PlayGuideHelperGroupBase::OnUpdate();
    const float scale = _clickTargetHand->GetNode()->LocalScale().x;
    // A step from 1.0 to 0.95 shows the pressed finger; growing or holding still shows the normal
    // one.
    _clickTargetHand->SetSprite(scale < _clickTargetPrevScale ? "guide_hand_touched" : "guide_hand_normal");
    _clickTargetPrevScale = scale;
}

} // namespace Tarvish
