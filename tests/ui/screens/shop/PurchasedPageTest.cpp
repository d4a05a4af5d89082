/*
 * Opens the online shop and checks the layout of the results page, the scrolling of the commodity
 * list and the form of the storage tab. The results tests go through Columns, which sets the card
 * width, fills the page with made-up purchases and reads the positions back after a frame. The
 * cut-out tests add a safe area that must be set before the shop opens and be taken up by a
 * resize. Cluster mode, safe area and platform are global, so the tests set them back.
 */
#include "ui/screens/shop/PurchasedPage.h"
#include "app/GameManager.h"
#include "app/platform/DeviceInfo.h"
#include "app/platform/Platform.h"
#include "data/shop/Commodities.h"
#include "data/shop/ShopCategories.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/messages/session/Options.h"
#include "net/messages/shop/Shop.h"
#include "support/client/GameScreens.h"
#include "support/client/OnlineShop.h"
#include "support/engine/Display.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/PurchaseTabWidget.h"
#include "ui/screens/shop/PurchasedWidget.h"
#include "ui/screens/shop/ShopCommodityList.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/ShopTabList.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Tarvish::Testing {
namespace {

class ResultsPage : public testing::Test {
protected:
    void SetUp() override { Shop = OpenOnlineShop(); }
    void TearDown() override { GameManager::ClusterMode = ClusterMode::Offline; }

    /// The columns in which the cards lie.
    std::set<float> Columns(int count, int cardWidth) {
        // This card's width is set before the page is filled, as the grid is to be laid out with
        // it. Its siblings under the same parent are the cards counted below.
        Node* card = Shop->GetNode()->Find("Results/Grid/Cards/Card");
        card->Get<UIWidget>()->SetWidth(cardWidth);
        std::vector<Messages::Purchase> results(count);
        // Gives each purchase an id of its own, r0, r1 and so on.
        for (int index = 0; index < count; ++index) results[index].Id = "r" + std::to_string(index);
        Shop->ShowPurchasedPage(*ShopSystem::Instance()->GetCommodity("seed_box"), results, false);
        Frame::Step(0.05);
        // Cards in one column share the same x, so the set keeps one value for each column however
        // many rows there are. Cards that are switched off are left out.
        std::set<float> columns;
        for (Node* shown : card->Parent()->Children())
            if (shown->IsActiveSelf()) columns.insert(shown->LocalPosition().x);
        return columns;
    }

    ShopGroup* Shop = nullptr;
};

// Eleven cards are more than two rows of five, so the first count is set by the width of the grid
// and not by a lack of cards. In the second case no whole card fits, and a plain division of area
// by card width would give zero columns.
TEST_F(ResultsPage, ElevenCardsTakeFiveColumnsAndACardWiderThanTheAreaStillOne) {
    EXPECT_EQ(Columns(11, 168).size(), 5u);
    EXPECT_EQ(Columns(3, 4000).size(), 1u) << "a card wider than the grid's area still gets a column";
}

TEST_F(ResultsPage, TheMileageAmountFollowsItsWord) {
    Columns(1, 168);
    Node* bar = Shop->GetNode()->Find("Results/Bar");
    ASSERT_TRUE(bar);
    const UILabel* word = bar->Find("Mileage")->Get<UILabel>();
    const UIWidget* amount = bar->Find("Amount")->Get<UIWidget>();
    // Uses the size of the printed text, not the width of the label's widget, so the check holds
    // for a word of another length in another language.
    const float end = word->GetNode()->LocalPosition().x + word->PrintedSize().x;
    EXPECT_NEAR(amount->GetNode()->LocalPosition().x - end, 10.f, 1.f)
        << "the amount stands ten units after the end of the word, not of a fixed box";
}

// One screen shape. Safe is given in fractions of the screen as x, y, width and height: {0.05, 0,
// 0.9, 1} leaves a twentieth free on the left and, as 1 - 0.05 - 0.9 is 0.05, the same on the
// right. The two flags tell which screen edges the bar's backing must reach.
struct CutOuts {
    const char* Name;
    Rect Safe;
    bool ToSides, ToBottom;
};

/// The results page on a screen whose safe area leaves cut-outs.
class ResultsPageWithCutOuts : public ResultsPage, public testing::WithParamInterface<CutOuts> {
protected:
    void SetUp() override {
        DeviceInfo::SafeRect = GetParam().Safe;
        ResultsPage::SetUp();
        // The interface takes the safe area as it fits itself to the screen again, a frame after a resize.
        const auto [width, height] = Screen::DefaultResolution;
        // The size ends as it began, so the step to one more pixel is what makes this a resize.
        Screen::SetResolution(width + 1, height);
        Screen::SetResolution(width, height);
        for (int frame = 0; frame < 3; ++frame) Frame::Step(0.05);
    }
    void TearDown() override {
        ResultsPage::TearDown();
        DeviceInfo::SafeRect = {0, 0, 1, 1};
    }
};

TEST_P(ResultsPageWithCutOuts, TheActionBarReachesTheScreensEdgesUnderTheCutOuts) {
    const CutOuts& c = GetParam();
    // Stops here if the interface has not taken the safe area, as the edges compared below would
    // then say nothing about cut-outs.
    ASSERT_EQ(UIManager::SafeArea(), c.Safe);
    Columns(1, 168);
    Node* bar = Shop->GetNode()->Find("Results/Bar");
    const Box2 back = bar->Find("Back")->Get<UIWidget>()->BoxIn(nullptr);
    const Box2 own = bar->Get<UIWidget>()->BoxIn(nullptr);
    // All three boxes are asked for with the same null reference, so their edges can be compared
    // directly.
    const Box2 whole = NodeSpace::ViewBox(*EventCamera::MainCamera(), nullptr);
    // Without a cut-out on that side the backing keeps to the bar's own edge; with one it runs on
    // to the edge of the camera's view.
    EXPECT_NEAR(back.Min.x, c.ToSides ? whole.Min.x : own.Min.x, 1.f);
    EXPECT_NEAR(back.Max.x, c.ToSides ? whole.Max.x : own.Max.x, 1.f);
    EXPECT_NEAR(back.Min.y, c.ToBottom ? whole.Min.y : own.Min.y, 1.f);
    EXPECT_NEAR(back.Max.y, own.Max.y, 1.f) << "the backing's top stays the bar's";
}

// The prefix is left empty, and the last argument names each case by its Name instead of a number.
// Google Test needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, ResultsPageWithCutOuts,
                         testing::Values(CutOuts{"WholeScreen", {0, 0, 1, 1}, false, false},
                                         CutOuts{"CutOutsAtTheSides", {0.05f, 0, 0.9f, 1}, true, false},
                                         CutOuts{"CutOutAtTheTop", {0, 0, 1, 0.95f}, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ResultsPage, ACommodityAskedForAsItsListIsFilledIsScrolledTo) {
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
    Node* plain = Shop->GetNode()->Find("Content/Main/Page/Commodities/list");
    ShopCommodityList* list = plain ? plain->Get<ShopCommodityList>() : nullptr;
    ASSERT_TRUE(list);
    plain->SetActive(true);
    ShopGroup::CommodityList commodities;
    // Takes the first twelve posted commodities that the shop system knows. Fewer than eight stops
    // the test, as the list has to be longer than its view.
    for (const auto& [id, record] : Yaml::Commodities::Instance()->PostedCommodities)
        if (Logic::Shop::Commodity* commodity = ShopSystem::Instance()->GetCommodity(id);
            commodity && commodities.size() < 12)
            commodities.push_back(commodity);
    ASSERT_GE(commodities.size(), 8u);

    // As the screen does when a link names a commodity: the list is filled from its start, then moved to it.
    list->SetList(commodities, true);
    ASSERT_EQ(list->ScrollList().GetNodeCount(), static_cast<int>(commodities.size()));
    // Asked for in the same frame as SetList, before any frame has run for the new nodes. This is
    // the case under test, so no Frame::Step belongs between the two calls.
    list->SelectAndMoveTo(commodities.back()->Id);
    Frame::Step(0.05);
    Frame::Step(0.05);
    NodesScrollView& scroll = list->ScrollList();
    // With a list that fits its view both offsets would be 0, and the next check would pass
    // without any scrolling.
    ASSERT_GT(scroll.MaxOffset(), 0.f) << "the list must be longer than its view: " << scroll.ContentsLength() << " in "
                                       << scroll.ViewLength() << " nodes " << scroll.GetNodeCount();
    EXPECT_NEAR(scroll.CurrentOffset(), scroll.MaxOffset(), 1.f) << "the last commodity is scrolled into view";

    list->SetList(commodities, true);
    Frame::Step(0.05);
    EXPECT_NEAR(scroll.CurrentOffset(), 0.f, 1.f) << "a new list starts at the top";
}

// There is no fixture here, so each turn installs its own platform and display, opens the shop
// anew and then sets the mode and platform back. The platform is in place before the shop opens.
// At 720x1280 the caption must be off, at 1280x720 on.
TEST(ShopStorageTab, OnAnUprightPhoneItIsAnIconAloneAndOnALyingOneItKeepsItsCaption) {
    for (const auto [width, height, simple] : {std::tuple{720, 1280, true}, std::tuple{1280, 720, false}}) {
        Platform::Install(std::make_unique<Platform_Android>());
        Display display(width, height);
        ShopGroup* shop = OpenOnlineShop();
        display.Skip(0.2);
        Node* storage = shop->GetNode()->FindDescendant("Storage");
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->Get<PurchaseTabWidget>()->IsSimple(), simple) << width << "x" << height;
        EXPECT_EQ(storage->Find("Text")->IsActiveSelf(), !simple) << width << "x" << height;
        GameManager::ClusterMode = ClusterMode::Offline;
        Platform::Install(nullptr);
    }
}

} // namespace
} // namespace Tarvish::Testing
