#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/input/KeyCode.h"
#include "engine/window/Screen.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/menu/MenuType.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/market/Market.h"
#include "net/messages/session/Replies.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryActionButtons.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

/// On the PC interface, or on the touch one.
class BagScreen : public IslandSession, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        if (GetParam()) Platform::Install(std::make_unique<Platform_Android>());
    }

    /// Buys the first piece of clothing that the island's market offers, and gives its id.
    std::string BuyClothes() {
        std::optional<Messages::Product> found;
        Connections::Frontend()
            .Send(Messages::SearchProducts{.Category = "clothing"})
            .On<Messages::Products>(this, [&](const Messages::Products& products) {
                for (const auto& product : products._Products) {
                    if (!product.Items.empty() && !found) found = product;
                }
            });
        EXPECT_TRUE(RunUntil([&] { return found.has_value(); }));
        const std::string prototype = found->Items.front().Prototype;
        bool bought = false;
        Connections::Frontend().Send(Messages::BuyProduct{.ProductId = found->Id}).On<Messages::OK>(this, [&] {
            bought = true;
        });
        EXPECT_TRUE(RunUntil([&] { return bought; }));
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            if (item->PrototypeId == prototype) return item->Id;
        }
        ADD_FAILURE() << "the clothes are not in the bag";
        return {};
    }

    static InventoryGroup& Bag() { return *UIManager::Inventory(); }
    static InventoryContainerBase& Container() { return *Bag().Container(); }
    static const ItemData* Held(const std::string& id) { return InventorySystem::Instance()->FindItem(id); }
    /// Clicks the message box's button of that index.
    static void ClickAnswer(int index) {
        std::vector<Node*> buttons;
        for (auto* button : UIManager::GetMessageBox()->GetNode()->GetAllInChildren<SelectableButton>()) {
            if (button->GetNode()->Name == "Button") buttons.push_back(button->GetNode());
        }
        ASSERT_LT(index, static_cast<int>(buttons.size()));
        Click(*buttons[index]);
    }
    static std::string Suffix() { return GetParam() ? "mobile" : "pc"; }
};

TEST_P(BagScreen, IsMadeOnlyWhenAGainThatShowsOrTheRingWantsIt) {
    Land();
    EXPECT_EQ(UIManager::FindMade<InventoryGroup>(), nullptr) << "not made with the island";
    InventorySystem& system = *InventorySystem::Instance();
    system.BalanceChanged.Raise(Shared::Economy::Currency::Coin, 100, 10);
    system.BalanceChanged.Raise(Shared::Economy::Currency::TStone, 5, -1);
    EXPECT_EQ(UIManager::FindMade<InventoryGroup>(), nullptr) << "coins and losses show nothing";
    InteractionSystem::Instance()->ExecuteInteraction(Shared::System::Interaction::SetReviveReward);
    const InventoryGroup* bag = UIManager::FindMade<InventoryGroup>();
    ASSERT_NE(bag, nullptr) << "the ring's code makes it";
    EXPECT_TRUE(bag->IsOpened());
    EXPECT_EQ(bag->Container()->Mode(), Inventory::InventoryMode::Dead);
}

TEST_P(BagScreen, ShowsTheRealBagAndWearsAndRefusesToDropTheChosenClothes) {
    Land();
    const std::string id = BuyClothes();
    ASSERT_FALSE(id.empty());

    // The button of the last item gained opens the bag on it; the key closes it, and opens it again with nothing
    // chosen.
    Bag().OpenAndSelectItem(id);
    RunFor(1);
    ASSERT_NE(Bag().FindItem(id), nullptr);
    EXPECT_TRUE(Bag().FindItem(id)->IsSelected());
    ASSERT_TRUE(Container().ItemInfo()->Item());
    EXPECT_EQ(Container().ItemInfo()->Item()->Id, id);
    MenuHelper::OnShortcut(MenuType::Inventory);
    RunFor(0.5);
    EXPECT_FALSE(Bag().IsOpened());

    MenuHelper::OnShortcut(MenuType::Inventory);
    RunFor(1);
    ASSERT_TRUE(Bag().IsOpened());
    EXPECT_TRUE(InventoryGroup::IsShow);
    ItemIconWidget* icon = Bag().FindItem(id);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetNode()->IsActive());
    EXPECT_EQ(icon->Item()->Id, id);
    EXPECT_EQ(Container().GetItemList()->Count(),
              static_cast<int>(InventorySystem::Instance()->PlayerItemList().size()));
    EXPECT_FALSE(Container().ItemInfo()->Item());

    // Choosing it shows it and offers to wear it.
    Click(*icon->GetNode());
    RunFor(0.5);
    EXPECT_TRUE(icon->IsSelected());
    ASSERT_TRUE(Container().ItemInfo()->Item());
    EXPECT_EQ(Container().ItemInfo()->Item()->Id, id);
    InventoryActionButtons& buttons = *Container().Buttons();
    EXPECT_EQ(buttons.CurrentUseType(), UseType::Equip);
    Look("bag_chosen_" + Suffix());

    int requested = 0;
    EquipSystem::Instance()->EquipRequested.Add(this, [&] { ++requested; });
    Click(*buttons.GetUseButton()->GetNode());
    Click(*buttons.GetUseButton()->GetNode());
    EXPECT_EQ(requested, 1) << "a second press within half a second is ignored";
    ASSERT_TRUE(RunUntil([&] { return Held(id)->IsEquipments; }));
    RunFor(0.5);
    EXPECT_EQ(buttons.CurrentUseType(), UseType::UnEquip);
    EXPECT_TRUE(Bag().FindItem(id)->GetNode()->Find("Equipped")->IsActive());

    // Worn clothes are not dropped.
    Container().AskDropSelectItem();
    RunFor(0.5);
    EXPECT_FALSE(UIManager::GetMessageBox()->IsShow());
    Look("bag_worn_" + Suffix());

    // Taken off, they may go: the question comes, and its first answer lets them go.
    EquipSystem::Instance()->EquipItem(Held(id));
    ASSERT_TRUE(RunUntil([&] { return !Held(id)->IsEquipments; }));
    RunFor(0.5);
    Container().AskDropSelectItem();
    RunFor(0.5);
    ASSERT_TRUE(UIManager::GetMessageBox()->IsShow());
    Look("bag_drop_question_" + Suffix());
    ClickAnswer(0);
    ASSERT_TRUE(RunUntil([&] { return Held(id) == nullptr; }));
    RunFor(0.5);
    EXPECT_EQ(Bag().FindItem(id), nullptr);

    // Back closes it, and the key toggles it.
    MenuHelper::OnShortcut(MenuType::Inventory);
    RunFor(0.5);
    EXPECT_FALSE(Bag().IsOpened());
    EXPECT_FALSE(InventoryGroup::IsShow);
}

TEST_P(BagScreen, SaysWhyAKindOfItsGridIsEmpty) {
    Land();
    ASSERT_FALSE(BuyClothes().empty());
    Bag().Open();
    RunFor(1);
    const Node& empty = *Container().GetNode()->Find("Grid/Empty");
    EXPECT_FALSE(empty.IsActive()) << "a bag with things in it";

    // The last kind is the animals' reins, which the bag has none of.
    Container().OnCategorySelect(10);
    RunFor(0.5);
    EXPECT_EQ(Container().GetItemList()->Count(), 0);
    ASSERT_TRUE(empty.IsActive());
    EXPECT_EQ(empty.Get<UILabel>()->GetText(), L10N::T::_("이 분류에 맞는 물건이 없습니다."));
    Look("bag_empty_kind_" + Suffix());

    Container().OnCategorySelect(0);
    RunFor(0.5);
    EXPECT_GT(Container().GetItemList()->Count(), 0);
    EXPECT_FALSE(empty.IsActive());
}

TEST_P(BagScreen, ASecondClickLetsTheChoiceGoAndTheOldestChoicesGiveWay) {
    Land();
    for (int bought = 0; bought < 3; ++bought) BuyClothes();
    // All but the clothes that the character came in.
    std::vector<std::string> ids;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (!item->IsEquipments) ids.push_back(item->Id);
    ASSERT_GE(ids.size(), 3u);
    Bag().Open();
    RunFor(1);
    ItemList& grid = *Container().GetItemList();
    const auto click = [&](const std::string& id) {
        Click(*Bag().FindItem(id)->GetNode());
        RunFor(0.3);
    };

    click(ids[0]);
    EXPECT_TRUE(grid.IsSelected(ids[0]));
    click(ids[0]);
    EXPECT_EQ(grid.SelectedCount(), 0) << "a click on the chosen item lets it go";
    EXPECT_FALSE(Container().ItemInfo()->Item());

    click(ids[0]);
    click(ids[1]);
    EXPECT_FALSE(grid.IsSelected(ids[0])) << "in a single choice the new item replaces the old";
    EXPECT_TRUE(grid.IsSelected(ids[1]));

    grid.SetSelectableCount(2);
    grid.DeselectAllItems(false);
    for (const auto& id : ids) click(id);
    EXPECT_FALSE(grid.IsSelected(ids[0])) << "the oldest choice gives way beyond the limit";
    EXPECT_TRUE(grid.IsSelected(ids[1]) && grid.IsSelected(ids[2]));
}

TEST_P(BagScreen, ARefillShowsWhatChangedAndKeepsEachIconListenedToOnce) {
    Land();
    const std::string id = "raised-hat";
    const auto update = [&](std::vector<Messages::Item> items) {
        Connections::Frontend().Handle(
            Messages::InventoryUpdated{.EntityId = GameManager::PlayerId, .Items = std::move(items)});
        RunFor(0.3);
    };
    update({{.Id = id, .Prototype = "hat_straw", .Level = 3, .Size = 1}});
    Bag().Open();
    RunFor(1);
    ItemList& grid = *Container().GetItemList();
    const auto levelShown = [&] { return Bag().FindItem(id)->GetNode()->Find("Level")->Get<UILabel>()->GetText(); };
    EXPECT_EQ(levelShown(), LocalizeUtil::FormatLevel(3));

    // The server raises the hat's level, then refills the bag twice more with nothing new.
    update({{.Id = id, .Prototype = "hat_straw", .Level = 10, .Size = 1}});
    update({});
    update({});
    EXPECT_EQ(levelShown(), LocalizeUtil::FormatLevel(10));

    // One click chooses and the next lets go: the icon tells the grid once, however often it was refilled.
    Click(*Bag().FindItem(id)->GetNode());
    RunFor(0.3);
    EXPECT_TRUE(grid.IsSelected(id));
    Click(*Bag().FindItem(id)->GetNode());
    RunFor(0.3);
    EXPECT_FALSE(grid.IsSelected(id));
}

TEST_P(BagScreen, AnItemKeepsItsIconWhenThoseBeforeItGo) {
    Land();
    const auto update = [&](Messages::InventoryUpdated record) {
        record.EntityId = GameManager::PlayerId;
        Connections::Frontend().Handle(record);
        RunFor(0.5);
    };
    update({.Items = {{.Id = "first-hat", .Prototype = "hat_straw", .Level = 1, .Size = 1},
                      {.Id = "last-hat", .Prototype = "hat_straw", .Level = 7, .Size = 1}}});
    Bag().Open();
    RunFor(1);
    ItemList& grid = *Container().GetItemList();
    Node* icon = Bag().FindItem("last-hat")->GetNode();
    const Vector2 before = ScreenCenterOf(*icon);

    update({.RemovedItemIds = {"first-hat"}});
    ASSERT_EQ(Bag().FindItem("first-hat"), nullptr);
    EXPECT_EQ(Bag().FindItem("last-hat")->GetNode(), icon) << "the hat keeps its icon";
    EXPECT_NE(ScreenCenterOf(*icon), before) << "which moves up into the free cell";
    EXPECT_EQ(icon->Find("Level")->Get<UILabel>()->GetText(), LocalizeUtil::FormatLevel(7));
    // It still tells the grid of a click, once.
    Click(*icon);
    RunFor(0.3);
    EXPECT_TRUE(grid.IsSelected("last-hat"));
    Click(*icon);
    RunFor(0.3);
    EXPECT_FALSE(grid.IsSelected("last-hat"));
}

TEST_P(BagScreen, AFarIconIsDrawnAsItComesIntoSight) {
    Land();
    Messages::InventoryUpdated record{.EntityId = GameManager::PlayerId};
    for (int index = 0; index < 150; ++index)
        record.Items.push_back({.Id = "hat-" + std::to_string(index), .Prototype = "hat_straw", .Level = 9, .Size = 1});
    Bag().Open();
    RunFor(1);
    Connections::Frontend().Handle(record);
    RunFor(0.3);
    ItemList& grid = *Container().GetItemList();
    ItemIconWidget& last = *Bag().FindItem("hat-149");
    EXPECT_TRUE(last.IsDrawPending()) << "an icon far below the view waits";
    EXPECT_FALSE(Bag().FindItem(grid.Shown().front()->Id)->IsDrawPending());

    grid.MoveToVisibleArea(grid.Count() - 1);
    RunFor(0.5);
    EXPECT_FALSE(last.IsDrawPending());
    EXPECT_EQ(last.GetNode()->Find("Level")->Get<UILabel>()->GetText(), LocalizeUtil::FormatLevel(9));
}

TEST_P(BagScreen, ControlClickChoosesSeveralAndASidewaysDragPaintsTheChoice) {
    Land();
    for (int bought = 0; bought < 3; ++bought) BuyClothes();
    ItemList& grid = *Container().GetItemList();
    // One cell each, so that the first four stand in a row whatever their footprints.
    grid.FixedIconSize = true;
    Bag().Open();
    RunFor(1);
    ASSERT_GE(grid.Count(), 4);
    std::vector<Node*> icons;
    for (int index = 0; index < 4; ++index) icons.push_back(Bag().FindItem(grid.Shown()[index]->Id)->GetNode());

    SetKey(KeyCode::LeftControl, true);
    Click(*icons[0]);
    SetKey(KeyCode::LeftControl, false);
    RunFor(0.3);
    EXPECT_TRUE(Container().IsMultiselect()) << "a Control-click acts as a long press";
    EXPECT_TRUE(grid.IsSelected(grid.Shown()[0]->Id));

    // From the second icon across to the fourth: those passed over join the choice.
    const Vector2 from = ScreenCenterOf(*icons[1]);
    Drag(from, ScreenCenterOf(*icons[3]) - from, 12);
    Release();
    RunFor(0.3);
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(grid.IsSelected(grid.Shown()[index]->Id)) << "icon " << index << " chosen";

    // Painting back over a chosen item lets it go.
    const Vector2 back = ScreenCenterOf(*icons[3]);
    Drag(back, ScreenCenterOf(*icons[2]) - back, 12);
    Release();
    RunFor(0.3);
    EXPECT_FALSE(grid.IsSelected(grid.Shown()[2]->Id));
    EXPECT_TRUE(grid.IsSelected(grid.Shown()[3]->Id));

    // A paint that the window's lost focus lets go of leaves the choice as it was.
    const auto chosen = [&] {
        std::vector<bool> each;
        for (int index = 0; index < 4; ++index) each.push_back(grid.IsSelected(grid.Shown()[index]->Id));
        return each;
    };
    const std::vector<bool> before = chosen();
    Drag(back, ScreenCenterOf(*icons[0]) - back, 12);
    EXPECT_NE(chosen(), before);
    LoseFocusAndComeBack();
    RunFor(0.3);
    EXPECT_EQ(chosen(), before);
}

// The PC's keys of the neighbouring tabs: the bag alone is the only tab, though a warehouse was beside it before.
TEST_P(BagScreen, TheTabKeysKeepTheBagWhenItIsTheOnlyTab) {
    Land();
    if (GetParam()) GTEST_SKIP() << "the tab keys are the PC's";
    Inventory& warehouse = InventorySystem::Instance()->TrackingInventory();
    warehouse.OwnerId = "shed";
    warehouse.Type = Inventory::InventoryType::Warehouse;
    warehouse.CategoryCapacity = 10;
    warehouse.Categories = {{"Tools", 0}, {"Food", 0}};
    warehouse.Requested();
    Bag().Open();
    RunFor(0.5);
    EXPECT_EQ(Container().SelectedTab(), 0);
    Bag().Close();
    RunFor(0.5);

    warehouse.Reset();
    Bag().Open();
    RunFor(0.5);
    const auto press = [&](KeyCode key) {
        SetKey(key, true);
        RunFor(0.1);
        SetKey(key, false);
        RunFor(0.3);
    };
    for (const KeyCode key : {KeyCode::RightBracket, KeyCode::LeftBracket}) {
        press(key);
        EXPECT_EQ(Container().SelectedTab(), 0);
        EXPECT_EQ(Container().GetItemList()->Count(),
                  static_cast<int>(InventorySystem::Instance()->PlayerItemList().size()))
            << "the bag's items still shown";
    }
}

// The row of tabs that comes with a warehouse starts where its view does from its first frame, not a refresh later.
TEST_P(BagScreen, TheTabRowStandsAtItsViewsEdgeFromItsFirstFrame) {
    Land();
    Bag().Open();
    Inventory& warehouse = InventorySystem::Instance()->TrackingInventory();
    warehouse.OwnerId = "shed";
    warehouse.Type = Inventory::InventoryType::Warehouse;
    warehouse.CategoryCapacity = 10;
    warehouse.Categories = {{"Tools", 0}};
    warehouse.Requested();
    Bag().Open();
    // What the first frame draws.
    RunFrames(1);
    Node& view = *Bag().GetNode()->Find("Content/Bag/Tabs/View");
    const Node* row = view.Parent();
    // Where the first tab stands from the row's left, and from the left of what the view shows.
    const auto firstTab = [&] {
        const auto& tabs = view.Get<QScrollView>()->Nodes;
        if (tabs.Count() == 0) return std::pair(-1.0f, -1.0f);
        const auto& panel = *view.Get<UIPanel>();
        const Vector4 shown = panel.FinalClipRegion();
        const float left = tabs.Get<UIRect>(0)->BoxIn(row).Min.x;
        const float shownLeft = view.LocalPosition().x + shown.x - shown.z / 2;
        return std::pair(left - row->Get<UIRect>()->BoxIn(row).Min.x, left - shownLeft);
    };
    const auto opened = firstTab();
    Container().Refresh();
    RunFor(0.5);
    const auto refreshed = firstTab();
    EXPECT_NEAR(opened.first, refreshed.first, 0.5f) << "the first tab moved at the next refresh";
    EXPECT_NEAR(opened.second, 0, 0.5f) << "the first tab stands inside its view";
    // The view's own anchors hold it: on the PC it leaves room for the key of the previous tab.
    EXPECT_NEAR(opened.first, GetParam() ? 0 : 32, 0.5f);
}

// Upright, the chosen item's panel spans the width that the bag gives it under the grid: its name, its icon's row and
// its pages use that width, as they do lying down, rather than standing in a narrow column in the middle of it.
TEST_P(BagScreen, UprightTheChosenItemsPanelSpansTheWidthUnderTheGrid) {
    if (!GetParam()) GTEST_SKIP() << "the PC's bag is not shown upright";
    Screen::SetResolution(720, 1280);
    Land();
    const std::string id = BuyClothes();
    ASSERT_FALSE(id.empty());
    Bag().OpenAndSelectItem(id);
    RunFor(1);
    const auto drawn = [](const Node& node) {
        const Box2 local = Ref(node.Get<UIRect>())->LocalBox();
        const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
        return Box2{glm::min(a, b), glm::max(a, b)};
    };
    Node& info = *Ref(Bag().GetNode()->Find("Content/Info"));
    const Box2 room = drawn(info);
    Node& panel = *Ref(Ref(info.GetInChildren<ItemInfoWidget>())->GetNode());
    const auto spans = [&](std::string_view path, float inset) {
        const Box2 box = drawn(*Ref(panel.Find(path)));
        EXPECT_NEAR(box.Min.x, room.Min.x, inset)
            << path << " from " << box.Min.x << " to " << box.Max.x << " in " << room.Min.x << " to " << room.Max.x;
        EXPECT_NEAR(box.Max.x, room.Max.x, inset)
            << path << " from " << box.Min.x << " to " << box.Max.x << " in " << room.Min.x << " to " << room.Max.x;
    };
    const float edge = 0.04f * room.Size().x;
    spans("Info/Clip/Frame/Title", edge);
    spans("Info/Clip/Frame/Prototype", edge);
    const Node* page = nullptr;
    Node& pages = *Ref(panel.Find("Detail/View"));
    for (int index = 0; index < pages.ChildCount() && !page; ++index)
        if (pages.Child(index)->IsActive() && pages.Child(index)->Get<UIRect>()) page = pages.Child(index);
    ASSERT_NE(page, nullptr) << "a page of the item's details";
    SCOPED_TRACE(page->Name);
    // Inside the list's frame and clear of its scroll bar.
    const Box2 box = drawn(*page);
    EXPECT_NEAR(box.Min.x, room.Min.x, 1.5f * edge) << "from " << box.Min.x << " to " << box.Max.x;
    EXPECT_NEAR(box.Max.x, room.Max.x, 1.5f * edge) << "from " << box.Min.x << " to " << box.Max.x;
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
}

// Upright, the grid's first row stands right under the categories as the bag opens, and stays there as an item is
// chosen.
TEST_P(BagScreen, UprightTheGridsFirstRowStandsUnderTheCategoriesWhateverIsChosen) {
    if (!GetParam()) GTEST_SKIP() << "the PC's bag is not shown upright";
    Screen::SetResolution(720, 1280);
    Land();
    const std::string id = BuyClothes();
    ASSERT_FALSE(id.empty());
    MenuHelper::OnShortcut(MenuType::Inventory);
    RunFor(1);
    ASSERT_TRUE(Bag().IsOpened());
    const auto edge = [](const Node& node, bool top) {
        const Box2 local = Ref(node.Get<UIRect>())->LocalBox();
        const float a = NodeSpace::ToScreen(node, local.Min).y, b = NodeSpace::ToScreen(node, local.Max).y;
        return top ? std::max(a, b) : std::min(a, b);
    };
    const Node& categories = *Ref(Bag().GetNode()->Find("Content/Bag/Categories"));
    // From the categories' foot down to the top of the highest icon shown.
    const auto band = [&] {
        float highest = -1e9f;
        for (ItemIconWidget* shown : Bag().GetNode()->GetAllInChildren<ItemIconWidget>())
            if (shown->GetNode()->IsActive()) highest = std::max(highest, edge(*shown->GetNode(), true));
        return edge(categories, false) - highest;
    };
    const float opened = band();
    // The row's gap, and the list's padding and margin.
    EXPECT_LT(opened, 24) << "a band between the categories and the grid as the bag opens";
    ItemIconWidget* icon = Bag().FindItem(id);
    ASSERT_NE(icon, nullptr);
    Click(*icon->GetNode());
    RunFor(1);
    ASSERT_TRUE(Container().ItemInfo()->Item());
    EXPECT_NEAR(band(), opened, 1) << "the grid moved as the item was chosen";
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
}

// Upright, beside a warehouse of two sections with room for more, every tab shows whole in its view and the button
// that adds a section stands clear of the last tab's count.
TEST_P(BagScreen, UprightTheWarehousesTabsShowWholeAndClearOfTheAddButton) {
    if (!GetParam()) GTEST_SKIP() << "the PC's bag is not shown upright";
    Screen::SetResolution(720, 1280);
    Land();
    Inventory& warehouse = InventorySystem::Instance()->TrackingInventory();
    warehouse.OwnerId = "shed";
    warehouse.Type = Inventory::InventoryType::Warehouse;
    warehouse.CategoryCapacity = 10;
    warehouse.Categories = {{"Tools", 12}, {"Seeds", 0}};
    warehouse.Requested();
    Bag().Open();
    RunFor(0.5);
    Node& view = *Bag().GetNode()->Find("Content/Bag/Tabs/View");
    const Node* row = view.Parent();
    const auto& tabs = view.Get<QScrollView>()->Nodes;
    ASSERT_EQ(tabs.Count(), 3);
    const Box2 shown = view.Get<UIRect>()->BoxIn(row);
    for (int index = 0; index < tabs.Count(); ++index) {
        const Box2 tab = tabs.Get<UIRect>(index)->BoxIn(row);
        EXPECT_GE(tab.Min.x, shown.Min.x - 0.5f) << "tab " << index;
        EXPECT_LE(tab.Max.x, shown.Max.x + 0.5f) << "tab " << index << " is cut at the view's right";
    }
    const Node& add = *Bag().GetNode()->Find("Content/Bag/Tabs/Add");
    ASSERT_TRUE(add.IsActive());
    const Node& count = *Ref(tabs.Get<UIRect>(2)->GetNode()->Find("Pair/Value"));
    const float gap = add.Get<UIRect>()->BoxIn(row).Min.x - count.Get<UIRect>()->BoxIn(row).Max.x;
    EXPECT_GE(gap, 12) << "the last tab's count runs up to the add button";
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
}

// Upright, a bag opened again lays its column out in its room as the first opening did: the categories stand under the
// title and the menu bar over the chosen item's panel.
TEST_P(BagScreen, UprightTheColumnFitsItsRoomWhenTheBagOpensAgain) {
    if (!GetParam()) GTEST_SKIP() << "the PC's bag is not shown upright";
    Screen::SetResolution(720, 1280);
    Land();
    const auto box = [&](const char* path) {
        const Node& node = *Ref(Bag().GetNode()->Find(path));
        const Box2 local = Ref(node.Get<UIRect>())->LocalBox();
        const float a = NodeSpace::ToScreen(node, local.Min).y, b = NodeSpace::ToScreen(node, local.Max).y;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto measure = [&] {
        return std::array{box("Content/Bag").second, box("Content/Bag/Categories").second,
                          box("Content/Bag/Menu").first, box("Content/Info").second};
    };
    MenuHelper::OnShortcut(MenuType::Inventory);
    RunFor(1);
    ASSERT_TRUE(Bag().IsOpened());
    const auto first = measure();
    EXPECT_LE(first[1], first[0] + 1) << "the categories stand over the bag's room";
    EXPECT_GE(first[2], first[3] - 1) << "the menu bar stands over the item's panel";
    for (int round = 0; round < 2; ++round) {
        Bag().Close();
        RunFor(1);
        MenuHelper::OnShortcut(MenuType::Inventory);
        RunFor(1);
        ASSERT_TRUE(Bag().IsOpened());
        const auto again = measure();
        for (std::size_t index = 0; index < first.size(); ++index)
            EXPECT_NEAR(again[index], first[index], 1) << "edge " << index << " moved as the bag opened again";
    }
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, BagScreen, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mobile" : "PC"; });

} // namespace
} // namespace Tarvish
