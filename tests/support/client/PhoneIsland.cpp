/*
 * Puts an Android platform under an island session, with an upright screen where asked, and steps
 * frames for a given time.
 */
#include "support/client/PhoneIsland.h"

#include "app/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "ui/framework/screens/UIManager.h"

#include <memory>

namespace Tarvish::Testing {

void PhoneIsland::SetUp() {
    Platform::Install(std::make_unique<Platform_Android>());
    if (Upright()) ScreenSize = {720, 1280};
    IslandSession::SetUp();
    LandPastTheCurtain();
}

void PhoneIsland::TearDown() {
    IslandSession::TearDown();
    Platform::Install(nullptr);
}

void PhoneIsland::Pass(double seconds) {
    // A part of a step counts as a whole one: 0.12 seconds run three frames.
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

} // namespace Tarvish::Testing
