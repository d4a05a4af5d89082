/*
 * Opens the online shop and checks how wide its promotion strip and banners are and when the strip
 * turns. The fixture finds the strip and its scroll view once the shop has had time to settle, and
 * the tests then run frames and read the layout back. Screen size and cluster mode are global, so
 * they are put back after each test; the resizing tests rely on that to begin at the default
 * resolution.
 */
#include "ui/screens/shop/PromotionBannerList.h"
#include "app/GameManager.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "support/client/OnlineShop.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/shop/PromotionBannerWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class PromotionBanners : public testing::Test {
protected:
    void SetUp() override {
        Shop = OpenOnlineShop();
        Settle(0.5);
        Strip = Shop->GetNode()->GetInChildren<PromotionBannerList>();
        ASSERT_TRUE(Strip);
        Scroll = Strip->GetNode()->GetInChildren<QScrollView>();
        ASSERT_TRUE(Scroll);
    }
    void TearDown() override {
        Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
        GameManager::ClusterMode = ClusterMode::Offline;
    }
    // Adding 0.05 ten times falls just short of 0.5 in binary, so Settle(0.5) makes eleven steps,
    // not ten. Times chosen in a test need some room on both sides of a limit.
    static void Settle(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
    }
    std::vector<PromotionBannerWidget*> Banners() const {
        std::vector<PromotionBannerWidget*> shown;
        for (PromotionBannerWidget* banner : Strip->GetNode()->GetAllInChildren<PromotionBannerWidget>())
            if (banner->GetNode()->IsActiveSelf()) shown.push_back(banner);
        return shown;
    }
    static Yaml::PromotionLink Link(std::string commodity) {
        return {.BackgroundColor = "2F5D62", .CommodityId = std::move(commodity)};
    }

    ShopGroup* Shop = nullptr;
    PromotionBannerList* Strip = nullptr;
    QScrollView* Scroll = nullptr;
};

TEST_F(PromotionBanners, EachBannerFillsTheStripAlsoAfterTheWindowIsResized) {
    ASSERT_TRUE(Strip->GetNode()->IsActive()) << "the first shop page allows promotions";
    const auto banners = Banners();
    ASSERT_FALSE(banners.empty());
    const float before = Scroll->ViewSize().x;
    EXPECT_EQ(banners.front()->Width(), static_cast<int>(before));

    // The window is widened, then the page laid out again, as a tap on a category does.
    Screen::SetResolution(Screen::DefaultResolution.Width + 400, Screen::DefaultResolution.Height);
    Settle(0.3);
    Shop->Refresh(false);
    Settle(0.3);
    const float wider = Scroll->ViewSize().x;
    ASSERT_GT(wider, before + 100) << "the strip takes the shop's width";
    EXPECT_EQ(banners.front()->Width(), static_cast<int>(wider)) << "and its banner with it, not half of the strip";
}

TEST_F(PromotionBanners, ThePageFollowsAResizedWindowByItself) {
    Node& page = *Shop->GetNode()->Find("Content/Main/Page");
    // Looks the item up at each call, so the same helper gives the width before and after the
    // resize.
    const auto widthOf = [&page](const char* item) { return page.Find(item)->Get<UIWidget>()->Width(); };
    const int before = page.Get<UIWidget>()->Width();
    ASSERT_EQ(widthOf("Banners"), before);

    Screen::SetResolution(Screen::DefaultResolution.Width + 400, Screen::DefaultResolution.Height);
    Settle(0.3);
    const int wider = page.Get<UIWidget>()->Width();
    ASSERT_GT(wider, before + 100);
    EXPECT_EQ(widthOf("Banners"), wider) << "the banner strip takes the new width with no tap on a category";
    EXPECT_EQ(widthOf("Commodities"), wider) << "and so does the list under it";
    EXPECT_EQ(Banners().front()->Width(), static_cast<int>(Scroll->ViewSize().x));
}

TEST_F(PromotionBanners, TheStripTurnsAfterItsPauseAndHoldsStillWhileABannerIsPressed) {
    ASSERT_TRUE(Strip->Set({Link("voyager_pass"), Link("settler_kit")}));
    Settle(0.3);
    ASSERT_EQ(Banners().size(), 2u);
    EXPECT_EQ(Scroll->GetGoalNodeIndex(), 0);
    // With the 0.3 s above this makes about 5.6 s since Set: past one pause of five seconds, well
    // short of two.
    Settle(5.3);
    EXPECT_EQ(Scroll->GetGoalNodeIndex(), 1) << "five seconds on it turns to the next banner";

    Banners().front()->OnPress(true);
    Settle(8);
    EXPECT_EQ(Scroll->GetGoalNodeIndex(), 1) << "a held banner stops the rolling";
    Banners().front()->OnPress(false);
    // Shorter than a pause on its own. If the time under the press had counted, the strip would
    // have turned by now.
    Settle(4);
    EXPECT_EQ(Scroll->GetGoalNodeIndex(), 1) << "the release starts the whole pause again";
    // Now about 5.5 s have passed since the release, so one whole pause is over. With two banners,
    // the turn after index 1 goes back to 0.
    Settle(1.5);
    EXPECT_EQ(Scroll->GetGoalNodeIndex(), 0) << "and after the last comes the first";
}

} // namespace
} // namespace Tarvish::Testing
