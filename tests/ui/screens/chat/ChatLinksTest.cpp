/*
 * Checks which links in a chat may open a screen, how a link record's target is read from its
 * parameters, and how a pin's tile becomes a signed point.
 */
#include "ui/screens/chat/ChatLinks.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(ChatLinks, OnlyTheTribeInvitationAndASharedSheetOpenAScreen) {
    // The two accepted forms need exactly one id at the end: an empty id, a further path or a
    // query is refused.
    const struct {
        const char* Link;
        bool Opens;
    } cases[] = {
        {"ui://Clan/Join/c-42", true},          {"ui://Clan/Join/", false},          {"ui://Clan/Join/42/Leave", false},
        {"ui://Clan/Join/42?Tab=2", false},     {"ui://Shop/Category/gem", false},   {"ui://Settings", false},
        {"https://example.org/", false},        {"ui://Music/Import/sheet-7", true}, {"ui://Music/Import/", false},
        {"ui://Music/Import/7/../Help", false}, {"ui://Music/ConcertTest", false},
    };
    for (const auto& [link, opens] : cases) EXPECT_EQ(ChatLinks::IsChatUri(link), opens) << link;
}

// Parameters without a link give an empty target, but a bare address is its own target.
TEST(ChatLinks, ALinkRecordNamesItsTargetInItsParameters) {
    EXPECT_EQ(ChatLinks::TargetOf("icon=icon_guild, color=82A7F2, link=ui://Clan/Join/7"), "ui://Clan/Join/7");
    EXPECT_EQ(ChatLinks::TargetOf("icon=icon_guild"), "");
    EXPECT_EQ(ChatLinks::TargetOf("https://islands.example/"), "https://islands.example/");
}

// Values from 32768 up stand for themselves less 65536, so 65535 gives -1 and 32768 gives -32768.
TEST(ChatLinks, APinsTileStandsForSignedNumbers) {
    EXPECT_EQ(ChatLinks::PinPoint({12, 34}), Vector2(12, 34));
    EXPECT_EQ(ChatLinks::PinPoint({32767, 0}), Vector2(32767, 0));
    EXPECT_EQ(ChatLinks::PinPoint({65535, 32768}), Vector2(-1, -32768));
}

} // namespace
} // namespace Tarvish::Testing
