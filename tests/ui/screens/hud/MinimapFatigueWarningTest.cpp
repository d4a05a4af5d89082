/*
 * Raises fatigue levels straight on the fatigue system's event and checks that the minimap's
 * warning node appears for two of them, each with its own one of the node's two alpha tweens
 * running.
 */
#include "app/GameManager.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "logic/status/FatigueSystem.h"
#include "support/client/GameScreens.h"
#include "ui/screens/hud/fatigue/MinimapFatigueWarningWidget.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Level = FatigueSystem::FatigueLevel;

TEST(MinimapFatigueWarning, BlinksNearExhaustionAndFasterInDangerOnly) {
    // The game manager makes the systems afresh when it starts, so it comes first, as in the game.
    GameManager::Instance();
    Frame::Step(0.1);
    StartScreens({"map/MinimapGroup"});
    Frame::Step(0.05);
    auto* widget = Scene::Find<MinimapFatigueWarningWidget>();
    ASSERT_NE(widget, nullptr);
    Node& warning = *widget->GetNode()->Find("Warning");
    const auto blinks = warning.GetAll<TweenAlpha>();
    ASSERT_EQ(blinks.size(), 2u);
    // Reads the tweens' enabled flags in the order GetAll gave them, which the expected lists
    // below rely on.
    const auto running = [&] {
        std::vector<bool> enabled;
        for (const TweenAlpha* blink : blinks) enabled.push_back(blink->IsEnabled());
        return enabled;
    };
    // An empty list means the warning is hidden. Max and Normal come after Danger, so they also
    // check that a warning already blinking goes away.
    const std::vector<std::pair<Level, std::vector<bool>>> cases{{Level::Warning, {}},
                                                                 {Level::BeforeDanger, {true, false}},
                                                                 {Level::Danger, {false, true}},
                                                                 {Level::Max, {}},
                                                                 {Level::Normal, {}}};
    for (const auto& [level, expected] : cases) {
        FatigueSystem::Instance()->FatigueLevelChanged.Raise(level);
        Frame::Step(0.05);
        EXPECT_EQ(warning.IsActive(), !expected.empty()) << static_cast<int>(level);
        // The flags are compared only while the warning shows; for a hidden one they do not
        // matter.
        if (!expected.empty()) EXPECT_EQ(running(), expected) << static_cast<int>(level);
    }
}

} // namespace
} // namespace Tarvish::Testing
