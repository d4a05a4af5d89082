#include "core/web/Urls.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(Urls, TheHostIsTheSiteThatIsReached) {
    EXPECT_EQ(Urls::HostOf("https://islands.example/notice?id=1"), "islands.example");
    EXPECT_EQ(Urls::HostOf("HTTP://islands.example:8080#top"), "islands.example:8080");
    // The part before "@" is a user name, not the site.
    EXPECT_EQ(Urls::HostOf("https://trusted.example@elsewhere.example/login"), "elsewhere.example");
    EXPECT_EQ(Urls::HostOf("ui://Clan/Join/1"), "");
    EXPECT_EQ(Urls::HostOf("javascript:alert(1)"), "");
}

} // namespace
} // namespace Tarvish::Testing
