// What the interface's toolkit keeps between tests, put back as each one starts.
#include "support/engine/Sandbox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/TextBuilder.h"

namespace Tarvish::Testing {
namespace {

// An announced locale that puts blanks between words leaves lines to break only at them. A popup shown without an
// opener stands where the last pointer event was, which must not be where the test before lifted its finger.
const bool registered = ResetAtEachTest([] {
    TextBuilder::WrapBySeperatorOnly = false;
    EventCamera::MouseIsFinger = false;
    EventCamera::ForgetPointers();
});

} // namespace
} // namespace Tarvish::Testing
