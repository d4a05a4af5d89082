#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/environment/TimeGauge.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The words of a countdown's line around its time left, in the language of the test.
std::string Around(const char* source) {
    const std::string line = L10N::T::_(source);
    const auto at = line.find("{0}");
    const std::string before = line.substr(0, at), after = line.substr(at + 3);
    return before.size() > after.size() ? before : after;
}

/// The day's clock at the top of the HUD, on an island whose hour the test sets.
class DayClock : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"hud/clock/", "popups/"});
    }
    void TearDown() override {
        GameManager::ClusterMode = ClusterMode::Offline;
        TimeGauge::SetTimeZone(0, TimeGauge::HoursPerDay);
        TimeGauge::Advance(0);
    }

    /// Holds the island's clock at that hour.
    static void At(float hour) {
        TimeGauge::SetTimeZone(hour, hour);
        TimeGauge::Advance(0);
        Pass(1);
    }
    static void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
    }
    /// What the clock's tooltip says, with its markup; empty while none shows.
    static std::string Tooltip() {
        const auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        if (!tooltip || !tooltip->IsVisible()) return {};
        std::string text;
        for (const UILabel* label : tooltip->GetNode()->GetAllInChildren<UILabel>()) text += label->GetText() + "\n";
        return text;
    }
};

// Online a click on the dial tells the time left in the day; when night falls while it shows, it tells the night's;
// a minute after the click it is gone.
TEST_F(DayClock, OnlineAClickTellsThePhaseLeftAndFollowsTheNextPhase) {
    GameManager::ClusterMode = ClusterMode::Online;
    At(12);
    ASSERT_TRUE(TimeGauge::IsSunUp());
    EXPECT_EQ(Tooltip(), "");
    Click(Named("Clock"));
    Pass(0.5);
    EXPECT_THAT(Tooltip(),
                AllOf(HasSubstr("icon_sun_02"), Not(HasSubstr("icon_moon_01")), Not(HasSubstr("icon_weather")),
                      HasSubstr(Around("밤까지 {0} 남음")), Not(HasSubstr("{0}"))));

    At(TimeGauge::SunsetEnd + 1.0f);
    ASSERT_FALSE(TimeGauge::IsSunUp());
    EXPECT_THAT(Tooltip(),
                AllOf(HasSubstr("icon_moon_01"), Not(HasSubstr("icon_sun_02")), HasSubstr(Around("낮까지 {0} 남음"))))
        << "the tooltip opened again for the night";
    Pass(61);
    EXPECT_EQ(Tooltip(), "") << "gone a minute after it was opened again";
}

} // namespace
} // namespace Tarvish::Testing
