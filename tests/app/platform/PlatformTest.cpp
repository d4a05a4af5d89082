/*
 * Checks what the client derives from the device it runs on: the default resolution, the session
 * form, the country, the interface size and the client version, and also the waiting periods that
 * preferences keep for each player. The tests have no fixture and write to static state and the
 * environment, so a value left behind would reach later tests in the same process.
 */
#include "app/platform/Platform.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/DeviceInfo.h"
#include "app/platform/VexaCountry.h"
#include "engine/io/PreferenceStore.h"
#include "engine/window/Screen.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::_;
using testing::Pair;

TEST(DeviceInfo, SuggestsALowerResolutionOnlyForDenseScreensWithLinesToSpare) {
    using enum DeviceInfo::Resolution;
    // At 1440 lines the density decides: 560 gives Low, 400 Medium and 300 High. With fewer lines
    // the drop is smaller, so 500 gives Medium at 1080 lines and High at 900.
    const std::tuple<Point2, float, DeviceInfo::Resolution> cases[] = {{{2560, 1440}, 560, Low},
                                                                       {{2560, 1440}, 400, Medium},
                                                                       {{2560, 1440}, 300, High},
                                                                       {{1920, 1080}, 500, Medium},
                                                                       {{1600, 900}, 500, High}};
    for (const auto& [size, dpi, expected] : cases) {
        DeviceInfo::FullScreenSize = size;
        DeviceInfo::Dpi = dpi;
        DeviceInfo::CalcDefaultResolution();
        EXPECT_EQ(DeviceInfo::DefaultResolution, expected) << size.y << " " << dpi;
    }
    DeviceInfo::FullScreenSize = {};
    // Half of 2342 is the odd 1171, which goes up to 1172, while 540 stays as it is.
    EXPECT_EQ(DeviceInfo::TransferScreenSize({2342, 1080}, 2), Point2(1172, 540));
}

TEST(Platform, BuildsTheSessionFormAndSizesTheInterface) {
    const Platform_Android phone;
    // Supplies the language from which the country is guessed while none is configured, here TW.
    setenv("LC_ALL", "zh_TW", 1);
    EXPECT_THAT(phone.BuildSessionForm(),
                testing::ElementsAre(Pair("account_provider", ""), Pair("account_id", ""), Pair("token", ""),
                                     Pair("locale", _), Pair("country", "TW"), Pair("platform", "Android"),
                                     Pair("adid", ""), Pair("os_version", _)));
    // A configured country wins over the language's guess.
    Platform::ConfiguredCountry = VexaCountry::Japan;
    EXPECT_EQ(phone.Country(), VexaCountry::Japan);
    EXPECT_EQ(phone.CountryLetterCode(), "JP");
    Platform::ConfiguredCountry.reset();
    EXPECT_EQ(phone.CountryLetterCode(), "TW");
    unsetenv("LC_ALL");

    Screen::SetResolution(600, 900);
    // The same window of 600 by 900 gives the phone an upright interface and the desktop a wide
    // one.
    EXPECT_EQ(phone.GetScreenResolution(true), (Platform::InterfaceSize{720, 1280}));
    EXPECT_FALSE(phone.GetScreenResolution(false));
    EXPECT_EQ(Platform_Desktop().GetScreenResolution(true), (Platform::InterfaceSize{1280, 720}));
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);

    // The space and the line break are trimmed, and the missing third part is filled with 0.
    Testing::WriteContent("client_version.txt", " 1.2\n");
    EXPECT_EQ(CurrentBundleVersion::GetClientVersion(), "1.2.0");
}

TEST(Preferences, KeepsValuesAndPeriodsApartByCharacter) {
    PreferenceStore::Reload();
    // Asking also starts the period: a call that returns true makes the next one for the same
    // player return false until the time is over.
    const auto isDue = [](const char* player) {
        GameManager::PlayerId = player;
        return Preferences::CheckTimePassed("hint", 1, Preferences::Level::Player);
    };
    EXPECT_TRUE(isDue("a"));
    PreferenceStore::Reload();
    // Still false after the reload, so the start of the period was stored and not just held in
    // memory.
    EXPECT_FALSE(isDue("a"));
    EXPECT_TRUE(isDue("b"));
    // Slightly longer than the period of 1 given in isDue, so player "a" is due again.
    Testing::RunFor(1.1);
    EXPECT_TRUE(isDue("a"));
    GameManager::PlayerId.clear();
}

} // namespace
} // namespace Tarvish
