// A fixture on the real main scene with the phone's interface, held upright (true) or lying, once the island has
// come in and its curtain has gone.
#pragma once

#include "support/client/IslandSession.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarvish::Testing {

class PhoneIsland : public IslandSession, public testing::WithParamInterface<bool> {
public:
    /// The parameter's name for a test's list.
    static std::string Held(const testing::TestParamInfo<bool>& info) { return info.param ? "Upright" : "Lying"; }

protected:
    void SetUp() override;
    void TearDown() override;

    static bool Upright() { return GetParam(); }
    /// Runs frames of a twentieth of a second.
    static void Pass(double seconds);
};

} // namespace Tarvish::Testing
