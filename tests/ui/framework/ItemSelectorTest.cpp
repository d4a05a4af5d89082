#include "PopupFixture.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "support/client/GameScreens.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemSelector : public PopupTest {
protected:
    // The grid's cells are the bag's.
    void SetUp() override {
        AddScreen("Bag");
        StartScreens({"probe/", "popups/", "messagebox/", "inventory/item_icon"});
    }

    static PopupItemSelector::ItemVector Items(int count) {
        PopupItemSelector::ItemVector items;
        for (int index = 0; index < count; ++index)
            items.push_back(std::make_shared<ItemData>(
                Messages::Item{.Id = "item" + std::to_string(index), .Prototype = "berry", .Level = 1}));
        return items;
    }

    /// Shows it with the items, reporting into the two lists.
    PopupItemSelector& Open(int items, int limit, PopupItemSelector::AmountGetter amount = {}) {
        auto& popup = Take<PopupItemSelector>();
        popup.Items(Items(items))
            .SelectableCount(limit, std::move(amount))
            .OnConfirmed(PopupItemSelector::OnItem{
                this, [this](const ItemData* item) { _single.push_back(item ? item->Id : "none"); }})
            .OnConfirmed(PopupItemSelector::OnList{this,
                                                   [this](const PopupItemSelector::Chosen* chosen) {
                                                       std::string ids = chosen ? "" : "none";
                                                       for (const ItemData* item :
                                                            chosen ? *chosen : PopupItemSelector::Chosen{})
                                                           ids += item->Id + " ";
                                                       _lists.push_back(ids);
                                                   }})
            .Show();
        Settle();
        return popup;
    }

    static std::string Caption(const PopupItemSelector& popup) {
        return PartOf(popup, "Confirm").Get<SelectableButton>()->GetText();
    }
    static void ClickItem(const PopupItemSelector& popup, int index) {
        Click(*popup.Grid()->FindIcon("item" + std::to_string(index))->GetNode());
    }

    std::vector<std::string> _single, _lists;
};

// One popup serves every caller in turn: an answer to one showing, such as an estimate for the items chosen, that comes
// after it has closed must not write into the next showing, for another caller.
TEST_F(ItemSelector, WhatAnsweredAShowingLapsesWhenItCloses) {
    int answered = 0;
    auto& popup = Open(3, 1);
    const Callback<> early{popup.Showing(), [&] { ++answered; }};
    early();
    Click(PartOf(popup, "Cancel"));
    Settle();
    ASSERT_FALSE(popup.IsVisible());
    Open(3, 1);
    const Callback<> late{popup.Showing(), [&] { ++answered; }};
    early();
    EXPECT_EQ(answered, 1) << "an answer to the showing before";
    late();
    EXPECT_EQ(answered, 2);
}

TEST_F(ItemSelector, AnEmptyChoiceIsFilledFirstThenConfirmed) {
    auto& popup = Open(4, 2);
    EXPECT_EQ(Caption(popup), L10N::T::_("자동 채우기"));
    Click(PartOf(popup, "Confirm"));
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_EQ(popup.Grid()->SelectedCount(), 2);
    EXPECT_EQ(Caption(popup), L10N::T::_("확인"));

    Click(PartOf(popup, "Confirm"));
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_THAT(_single, ElementsAre("item1"));
    EXPECT_THAT(_lists, ElementsAre("item0 item1 "));
}

// A choice of one is picked, not filled: the button says so, and picks the first item.
TEST_F(ItemSelector, AChoiceOfOneIsSelectedThenConfirmed) {
    auto& popup = Open(3, 1);
    EXPECT_EQ(Caption(popup), L10N::T::_("선택"));
    Click(PartOf(popup, "Confirm"));
    EXPECT_EQ(popup.Grid()->SelectedCount(), 1);
    EXPECT_EQ(Caption(popup), L10N::T::_("확인"));
    Click(PartOf(popup, "Confirm"));
    Settle();
    EXPECT_THAT(_single, ElementsAre("item0"));
}

TEST_F(ItemSelector, WithoutALimitNothingChosenIsConfirmedAsIs) {
    auto& popup = Open(3, -1);
    EXPECT_EQ(Caption(popup), L10N::T::_("확인"));
    Click(PartOf(popup, "Confirm"));
    Settle();
    EXPECT_THAT(_single, ElementsAre("none"));
    EXPECT_THAT(_lists, ElementsAre(""));
}

// Every hide reports once: the choice, or none for a cancellation, also when another caller takes the popup.
// With nothing to choose from, the button that would pick disables and the popup says why; without a limit it
// confirms the empty choice as before.
TEST_F(ItemSelector, NothingToChooseFromDisablesPickingAndSaysSo) {
    auto& popup = Take<PopupItemSelector>();
    popup.Items({}).SelectableCount(1).EmptyText("Nothing here").Show();
    Settle();
    EXPECT_TRUE(PartOf(popup, "Confirm").Get<SelectableButton>()->IsDisabled());
    EXPECT_EQ(PartOf(popup, "Helper").Find("Text")->Get<UILabel>()->GetText(), "Nothing here");
    EXPECT_TRUE(PartOf(popup, "Helper").IsActive());
    popup.Hide();
    Settle();

    auto& unlimited = Open(0, -1);
    EXPECT_FALSE(PartOf(unlimited, "Confirm").Get<SelectableButton>()->IsDisabled());
    EXPECT_FALSE(PartOf(unlimited, "Helper").IsActive());
}

TEST_F(ItemSelector, ACancellationReportsNoneOnceAndTheSetUpIsForgotten) {
    auto& popup = Open(3, 1);
    ClickItem(popup, 2);
    Click(PartOf(popup, "Cancel"));
    Settle();
    EXPECT_THAT(_single, ElementsAre("none"));
    EXPECT_THAT(_lists, ElementsAre("none"));

    Open(3, 1);
    Take<PopupItemSelector>();
    EXPECT_THAT(_single, ElementsAre("none", "none"));
    auto& plain = Take<PopupItemSelector>();
    plain.Show();
    Settle();
    EXPECT_EQ(plain.Grid()->SelectableCount(), 1);
    EXPECT_EQ(plain.Grid()->SelectedCount(), 0);
}

// Two items of weight 1.5 pass a limit of 2 without a hard cap: the second is the last that fits.
// The touched item's card stands beside the popup and goes with it, but once another caller has taken the card the
// popup's hide leaves it alone.
TEST_F(ItemSelector, ATouchedItemsCardGoesWithThePopupUnlessAnotherCallerTookIt) {
    auto& popup = Open(3, -1);
    ClickItem(popup, 1);
    auto& card = *PopupGroup::Take<ItemInfoTooltip>();
    Settle();
    EXPECT_FALSE(card.IsVisible()) << "taking the card hides it";
    ClickItem(popup, 2);
    Settle();
    ASSERT_TRUE(card.IsVisible());
    popup.Hide();
    Settle();
    EXPECT_FALSE(card.IsVisible());

    auto& again = Open(3, -1);
    ClickItem(again, 0);
    auto& taken = *PopupGroup::Take<ItemInfoTooltip>();
    taken.Set(std::make_shared<const ItemData>(Messages::Item{.Id = "other", .Prototype = "berry", .Level = 1}));
    taken.Show();
    Settle();
    again.Hide();
    Settle();
    EXPECT_TRUE(taken.IsVisible()) << "the other caller's card stays";
}

TEST_F(ItemSelector, AmountsCountAgainstTheLimit) {
    auto& popup = Open(4, 2, [](const ItemData&) { return 1.5f; });
    ClickItem(popup, 0);
    ClickItem(popup, 1);
    ClickItem(popup, 2);
    EXPECT_EQ(popup.Grid()->SelectedCount(), 2);
    EXPECT_THAT(_lists, IsEmpty());

    // A limit of nothing leaves nothing chosen, whatever an item counts for.
    popup.Grid()->SetSelectableCount(0);
    EXPECT_EQ(popup.Grid()->SelectedCount(), 0);
    ClickItem(popup, 3);
    EXPECT_EQ(popup.Grid()->SelectedCount(), 0);
}

TEST_F(ItemSelector, TheGridChoosesKindsTogetherAndLetsGoOfWhatCanNoLongerBeChosen) {
    auto& grid = *Open(3, -1).Grid();
    PopupItemSelector::ItemVector items;
    for (const char* kind : {"berry", "log", "berry", "berry", "log"})
        items.push_back(std::make_shared<ItemData>(
            Messages::Item{.Id = Concat(kind, items.size()), .Prototype = kind, .Level = 1}));
    grid.SetItemList(&items);
    int raised = 0;
    grid.OnUpdateSelectItem.Add(this, [&] { ++raised; });
    const auto chosen = [&] {
        std::vector<std::string> ids;
        for (const ItemData* item : grid.SelectedList()) ids.push_back(item->Id);
        return ids;
    };

    grid.DefaultLongPress(*items[0]);
    EXPECT_THAT(chosen(), ElementsAre("berry0", "berry2", "berry3")) << "a long press takes the whole kind";
    grid.SelectItemIcon(grid.FindIcon("log1"), true, false, true);
    EXPECT_EQ(grid.SelectedIndexOf("log1"), 3);
    grid.DefaultLongPress(*items[2]);
    EXPECT_THAT(chosen(), ElementsAre("log1")) << "and again lets the kind go when it is all chosen";
    grid.SelectItemIcon(grid.FindIcon("log1"), true, false, true);
    EXPECT_TRUE(chosen().empty()) << "a second touch lets an item go";
    grid.SelectAllItems();
    EXPECT_TRUE(grid.IsAllItemsSelected());
    EXPECT_EQ(raised, 5);

    // A refill that dims one chosen item lets it go, and says so.
    grid.SetItemList(&items, {}, [](ItemIconWidget& icon) {
        if (icon.Item()->Id == "log4") icon.SetMode(ItemIconWidget::IconMode::Disabled);
    });
    EXPECT_THAT(chosen(), ElementsAre("berry0", "log1", "berry2", "berry3"));
    EXPECT_EQ(raised, 6);
    EXPECT_EQ(grid.UsableCount(), 4);
}

TEST_F(ItemSelector, AClickPassesOverAWornItemAndAGridPutAwayForgetsItsChoiceAndWhatWasNew) {
    auto& popup = Open(3, -1);
    auto& grid = *popup.Grid();
    PopupItemSelector::ItemVector items = Items(3);
    items[0]->IsEquipments = true;
    for (const auto& item : items) item->IsNew = true;
    grid.SetItemList(&items);

    ClickItem(popup, 0);
    ClickItem(popup, 1);
    EXPECT_EQ(grid.SelectedCount(), 1) << "a click takes no worn item unless the grid allows it";
    EXPECT_TRUE(grid.IsSelected("item1"));
    EXPECT_FALSE(items[1]->IsNew) << "choosing an item has seen it";
    grid.SelectAllItems();
    EXPECT_EQ(grid.SelectedCount(), 3) << "choosing all takes the worn one too";

    grid.GetNode()->SetActive(false);
    EXPECT_EQ(grid.SelectedCount(), 0);
    EXPECT_FALSE(items[0]->IsNew || items[2]->IsNew) << "what the grid showed is no longer new";
}

// A refill keeps the item last chosen in sight wherever the new order puts it, its icons gliding to their new cells;
// without a choice the view stays.
TEST_F(ItemSelector, ARefillBringsTheLastChosenItemIntoSight) {
    auto& popup = Open(80, -1);
    auto& grid = *popup.Grid();
    PopupItemSelector::ItemVector items = Items(80);
    grid.SetItemList(&items);
    Settle();
    ASSERT_GT(grid.MaxOffset(), 0) << "the grid must be longer than its view";
    ClickItem(popup, 0);
    ClickItem(popup, 1);
    EXPECT_EQ(grid.CurrentOffset(), 0);

    const Node& first = *grid.FindIcon("item0")->GetNode();
    const Vector3 before = first.LocalPosition();
    std::ranges::reverse(items);
    grid.SetItemList(&items);
    EXPECT_EQ(first.LocalPosition(), before) << "an icon glides to its new cell rather than jumps";
    Settle();
    EXPECT_EQ(grid.FindIcon("item0")->GetNode(), &first) << "the item keeps its icon";
    EXPECT_NE(first.LocalPosition(), before);
    EXPECT_GT(grid.CurrentOffset(), grid.MaxOffset() - ItemList::DefaultIconSize)
        << "the last chosen now lies on the last row";

    grid.DeselectAllItems(true);
    const float offset = grid.CurrentOffset();
    std::ranges::reverse(items);
    grid.SetItemList(&items);
    Settle();
    EXPECT_NEAR(grid.CurrentOffset(), offset, 1);

    // Filled in the frame that shows it, the grid shows its icons in place at once, with no fading in.
    grid.GetNode()->SetActive(false);
    grid.GetNode()->SetActive(true);
    std::ranges::reverse(items);
    grid.SetItemList(&items);
    const Vector3 placed = first.LocalPosition();
    EXPECT_EQ(grid.FindIcon("item0")->GetAlpha(), 1);
    Settle();
    EXPECT_EQ(first.LocalPosition(), placed);
}

} // namespace
} // namespace Tarvish::Testing
