/*
 * Drives the phone HUD's gauges and status display through simulated frames and checks what they
 * show. A tap is raised straight on a gauge's click event, and the answer is read back from the
 * tooltip's label texts, so the tooltip and gauge code run together. The second test calls the
 * signal and battery functions directly, with values on both sides of their limits.
 */
#include "app/platform/Platform.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/player/NetworkStatusWidget.h"
#include "ui/screens/hud/player/PlayerHudGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// The phone's HUD, whose gauges explain themselves when tapped.
class HudGauges : public testing::Test {
protected:
    // A failed fatal assertion here keeps the test body from running, so the tests use Hud without
    // checking it.
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Yaml::Util::Loader::Load();
        StartScreens({"hud/player/", "popups/"});
        Hud = Scene::Find<PlayerHudGroup>();
        ASSERT_NE(Hud, nullptr);
    }

    // The platform is installed through a static call rather than held by the fixture, so it has
    // to be taken out again after each test.
    void TearDown() override { Platform::Install(nullptr); }

    // Raises the handler without any hit test, then steps one frame of 0.05 s, which also counts
    // towards the five seconds.
    void Tap(Node* gauge) {
        PointerEvents::Get(gauge)->Clicked.Raise(gauge);
        Frame::Step(0.05);
    }

    static void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) Frame::Step(0.1);
    }

    /// The title of the gauge's tooltip that shows, or empty.
    static std::string ShownTitle() {
        auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        if (!tooltip || !tooltip->IsVisible()) return {};
        std::string texts;
        for (const UILabel* label : tooltip->GetNode()->GetAllInChildren<UILabel>()) texts += label->GetText() + "\n";
        // Searches for the localized titles, so the result is a key that doesn't depend on the
        // language; the first key found wins.
        for (const std::string key : {"life_health", "stamina_energy", "fatigue"})
            if (texts.find(LocalizeSystem::Get("#survival_tooltip_title_" + key)) != std::string::npos) return key;
        // A visible tooltip with none of the three titles must not pass for a hidden one, which
        // gives an empty string.
        return "?";
    }

    PlayerHudGroup* Hud = nullptr;
};

TEST_F(HudGauges, TapsWithinFiveSecondsWalkThroughTheGaugesAndALaterOneStartsAtTheTappedGauge) {
    Tap(Hud->LifeGauge());
    EXPECT_EQ(ShownTitle(), "life_health");
    Wait(3);
    Tap(Hud->LifeGauge());
    EXPECT_EQ(ShownTitle(), "stamina_energy") << "A second tap within five seconds shows the next gauge";
    // By the next tap about 6 s have passed since the first but only 3 s since the second, so the
    // walk goes on only if each tap starts the five seconds anew.
    Wait(3);
    Tap(Hud->EnergyGauge());
    EXPECT_EQ(ShownTitle(), "fatigue") << "Whichever gauge is tapped, the walk goes on";
    Wait(6);
    EXPECT_EQ(ShownTitle(), "") << "The tooltip goes after five seconds";
    Tap(Hud->EnergyGauge());
    EXPECT_EQ(ShownTitle(), "stamina_energy") << "After five seconds the tapped gauge is explained";
}

TEST_F(HudGauges, TheSignalLosesABarAtAFifthAndAtHalfASecondAndALowBatteryIsRed) {
    // Both limits belong to the worse side: 0.2 already gives two bars and 0.5 one.
    EXPECT_EQ(NetworkStatusWidget::BarsFor(0.19f), 3);
    EXPECT_EQ(NetworkStatusWidget::BarsFor(0.2f), 2);
    EXPECT_EQ(NetworkStatusWidget::BarsFor(0.49f), 2);
    EXPECT_EQ(NetworkStatusWidget::BarsFor(0.5f), 1);

    auto* status = Scene::Find<NetworkStatusWidget>();
    ASSERT_NE(status, nullptr);
    const auto sprite = [&](const char* path) { return status->GetNode()->Find(path)->Get<UISprite>(); };
    // Judges the colour by its green part alone.
    const auto red = [&] { return sprite("Battery/Fill")->GetColor().g < 0.3f; };
    status->ShowBattery(SystemInfo::Battery{.Level = 0.21f, .Charging = true});
    EXPECT_FALSE(red());
    EXPECT_EQ(sprite("Battery/Charge")->GetAlpha(), 1);
    status->ShowBattery(SystemInfo::Battery{.Level = 0.2f, .Charging = false});
    EXPECT_TRUE(red()) << "A fifth of the charge is already low";
    EXPECT_TRUE(sprite("Battery/Border")->GetColor().g < 0.3f);
    EXPECT_EQ(sprite("Battery/Charge")->GetAlpha(), 0);
}

} // namespace
} // namespace Tarvish::Testing
