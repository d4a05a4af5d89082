/*
 * Sends options in the welcome at login and then one message at a time, and checks what the
 * getters return and which changes a listener hears.
 */
#include "logic/options/OptionSystem.h"
#include "core/time/Times.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Testing::GameSession;

TEST_F(GameSession, OptionsArriveWithTheWelcomeAndChangeOneByOne) {
    std::vector<bool> heard;
    OptionSystem::Instance()->AddOnChange<bool>("market.ui_enabled", this, [&](bool value) { heard.push_back(value); });
    EXPECT_EQ(OptionSystem::GetMarketSearchLimit(), 50);
    Server->Welcome.Options = {
        .Bool = {{"market.ui_enabled", true}}, .Int = {{"market.search.limit", 20}}, .Float = {{"time.tz_offset", 9}}};
    LogIn();
    EXPECT_TRUE(OptionSystem::IsMarketEnabled());
    EXPECT_EQ(Times::UnixTimeToServerTime(0).WallClock().Hour, 9);

    // A float sent under the name of an int option leaves the int at 20.
    Server->Push(Messages::FloatOption{"market.search.limit", 5});
    // Neither the welcome's true nor this repeated true reaches the listener; the change to false
    // does.
    for (const bool value : {true, false}) Server->Push(Messages::BoolOption{"market.ui_enabled", value});
    EXPECT_EQ(OptionSystem::GetMarketSearchLimit(), 20);
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

} // namespace
} // namespace Tarvish
