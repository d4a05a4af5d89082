/*
 * Checks how pictures are named from the time and that saving one never replaces another. The
 * names depend on the time zone, so the fixture pins it to UTC, and the saving test sets the clock
 * with Time::SetUnix before it calls Gallery::Save.
 */
#include "app/platform/Gallery.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Tarvish {
namespace {

/// 2026-12-30 14:05:09 in UTC.
constexpr double Afternoon = 1798639509;

class GalleryTest : public testing::Test {
protected:
    GalleryTest() {
        const char* zone = std::getenv("TZ");
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (zone) _zone = zone;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~GalleryTest() override {
        if (_zone)
            setenv("TZ", _zone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Empty if TZ was not set at all. The destructor then removes the variable, since an empty TZ
    // is not the same as none.
    std::optional<std::string> _zone;
};

TEST_F(GalleryTest, NamesThePlayersPicturesOnTheTwelveHourClockAndTheDevelopersOnTheTwentyFourHour) {
    EXPECT_EQ(Gallery::DefaultName(Afternoon), "2026-12-30 02-05-09");
    EXPECT_EQ(Gallery::DevelopmentName(Afternoon), "2026-12-30 14-05-09");
}

TEST_F(GalleryTest, PicturesOfOneSecondOrOneNameAreKeptSideBySide) {
    Time::SetUnix(Afternoon);
    const auto first = Gallery::Save("first", ".png");
    const auto second = Gallery::Save("second", ".png");
    const auto third = Gallery::Save("third", ".png");
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->filename(), "2026-12-30 02-05-09.png");
    // The bare name counts as the first, so the numbering starts at 2.
    EXPECT_EQ(second->filename(), "2026-12-30 02-05-09 (2).png");
    EXPECT_EQ(third->filename(), "2026-12-30 02-05-09 (3).png");
    EXPECT_EQ(Files::Read(*first), "first");
    EXPECT_EQ(Files::Read(*second), "second");

    // Twelve hours later the clock reads the same, and the morning's pictures stay.
    Time::SetUnix(Afternoon - 12 * 3600);
    const auto morning = Gallery::Save("morning", ".png");
    ASSERT_TRUE(morning);
    EXPECT_EQ(morning->filename(), "2026-12-30 02-05-09 (4).png");
    EXPECT_EQ(Files::Read(*first), "first");

    EXPECT_FALSE(Gallery::Save("named", ".jpeg", "../outside")) << "a name cannot leave the folder";
}

} // namespace
} // namespace Tarvish
