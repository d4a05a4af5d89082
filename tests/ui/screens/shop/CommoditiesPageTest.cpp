// The shop's commodity page: the view that a category names (the first for a name that no view has), the coin transfer
// button on the coin categories only, the bar of sub-categories, and the size that the screen's layout gives it.
#include "data/shop/Commodities.h"
#include "data/shop/ShopCategories.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/Commodity.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/ShopCommoditiesPage.h"
#include "ui/screens/shop/ShopCommodityList.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class CommoditiesPage : public testing::Test {
protected:
    void SetUp() override {
        // Comes first, because the posted commodities read below are part of the loaded data.
        Yaml::Util::Loader::Load();
        StartScreens({"shop/"});
        Node& commodities = *UIManager::FindScript<ShopGroup>()->GetNode()->FindDescendant("Commodities");
        // A node counts as shown only when its ancestors are active too, so the walk goes up to
        // the root.
        for (Node* shown = &commodities; shown; shown = shown->Parent()) shown->SetActive(true);
        Page = commodities.Get<ShopCommoditiesPage>();
        ASSERT_NE(Page, nullptr);
        const auto& posted = Yaml::Commodities::Instance()->PostedCommodities;
        ASSERT_FALSE(posted.empty());
        for (const auto& [id, data] : posted) {
            Goods.push_back(std::make_unique<Logic::Shop::Commodity>(id, data));
            // Three are enough for the tests; with fewer posted, the list is just shorter, but
            // never empty.
            if (Goods.size() == 3) break;
        }
        for (const auto& commodity : Goods) List.push_back(commodity.get());
    }

    // Leaving out the view gives an empty ViewType, which the page answers with its first view,
    // "list".
    static Yaml::ShopCategory Category(std::string key, std::string view = {}) {
        Yaml::ShopCategory category;
        category.Key = std::move(key);
        category.ViewType = std::move(view);
        return category;
    }

    // Sets the option locally, in place of the server's message that would carry it.
    static void CoinTransfer(bool enabled) {
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::CoinTransferEnabledKey), .Value = enabled});
    }

    Node& View(std::string_view name) const { return *Page->GetNode()->Find(name); }
    Node& Button() const { return View("CoinTransfer"); }

    ShopCommoditiesPage* Page = nullptr;
    // Owns the commodities that List points to, so both have to be kept for as long as the page
    // may read the list.
    std::vector<std::unique_ptr<Logic::Shop::Commodity>> Goods;
    ShopCommoditiesPage::CommodityList List;
};

TEST_F(CommoditiesPage, ShowsTheViewThatTheCategoryNamesAndTheFirstForANameThatNoViewHas) {
    // Gathers the length of the list at each notice, so both the number of notices and their
    // content can be checked at the end.
    std::vector<std::size_t> told;
    Page->ListChanged.Add(Page, [&](const ShopCommoditiesPage::CommodityList& list) { told.push_back(list.size()); });
    const struct {
        const char* View;
        const char* Shown;
    } cases[] = {{"model", "model"}, {"no_such_view", "list"}, {"", "list"}, {"modular", "modular"}};
    // The unknown name comes right after "model", so falling back to "list" has to be a real
    // switch and not a view left standing.
    for (const auto& [view, shown] : cases) {
        SCOPED_TRACE(view);
        Page->Set(Category("pack", view), List, true);
        for (const char* name : {"list", "model", "modular"})
            EXPECT_EQ(View(name).IsActiveSelf(), std::string_view(name) == shown) << name;
        ASSERT_NE(Page->CurrentPage(), nullptr);
        EXPECT_EQ(Page->CurrentPage()->GetNode(), &View(shown));
        EXPECT_EQ(Page->CurrentPage()->CurrentList, List);
    }
    // The same list is set four times and must be told four times; with three goods that makes 3,
    // 3, 3, 3.
    EXPECT_EQ(told, std::vector<std::size_t>(std::size(cases), List.size())) << "each new list is told";
}

TEST_F(CommoditiesPage, TheCoinTransferButtonShowsOnTheCoinCategoriesWhenTheServerAllowsIt) {
    const struct {
        bool Enabled;
        const char* Key;
        bool Shown;
    } cases[] = {{true, "gem", true},
                 {true, "r_piece", true},
                 {true, "pack", false},
                 {false, "gem", false},
                 {false, "r_piece", false}};
    for (const auto& [enabled, key, shown] : cases) {
        SCOPED_TRACE(testing::Message() << key << (enabled ? " allowed" : " not allowed"));
        // The option is in place before Set, and no frame runs afterwards, so the button must be
        // right as soon as Set returns.
        CoinTransfer(enabled);
        Page->Set(Category(key), List, true);
        EXPECT_EQ(Button().IsActiveSelf(), shown);
    }
}

TEST_F(CommoditiesPage, ASingleSubCategoryStillHasItsBarAndNoneHidesIt) {
    Page->Set(Category("pack"), List, true);
    // The page is handed pointers to these, so they are locals of the test and not temporaries.
    const Yaml::ShopCategory first = Category("first"), second = Category("second");
    auto& tabs = *View("list/Subs").Get<HorizontalTabList>();
    const std::vector<const Yaml::ShopCategory*> one{&first}, two{&first, &second}, none;

    Page->SetSubCategories(&one, &first);
    EXPECT_TRUE(tabs.GetNode()->IsActiveSelf());
    EXPECT_EQ(tabs.Count(), 1);
    Page->SetSubCategories(&two, &second);
    EXPECT_EQ(tabs.Count(), 2);
    // An empty list and a null one must both hide the bar.
    Page->SetSubCategories(&none, nullptr);
    EXPECT_FALSE(tabs.GetNode()->IsActiveSelf());
    Page->SetSubCategories(nullptr, nullptr);
    EXPECT_FALSE(tabs.GetNode()->IsActiveSelf());

    // A commodity that the list does not hold moves nothing.
    Page->SetSubCategories(&two, &first);
    // Lets the list settle first, so that a movement still under way is not taken for one that the
    // selection caused.
    RunFrames(2);
    // The cast holds because "pack" was set without a view, which shows "list", whose page is a
    // ShopCommodityList.
    auto& scroll = static_cast<ShopCommodityList*>(Page->CurrentPage())->ScrollList();
    // The goal is where the list is heading, so even a scroll that has only begun would show up as
    // a difference.
    const float before = scroll.GoalOffset();
    Page->SelectAndMoveTo("no_such_commodity");
    RunFrames(2);
    EXPECT_EQ(scroll.GoalOffset(), before);
}

TEST_F(CommoditiesPage, TakesTheSizeItIsGivenAndKeepsTheCoinTransferButtonInItsTopRightCorner) {
    CoinTransfer(true);
    // A coin category with the transfer allowed, since the button whose corner is measured must be
    // showing.
    Page->Set(Category("gem"), List, true);
    auto& page = *Page->GetNode()->Get<UIWidget>();
    // Y grows upwards, so the maximum of a box is its top right corner. Both boxes are taken in
    // the page's space to be comparable.
    const auto corner = [](const UIWidget& widget, const Node& in) { return widget.BoxIn(&in).Max; };
    // One size is wider than tall and the other taller than wide; the second also has to replace
    // the first.
    for (const auto& [width, height] : {std::pair{900.f, 520.f}, std::pair{640.f, 700.f}}) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        EXPECT_EQ(Page->UpdateLayout(width, height), Vector2(width, height));
        EXPECT_EQ(page.LocalSize(), Vector2(width, height));
        EXPECT_EQ(View("list").Get<UIWidget>()->LocalSize(), Vector2(width, height)) << "the view shown fills it";
        EXPECT_EQ(corner(*Button().Get<UIWidget>(), *Page->GetNode()), corner(page, *Page->GetNode()));
    }
    // The width left from the last round of the loop is 640, so that is kept while the height
    // becomes 300.
    EXPECT_EQ(Page->UpdateLayout(std::nullopt, 300.f), Vector2(640, 300)) << "its own width where none is given";
}

} // namespace
} // namespace Tarvish::Testing
