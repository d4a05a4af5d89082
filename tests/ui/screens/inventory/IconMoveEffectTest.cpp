/*
 * Checks the layer that flies item icons into and out of the bag, first with a bare screen holding
 * that layer, then in a landed island session. Icons asked of the group wait in its widget's
 * queue, leave it one at a time, fly, and return to a pool of hidden icon nodes. Frames are run by
 * hand, so queue, flight count and icon nodes can be read between two steps. The corner positions
 * are compared with figures computed from the screen's size.
 */
#include "devtools/console/Commands.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/base/Time.h"
#include "logic/inventory/InventorySystem.h"
#include "support/client/IslandSession.h"

#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include <glm/geometric.hpp>

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using EffectType = IconMoveEffectWidget::EffectType;

class FlyingIcons : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"inventory/IconMoveEffectGroup"});
        RunFrames(2);
        ASSERT_NE(Group(), nullptr);
    }
    static IconMoveEffectGroup* Group() { return UIManager::FindScript<IconMoveEffectGroup>(); }
    static IconMoveEffectWidget& Widget() { return *Group()->Widget(); }
    Display display;
};

// A drop in the queued count stands for a start: when it goes from 12 to 11, started is 1 while
// starts is still empty, so one time is recorded. The cap of 600 frames ends the loop if the queue
// never drains, and the size check after it then fails.
TEST_F(FlyingIcons, QueuedIconsStartOneAFrameEachDelayApartAndReturnToThePool) {
    const IconMoveEffectWidget::EffectOption& loot = *Widget().Get(EffectType::Loot);
    ASSERT_GT(loot.Delay, 0);
    for (int i = 0; i < 12; ++i) Group()->ShowGatheringItemEffect({.Main = "icon_item_log"});
    std::vector<double> starts;
    for (int frame = 0; frame < 600 && Widget().QueuedCount() > 0; ++frame) {
        RunFrames(1);
        const int started = 12 - Widget().QueuedCount();
        ASSERT_LE(started - static_cast<int>(starts.size()), 1) << "Two icons began in one frame";
        if (started > static_cast<int>(starts.size())) starts.push_back(Time::Now());
    }
    ASSERT_EQ(starts.size(), 12u);
    // The 1e-6 absorbs rounding in the subtraction of two clock readings.
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], loot.Delay - 1e-6) << i;

    // The last icon has only just left the queue here, so a whole flight and a margin must pass
    // before the count can be zero.
    RunFor(loot.Duration + 0.5);
    EXPECT_EQ(Widget().FlyingCount(), 0);
    const auto shown = Widget().GetNode()->GetAllInChildren<ItemIconTex>(Inactive::Skip);
    EXPECT_TRUE(shown.empty()) << "Landed icons are hidden";
    // Counts hidden icons too; if the next flight made a new node instead of waking a spare one,
    // this total would grow by one.
    const size_t copies = Widget().GetNode()->GetAllInChildren<ItemIconTex>(Inactive::Include).size();
    Group()->ShowGatheringItemEffect({.Main = "icon_item_log"});
    RunFrames(2);
    EXPECT_EQ(Widget().GetNode()->GetAllInChildren<ItemIconTex>(Inactive::Include).size(), copies)
        << "A new flight reuses a spare icon";
}

TEST_F(FlyingIcons, TheBagsCornerLiesTowardsTheBottomLeftOfTheScreen) {
    const Vector3 end = Group()->LootingEndPos();
    EXPECT_LT(end.x, 0);
    EXPECT_LT(end.y, 0);
    EXPECT_NEAR(glm::length(Vector2(end)), 150, 0.5);
    const Vector3 start = Group()->PutinStartPos();
    // The start lies 100 units from the left edge, measured along the screen's diagonal. At 1280
    // by 720 the diagonal is about 1468.6, so x is -640 + 100 * 1280 / 1468.6, about -552.8.
    EXPECT_NEAR(start.x,
                -UIManager::ScreenWidth() / 2.0f +
                    100 * UIManager::ScreenWidth() /
                        glm::length(Vector2(UIManager::ScreenWidth(), UIManager::ScreenHeight())),
                0.5);
}

// The developer's trigger flies an icon of something in the bag, into the bag or, as materials do, out of its corner.
using FlyingIconsOnTheIsland = IslandSession;

TEST_F(FlyingIconsOnTheIsland, TheConsoleFliesAnItemOfTheBagEitherWay) {
    Land();
    ASSERT_FALSE(InventorySystem::Instance()->PlayerItemList().empty());
    Development::Commands::Instance();
    RunFrames(2);
    auto* layer = UIManager::FindScript<IconMoveEffectGroup>();
    ASSERT_TRUE(layer && layer->Widget());
    for (const char* command : {"icon_fly", "icon_fly put"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(Development::DeveloperConsole::Instance().Execute(command));
        RunFrames(2);
        const auto flying = layer->Widget()->GetNode()->GetAllInChildren<ItemIconTex>(Inactive::Skip);
        ASSERT_EQ(flying.size(), 1u);
        // Lets this flight land before the next command, which expects exactly one icon in the
        // air.
        RunFor(3);
        EXPECT_EQ(layer->Widget()->FlyingCount(), 0);
    }
}

} // namespace
} // namespace Tarvish
