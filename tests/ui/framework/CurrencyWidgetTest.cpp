// The currency widgets and the PC's wallet bar.
#include "ui/framework/controls/currency/CurrencyWidget.h"
#include "app/GameManager.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/Screens.h"
#include "ui/framework/controls/currency/CurrencyWidgetList.h"
#include "ui/framework/controls/currency/PresetCurrencyWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

using Shared::Economy::Currency;
using CurrencyWidgets = ScreenTest;

// Adds one for each holder whose node is active, as the bar keeps inactive holders too.
int ShownCurrencies(const Node& bar) {
    int shown = 0;
    for (const auto* holder : bar.GetAllInChildren<CurrencyWidget_PC>()) shown += holder->GetNode()->IsActive();
    return shown;
}

// Two requests for the same currency show one holder, which stays until both are taken back.
TEST_F(CurrencyWidgets, TheWalletBarCountsTheScreensThatAskForACurrency) {
    Node& bar = *Templates::Instantiate("ui/controls/wallet_bar_PC", MakeInterface("<Node/>"));
    auto& list = *bar.Get<CurrencyWidgetList>();
    list.Init();
    std::vector<bool> opened;
    list.Opened.Add(&list, [&](bool open) { opened.push_back(open); });

    // Takes back a currency before any Add here; the listener hears false for it.
    list.Remove(Currency::Coin);
    list.Add(Currency::Gem);
    list.Add(Currency::Gem);
    Frame::Step(0.1);
    EXPECT_EQ(ShownCurrencies(bar), 1);
    list.Remove(Currency::Gem);
    EXPECT_EQ(ShownCurrencies(bar), 1);
    list.Remove(Currency::Gem);
    EXPECT_EQ(ShownCurrencies(bar), 0);
    // One value for each of the five calls, also where nothing changes: the second Add and the
    // first Remove of Gem both report true, since a request remains, and only the last Remove
    // reports false.
    EXPECT_THAT(opened, testing::ElementsAre(false, true, true, true, false));
}

TEST_F(CurrencyWidgets, AMobileHolderShowsAWalletOnlyOnAnOnlineWorld) {
    Node* place = MakeInterface("<Node/>");
    for (const ClusterMode mode : {ClusterMode::Offline, ClusterMode::Online}) {
        // Set before the holder is made, so that the holder meets this mode from its start.
        GameManager::ClusterMode = mode;
        auto& holder = *Templates::Instantiate<CurrencyWidget>("ui/controls/currency_holder", place);
        holder.SetCurrencyType(Currency::Gem);
        Frame::Step(0.1);
        EXPECT_EQ(holder.GetNode()->GetInChildren<PresetCurrencyWidget>() != nullptr, mode == ClusterMode::Online);
    }
    // The mode is global and outlives the test, so it is left at Online whatever the order of the
    // loop.
    GameManager::ClusterMode = ClusterMode::Online;
}

TEST_F(CurrencyWidgets, TheExtraButtonHidesWhileItsScreenIsPutAway) {
    Node& screen = *MakeInterface(R"(<Node><Node name="Gem" extends="ui/controls/currency_holder"/></Node>)");
    auto& holder = *screen.Find("Gem")->Get<CurrencyWidget>();
    Frame::Step(0.1);
    Node* extra = screen.Find("Gem")->FindDescendant("Extra");
    // Stops the test here if the button is missing, since the lines below dereference it.
    // IsActiveSelf reads the node's own flag, which a hidden parent does not alter.
    ASSERT_TRUE(extra && extra->IsActiveSelf());
    screen.SetActive(false);
    // Asked while the screen is inactive: the request must still hold once the screen is shown
    // again.
    holder.HideExtraButton(true);
    screen.SetActive(true);
    EXPECT_FALSE(extra->IsActiveSelf()) << "the screen was hidden when it was asked";
    // The same call with false, now on an active screen, has to bring the button back at once, as
    // no frame runs before the check.
    holder.HideExtraButton(false);
    EXPECT_TRUE(extra->IsActiveSelf());
}

} // namespace

} // namespace Tarvish::Testing
