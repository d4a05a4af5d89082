// A cut between two views: fades to a colour or a frozen picture, lets the caller change the view, and fades out.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/curtains/CaptureCurtain.h"

namespace Tarvish {

/// The times are in seconds, and the callback runs under full cover.
class TransitionCurtain : public CaptureCurtain {
    COMPONENT(TransitionCurtain, CaptureCurtain)

public:
    /// Stops a transition that is under way.
    void PlayColorRoutine(float fadeIn, float fadeOut, const Color& color, Callback<> callback = {});
    void PlayCaptureRoutine(float fadeIn, float fadeOut, Callback<> callback = {});

private:
    Routine CoShowRoutine(float fadeIn, float fadeOut, Callback<> callback);
};

} // namespace Tarvish
