// What the core layer keeps between tests, put back as each one starts.
#include "core/text/LocalizeSystem.h"
#include "support/engine/Sandbox.h"

namespace Tarvish::Testing {
namespace {

// A test that sets a locale, or a screen that announces the player's, would leave its texts to the next test.
const bool registered = ResetAtEachTest(LocalizeSystem::Unload);

} // namespace
} // namespace Tarvish::Testing
