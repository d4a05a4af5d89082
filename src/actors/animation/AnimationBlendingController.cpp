/*
 * Picks the cross-fade time between two clips: the longer of the one's fade-in and the other's
 * fade-out.
 */
#include "actors/animation/AnimationBlendingController.h"

#include "core/collections/Collections.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimationBlendingController, Info);

float AnimationBlendingController::GetFadeTime(const std::string& clipFadingIn,
                                               const std::string& clipFadingOut) const {
    if (!Info || clipFadingIn.empty() || clipFadingOut.empty()) return AnimationBlendingInfo::DefaultMotionFadeTime;
    const float fadeIn = Collections::Get(Info->Clips, clipFadingIn).FadeInTime;
    // A cut overrules the other clip: -1 in and 0.5 out give 0, not 0.5.
    if (fadeIn <= -1) return 0;
    return std::max(fadeIn, Collections::Get(Info->Clips, clipFadingOut).FadeOutTime);
}

} // namespace Tarvish
