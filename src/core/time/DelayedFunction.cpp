/*
 * Merges the requests made within one frame into a single routine that waits and then calls the
 * function.
 */
#include "core/time/DelayedFunction.h"

#include "engine/base/Time.h"

namespace Tarvish {
namespace {

Routine CallAfter(Wait wait, Callback<> function) {
    co_await wait;
    function();
}

} // namespace

void DelayedFunction::Call(Component* parent) {
    if (!parent->GetNode()->IsActive()) return _function();
    // The exchange hands back the frame of the previous request, so only the first one in a frame
    // goes on.
    if (std::exchange(_callFrame, Time::FrameCount()) == Time::FrameCount()) return;
    parent->StartRoutine(CallAfter(_wait(), _function));
}

} // namespace Tarvish
