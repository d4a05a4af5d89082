/*
 * Fades in when enabled, stays while its state is Open, then fades out and becomes Closed.
 */
#include "ui/screens/curtains/BlankLoadingCurtain.h"

namespace Tarvish {

DEFINE_COMPONENT(BlankLoadingCurtain);

void BlankLoadingCurtain::OnEnable() {
    // Set before the routine starts, since its loop ends as soon as the state is not Open.
    SetState(LoadingState::Open);
    StartRoutine(CoShowRoutine());
}

Routine BlankLoadingCurtain::CoShowRoutine() {
    co_await Fadein();
    while (State() == LoadingState::Open) co_await NextFrame();
    co_await Fadeout();
    SetState(LoadingState::Closed);
}

} // namespace Tarvish
