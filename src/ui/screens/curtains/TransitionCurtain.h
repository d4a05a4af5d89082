// A cut between two views: fades to a colour or a frozen picture, lets the caller change the view, and fades out.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/curtains/CaptureCurtain.h"

namespace Tarvish {

/// The times are in seconds, and the callback runs under full cover.
class TransitionCurtain : public CaptureCurtain {
    COMPONENT(TransitionCurtain, CaptureCurtain)

public:
    /// Each takes the place of a transition under way, whose callback, if it has not run yet, runs first under the
    /// new one's cover.
    void PlayColorRoutine(float fadeIn, float fadeOut, const Color& color, Callback<> callback = {});
    void PlayCaptureRoutine(float fadeIn, float fadeOut, Callback<> callback = {});

private:
    /// Another curtain's cover is up in its place: the cut is made now.
    void OnReplaced() override;
    void Play(float fadeIn, float fadeOut, Callback<> callback);
    Routine CoShowRoutine(float fadeIn, float fadeOut);

    /// What runs under full cover, until it has.
    Callback<> _covered;
};

} // namespace Tarvish
