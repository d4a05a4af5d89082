#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/currency/CurrencyGroup.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Currency = Shared::Economy::Currency;

void Settle() {
    for (int frame = 0; frame < 5; ++frame) Frame::Step(0.05);
}

/// The PC's wallet bar over the bag, which asks for the island market's currency.
class WalletBar : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"inventory/", "currency/", "messagebox/"});
        Settle();
    }
    static CurrencyGroup& Bar() { return *UIManager::FindScript<CurrencyGroup>(); }
};

TEST_F(WalletBar, FollowsTheCurrenciesOfTheOpenScreens) {
    ASSERT_NE(UIManager::FindScript<CurrencyGroup>(), nullptr);
    InventoryGroup& bag = *UIManager::Inventory();
    EXPECT_FALSE(Bar().IsOpened());

    bag.Open();
    Settle();
    EXPECT_TRUE(Bar().IsOpened()) << "a screen with currencies opens the bar";
    EXPECT_GT(Bar().Height(), 0);

    // While the bag is open, a new list of it takes the old one's place.
    bag.SetCurrencyList({});
    Settle();
    EXPECT_FALSE(Bar().IsOpened()) << "no currency is left to show";
    bag.SetCurrencyList({{Currency::TStone}});
    Settle();
    EXPECT_TRUE(Bar().IsOpened());

    bag.Close();
    Settle();
    EXPECT_FALSE(Bar().IsOpened()) << "closing the screen takes its currencies away";

    // A closed screen that changes its list changes nothing.
    bag.SetCurrencyList({{Currency::Gem}});
    Settle();
    EXPECT_FALSE(Bar().IsOpened());
}

/// Where the widget stands on the screen, in pixels.
Box2 ScreenBox(const Node& node) {
    const Box2 local = node.Get<UIRect>()->LocalBox();
    const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

TEST_F(WalletBar, StandsInTheTitleBarOfTheScreenItServesWhateverTheWindowsShape) {
    InventoryGroup& bag = *UIManager::Inventory();
    bag.Open();
    Settle();
    // A window taller or wider than the screens' shape keeps them to its middle, their title bars with them.
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{900, 1000}, std::pair{1900, 560}}) {
        Screen::SetResolution(width, height);
        Settle();
        const Box2 title = ScreenBox(*bag.GetNode()->Find("Title"));
        const Box2 bar = ScreenBox(*Bar().GetNode()->Find("Bar"));
        EXPECT_GE(bar.Min.x, title.Min.x - 1) << width << "x" << height;
        EXPECT_GE(bar.Min.y, title.Min.y - 1) << width << "x" << height;
        EXPECT_LE(bar.Max.x, title.Max.x + 1) << width << "x" << height;
        EXPECT_LE(bar.Max.y, title.Max.y + 1) << width << "x" << height;
    }
}

} // namespace
} // namespace Tarvish::Testing
