// A screen fixture on a phone held upright: the phone's platform and a 720 x 1280 screen, with the menu's strip along
// the foot of the screen as in the game. The fixture starts the strip when its `withMenuStrip` is set.
#pragma once

#include "app/platform/Platform.h"
#include "engine/window/Screen.h"

#include <memory>

namespace Tarvish::Testing {

template <class Fixture>
class UprightPhone : public Fixture {
protected:
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Screen::SetResolution(720, 1280);
        this->withMenuStrip = true;
        Fixture::SetUp();
    }
    void TearDown() override {
        Platform::Install(nullptr);
        Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    }
};

} // namespace Tarvish::Testing
