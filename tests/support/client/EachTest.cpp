// What the game's client keeps between tests, put back as each one starts.
#include "app/platform/Platform.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/skin/InterfaceVolume.h"

namespace Tarvish::Testing {
namespace {

// A test that plays on a phone must not leave the next one on it, nor one that muted the interface the next one mute.
const bool registered = ResetAtEachTest([] {
    Platform::Install(nullptr);
    UISound::ForgetVolume();
});

} // namespace
} // namespace Tarvish::Testing
