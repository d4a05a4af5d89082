// What the game's client keeps between tests, put back as each one starts.
#include "app/platform/Platform.h"
#include "support/engine/Sandbox.h"

namespace Tarvish::Testing {
namespace {

// A test that plays on a phone must not leave the next one on it.
const bool registered = ResetAtEachTest([] { Platform::Install(nullptr); });

} // namespace
} // namespace Tarvish::Testing
