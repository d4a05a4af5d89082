#include "engine/scene/Frame.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/currency/CurrencyGroup.h"
#include "ui/screens/inventory/InventoryGroup.h"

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

} // namespace
} // namespace Tarvish::Testing
