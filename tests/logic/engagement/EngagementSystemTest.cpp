/*
 * Follows the agreed flag of EngagementSystem and the event it raises. Of three SetAgreed calls
 * one is announced: the second repeats the value, and the last comes after the shutdown option has
 * already made Agreed() false.
 */
#include "logic/engagement/EngagementSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/messages/session/Options.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

TEST(EngagementSystem, AnnouncesOnlyRealChangesAndNoneWhileSwitchedOff) {
    EngagementSystem& engagement = *EngagementSystem::Instance();
    std::vector<bool> told;
    engagement.AgreedChanged.Add(&engagement, [&](bool agreed) { told.push_back(agreed); });
    EXPECT_FALSE(engagement.Agreed());
    engagement.SetAgreed(true);
    engagement.SetAgreed(true);
    EXPECT_TRUE(engagement.Agreed());
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::EngagementShutdownKey), .Value = true});
    EXPECT_FALSE(engagement.Agreed());
    engagement.SetAgreed(false);
    EXPECT_THAT(told, testing::ElementsAre(true));
}

} // namespace Tarvish::Testing
