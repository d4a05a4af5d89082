// What the interface's toolkit keeps between tests, put back as each one starts.
#include "support/engine/Sandbox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/TextBuilder.h"

namespace Tarvish::Testing {
namespace {

// An announced locale that puts blanks between words leaves lines to break only at them.
const bool registered = ResetAtEachTest([] {
    TextBuilder::WrapBySeperatorOnly = false;
    EventCamera::MouseIsFinger = false;
});

} // namespace
} // namespace Tarvish::Testing
