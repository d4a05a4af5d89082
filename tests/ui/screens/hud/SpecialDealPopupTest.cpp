/*
 * Drives the special deal popup from the player HUD and checks when it may be on screen, what
 * gives way to it, and how its pages follow a drag or new data. The fixture writes one deal
 * lasting an hour straight into the shop singleton; the tests then ask the HUD for the popup and
 * step frames before they look. HUD, shop and popup group are reached through statics, so a test
 * that needs another state changes the shared shop or the live widget and lets the screens catch
 * up.
 */
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/menu/MenuSystem.h"
#include "logic/menu/MenuType.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/shop/SpecialDealCommoditiesPopup.h"
#include "ui/screens/shop/SpecialDealCommodityWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// The HUD with a running deal, whose popup a dialogue with a portrait holds back.
class SpecialDealPopup : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"hud/player/", "popups/", "dialogue/", "chapter/"});
        GameManager::ClusterMode = ClusterMode::Online;
        // Set ahead of CheckAvailable, so the option is already on when that check runs.
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
        auto& shop = *ShopSystem::Instance();
        shop.CheckAvailable();
        // Deals expire by the predicted server clock, not the device's. Reading it once gives the
        // deal and the minimum below the very same expiry, 3600 seconds ahead.
        const double now = Connections::Frontend().GetPredictedServerTime();
        shop.SpecialDeals = {{.CommodityId = "settler_kit", .ExpiresAt = now + 3600, .PriceAmount = 100}};
        // The list is written directly, so the earliest expiry kept beside it is written by hand
        // too; with a single deal it is that deal's own.
        shop.SpecialDealsMinExpiresAt = now + 3600;
        MenuSystem::Instance()->EnableMenu(MenuType::Shop, true, false);
        Hud = Scene::Find<PlayerHudGroupBase>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // Hud without a check.
        ASSERT_NE(Hud, nullptr);
    }
    // ClusterMode is static and outlives the fixture, so later tests in the same process would
    // otherwise start online. gtest calls this even when SetUp stopped at its assertion.
    void TearDown() override { GameManager::ClusterMode = ClusterMode::Offline; }

    // No popup group, no such popup in it and a hidden popup all read as false, so a test that
    // expects true has to get past all three.
    static bool Shown() {
        auto* popup = UIManager::Popup() ? UIManager::Popup()->FindTooltip<SpecialDealCommoditiesPopup>() : nullptr;
        return popup && popup->IsVisible();
    }

    // Ten steps of 0.05 make half a second, the time a change is given to reach the screen before
    // it is checked.
    static void Frames() {
        for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
    }

    PlayerHudGroupBase* Hud = nullptr;
};

TEST_F(SpecialDealPopup, APortraitDialogueHoldsTheDealBackAndBringsItAgain) {
    ASSERT_TRUE(MenuSystem::Instance()->IsEnabled(MenuType::Shop));
    ASSERT_NE(UIManager::Popup(), nullptr);
    auto* popup = UIManager::Popup()->Tooltip<SpecialDealCommoditiesPopup>();
    ASSERT_NE(popup, nullptr);
    // Together with the checks above, this rules out other reasons for an absent popup: the menu
    // is on and there is a deal to show, so what keeps it away below is the pause.
    ASSERT_TRUE(popup->Set()) << "the deal is there to show";
    // The pause comes before the request, so this covers a deal that arrives during the dialogue;
    // the later pause covers one already on screen.
    Hud->PauseSpecialDealPopup(true);
    Hud->ShowSpecialDealCommodities();
    Frames();
    EXPECT_FALSE(Shown()) << "a new deal waits while a portrait talks";

    // No second request is made: ending the pause alone has to bring up the popup asked for
    // earlier. The check after it is fatal, since hiding a popup that never showed would prove
    // nothing.
    Hud->PauseSpecialDealPopup(false);
    Frames();
    ASSERT_TRUE(Shown());

    Hud->PauseSpecialDealPopup(true);
    Frames();
    EXPECT_FALSE(Shown()) << "a portrait that comes hides the deal";
    Hud->PauseSpecialDealPopup(false);
    Frames();
    EXPECT_TRUE(Shown()) << "and it comes back after";
}

TEST_F(SpecialDealPopup, APageDraggedHalfWaySettlesAndIsTheOneThatBuyingBuys) {
    auto& shop = *ShopSystem::Instance();
    // The second deal joins the list before the popup is asked for, so that there are two pages to
    // drag between. It also ends an hour from now, so the minimum expiry from SetUp still fits.
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The first has a banner with a warning, the second none.
    shop.SpecialDeals.push_back({.CommodityId = "voyager_pass", .ExpiresAt = now + 3600, .PriceAmount = 300});
    auto* popup = UIManager::Popup()->Tooltip<SpecialDealCommoditiesPopup>();
    Hud->ShowSpecialDealCommodities();
    Frames();
    ASSERT_TRUE(Shown());
    // The node is looked up once and read again after the drag, so both checks are about the same
    // warning. IsActiveSelf reads the node's own flag, whatever its parents are.
    const Node* warning = popup->GetNode()->Find("Content/Warning");
    ASSERT_TRUE(warning && warning->IsActiveSelf()) << "the first deal's warning";

    auto& pages = *popup->GetNode()->Find("Content/Pages")->Get<QScrollView>();
    const float page = pages.ViewLength();
    const Vector2 centre = Vector2(Screen::Width(), Screen::Height()) * 0.5f;
    // The finger travels less than half a page to the left: 200 on a page 500 long. The nearest
    // page would still be the first, so reaching the second depends on the release counting as a
    // flick.
    Drag(centre, {-page * 0.4f, 0}, 3);
    Release();
    RunFor(2);
    EXPECT_NEAR(pages.CurrentOffset(), pages.GetNodeOffset(1), 1)
        << "a flick that leaves two pages in view settles on one";
    EXPECT_FALSE(warning->IsActiveSelf()) << "what the popup says and buys follows the page shown";
}

TEST_F(SpecialDealPopup, TheDialogueAndTheChapterCardGiveWayWhileTheDealsShow) {
    auto* dialogue = UIManager::FindScript<DialogueGroupBase>();
    auto* chapter = UIManager::FindScript<ChapterGroup>();
    ASSERT_TRUE(dialogue && chapter);
    auto* popup = UIManager::Popup()->Tooltip<SpecialDealCommoditiesPopup>();
    Hud->ShowSpecialDealCommodities();
    Frames();
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(dialogue->GetVisibleController().IsVisible());
    EXPECT_FALSE(chapter->GetVisibleController().IsVisible());

    // Both are checked straight after Hide, with no frame stepped, so they have to be visible
    // again by the time it returns.
    popup->Hide();
    EXPECT_TRUE(dialogue->GetVisibleController().IsVisible()) << "both come back when the deals close";
    EXPECT_TRUE(chapter->GetVisibleController().IsVisible());
}

// A page shows its commodity's discount in whole percents and the time left; a deal that has ended shows no time, and
// one of a commodity that the shop does not know leaves the picture, the badge and the banner as they were.
TEST_F(SpecialDealPopup, APageShowsTheDiscountInWholePercentsAndNoTimeOnceTheDealIsOver) {
    auto* popup = UIManager::Popup()->Tooltip<SpecialDealCommoditiesPopup>();
    Hud->ShowSpecialDealCommodities();
    Frames();
    ASSERT_TRUE(Shown());
    auto* page = popup->GetNode()->GetInChildren<SpecialDealCommodityWidget>();
    ASSERT_NE(page, nullptr);
    Node& view = *page->GetNode();
    // Returns the label's raw text with its markup, which is why the expected discount below
    // carries a size tag around the percent sign.
    const auto text = [&view](std::string_view label) { return view.Find(label)->Get<UILabel>()->GetText(); };
    const Node& badge = *view.Find("Picture/Discount");
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(text("Picture/Discount/Text"), "33[size=20] %[/size]") << "a third off, rounded down";
    EXPECT_FALSE(text("Time").empty());
    // Kept as a copy, to compare with after the page has been given another deal.
    const std::string title = text("Title");
    EXPECT_FALSE(title.empty()) << "the banner's title";

    // The deal goes to the page itself, past the shop's list. One value covers two cases: an
    // expiry a second ago has to empty the time, and an unknown commodity has to leave the badge
    // and title of the previous deal in place.
    page->Set({.CommodityId = "no_such_commodity", .ExpiresAt = Connections::Frontend().GetPredictedServerTime() - 1});
    Frames();
    EXPECT_EQ(text("Time"), "") << "over";
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(text("Title"), title) << "no banner of its own";
}

} // namespace
} // namespace Tarvish::Testing
