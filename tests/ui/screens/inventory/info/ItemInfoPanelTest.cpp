/*
 * Exercises the item information panel and the tooltip card that shows the same details beside an
 * icon. Most tests build a message record, wrap it in ItemData and hand it to the container, which
 * fills a header and a scrolling list of pages; the tests then read labels, rows and active flags.
 * Other tests give the container or card a pet, or give the container a prototype id that must be
 * fetched from a gateway. Locale, tables, remembered folds, screen size, cluster mode and gateway
 * address outlive a single panel, so tests set them first and several put them back.
 */
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/web/Http.h"
#include "data/pets/Animals.h"
#include "data/util/Loader.h"
#include "engine/window/Screen.h"
#include "logic/items/ItemData.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"
#include "support/net/Wire.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QScrollViewBase.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/inventory/info/ItemContextPages.h"
#include "ui/screens/inventory/info/ItemContextPerformance.h"
#include "ui/screens/inventory/info/ItemDetailView.h"
#include "ui/screens/inventory/info/ItemInfoView.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Tarvish {
namespace {

using namespace Testing;
using L10N::T::_;

Messages::Tag Tag(std::string id, int level) {
    return {.Id = std::move(id), .Level = level};
}

/// An item whose details run longer than the list shows at once.
Messages::Item LongItem() {
    std::string story;
    for (int line = 0; line < 30; ++line) story += "칼날이 길고 단단합니다. ";
    return {.Id = "knife",
            .Name = "칼",
            .Description = story,
            .Prototype = "knife",
            .Level = 3,
            .Tags = {Tag("knife", 5), Tag("weapon", 3), Tag("stone", 2)}};
}

// Hosts one container in a node of 384 by 600. Tests reach the header and the details through the
// accessors instead of keeping them, and Panel() dereferences its pointer unchecked, so they are
// for use after SetUp has built the interface.
class ItemInfoPanel : public testing::Test {
protected:
    void SetUp() override {
        // The expected texts are Korean, written out or looked up through the same catalog, so the
        // locale is chosen before the tables load and any panel is built.
        LocalizeSystem::SetLocale("ko_KR");
        Yaml::Util::Loader::Load();
        // Which pages are folded is remembered beyond a single panel; without this reset, a test
        // that folds a page would change what a later one finds.
        ItemDetailView::ResetRemembered();
        // The two attributes name sibling nodes that stand in for the panel: Empty when there is
        // nothing to show, Unread when a prototype could not be loaded. Unread starts inactive,
        // and the gateway test watches the two change places.
        MakeInterface(R"(<Node name="Host" size="384 600">
                           <ItemInfoContainer item-info-base="ui/items/item_info" no-select-widget="Empty"
                                              unread-widget="Unread"/>
                           <Node name="Empty" anchor="fill"/>
                           <Node name="Unread" anchor="fill" active="false"/>
                         </Node>)");
        _container = Named("Host").Get<ItemInfoContainer>();
    }
    void TearDown() override { LocalizeSystem::Unload(); }

    ItemInfoWidget& Panel() { return *_container->Panel(); }
    ItemInfoView& Header() { return Panel().InfoView(); }
    ItemDetailView& Details() { return Panel().DetailView(); }

    void Show(const Messages::Item& record, const std::string& warning = {}) {
        _container->Show(std::make_shared<ItemData>(record), warning);
        // Gives the labels, pages and layout two frames to settle before a test reads them.
        RunFrames(2);
    }

    ItemInfoContainer* _container = nullptr;
};

// The header mixes two items: the name joins the first content with the container, 3/10 is the
// number of contents over the capacity, and the level 4 is the rope's. The basket has no tags, so
// a tag count of 1 can come only from the rope.
TEST_F(ItemInfoPanel, AContainerItemShowsItsFirstItemWithTheFillAndBothNames) {
    Messages::Item rope{.Id = "in", .Name = "밧줄", .Prototype = "rope", .Level = 4, .Tags = {Tag("rope", 2)}};
    Messages::Item basket{.Id = "basket", .Name = "바구니", .Prototype = "basket", .Level = 1};
    basket.Performance.push_back({.Id = "container", .Nums = {{"capacity", 10}}});
    basket.Ext = Messages::Container{.Capacity = 10, .Contents = {rope, rope, rope}};
    Show(basket);
    EXPECT_EQ(Header().NameLabel().GetText(), "밧줄 (바구니)");
    EXPECT_EQ(Header().PrototypeLevelLabel().GetText(), "3/10");
    EXPECT_NE(Header().PrototypeNameLabel().GetText().find(L10N::T::_("{0:lv:}", 4)), std::string::npos);
    ASSERT_TRUE(_container->Item());
    EXPECT_EQ(_container->Item()->Id, "basket") << "the panel's item is the container itself";
    ASSERT_EQ(Details().Tags().MajorCount() + Details().Tags().MinorCount(), 1) << "the details are the rope's";

    // Ext still says capacity 10 and holds three ropes. Clearing just the performance number is
    // enough to show the basket as itself, so that number decides which view is used.
    basket.Performance.front().Nums["capacity"] = 0;
    Show(basket);
    EXPECT_EQ(Header().NameLabel().GetText(), "바구니") << "without a capacity it is shown as itself";
}

// The badge shows the difference between the original and the present level, 7 - 5 = 2. The last
// argument of the gauge is its present value: 0 marks the axe as broken, which changes its name.
TEST_F(ItemInfoPanel, ALoweredLevelShowsItsBadgeAndABrokenItemIsNamedSo) {
    Messages::Item axe{.Id = "axe", .Name = "도끼", .Prototype = "axe", .Level = 5, .OriginalLevel = 7};
    axe.Durability = Gauge::Constant(10, 0, 0);
    Show(axe);
    EXPECT_TRUE(Header().IsLevelDown());
    EXPECT_EQ(Header().LevelDownText(), _("[icon=img_pet_arrow_down] {0:lv:}", 2));
    EXPECT_EQ(Header().NameLabel().GetText(), _("부서진 {0}", "도끼"));

    // With both levels at 5 the difference is 0, and the flag and the badge's text must both clear
    // on a panel that has just shown them.
    axe.OriginalLevel = 5;
    axe.Durability = Gauge::Constant(10, 0, 4);
    Show(axe);
    EXPECT_FALSE(Header().IsLevelDown());
    EXPECT_EQ(Header().LevelDownText(), "");
}

// A seed of the local server is whole for good and was never to be modified: its card counts neither; an axe that
// wears, can be mended or has been modified shows both rows, even at none left.
TEST_F(ItemInfoPanel, OnlyDurabilityAndModificationsThatMeanSomethingAreShown) {
    Messages::Item seed{.Id = "seed", .Name = "옥수수 씨앗", .Prototype = "seed_corn", .Level = 1};
    // A present value equal to the maximum, with no repair requirement and no modification counts,
    // leaves neither row a reason to appear.
    seed.Durability = Gauge::Constant(1, 0, 1);
    Show(seed);
    EXPECT_FALSE(Header().ShowsDurability());
    EXPECT_FALSE(Header().ShowsModifications());

    Messages::Item axe{.Id = "axe", .Name = "도끼", .Prototype = "axe", .Level = 5, .ModifiableCount = 2};
    axe.Durability = Gauge::Constant(10, 0, 4);
    Show(axe);
    EXPECT_TRUE(Header().ShowsDurability()) << "worn";
    EXPECT_TRUE(Header().ShowsModifications());

    // Takes away the reasons of the step before: the gauge is full and no modifications are left.
    // What remains is the repair requirement for the one row and the three modifications already
    // made for the other.
    axe.ModifiableCount = 0;
    axe.ModifiedCount = 3;
    axe.Durability = Gauge::Constant(10, 0, 10);
    axe.RepairRequirement = Messages::RepairRequirement{.TagId = "axe"};
    Show(axe);
    EXPECT_TRUE(Header().ShowsDurability()) << "whole, but mended when it wears";
    EXPECT_TRUE(Header().ShowsModifications()) << "none left after three";

    Messages::Item shirt{.Id = "shirt", .Name = "셔츠", .Prototype = "clothes_farmer", .Level = 1};
    shirt.Durability = Gauge::Constant(1, 0, 1);
    // The shirt is whole and has no repair requirement, so its slot is the one thing here that
    // sets it apart from the seed.
    shirt.Performance.push_back({.Id = "armor", .Strs = {{"slot", "top"}}});
    Show(shirt);
    EXPECT_TRUE(Header().ShowsDurability()) << "what is worn wears with use";
    EXPECT_FALSE(Header().ShowsModifications());
}

// A warning from the caller replaces the panel's own instead of being added to it: the first check
// looks for a part of the text, the second demands the caller's text exactly.
TEST_F(ItemInfoPanel, TheWarningIsTheCallersOrWhatTheItemMayNotDo) {
    Messages::Item stone{.Id = "stone", .Name = "돌", .Prototype = "stone", .Level = 1, .Tradable = false};
    Show(stone);
    EXPECT_NE(Header().WarningLabel().GetText().find(_("거래")), std::string::npos);
    Show(stone, "조심");
    EXPECT_EQ(Header().WarningLabel().GetText(), "조심");
}

// The tags of the slots are subtracted from the item's, and a tag that reaches zero is left out.
// Knife is 5 - 2 - 1 = 2, weapon is 3 - 3 = 0 and vanishes, and stone, which no slot names, stays
// at 2.
TEST_F(ItemInfoPanel, ReformSlotsTakeTheirLevelsFromTheItemsTags) {
    Messages::Item knife{.Id = "knife",
                         .Name = "칼",
                         .Prototype = "knife",
                         .Level = 3,
                         .Tags = {Tag("knife", 5), Tag("weapon", 3), Tag("stone", 2)}};
    knife.ReformSlots = std::vector<Messages::ReformSlot>{{.Index = 0, .Tags = {Tag("knife", 2), Tag("weapon", 3)}},
                                                          {.Index = 1, .Tags = {Tag("knife", 1)}}};
    const ItemData item(knife);
    std::vector<std::pair<std::string, int>> shown;
    for (const TagData& tag : ItemDetailView::EnumerateAdjustedItemTags(item.Tags(), item.ReformSlots()))
        shown.emplace_back(tag.Id, tag.Level);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"knife", 2}, {"stone", 2}}));

    Show(knife);
    // Must hold before the first slot is indexed on the next line.
    ASSERT_EQ(Details().Reform().Slots().Count(), 2);
    EXPECT_EQ(Details().Reform().Slots()[0]->Text(), _("개조되지 않음")) << "a slot without a known recipe";
}

TEST_F(ItemInfoPanel, APageFoldedOnOneItemStaysFoldedForTheNext) {
    Messages::Item stone{.Id = "stone", .Name = "돌", .Prototype = "stone", .Level = 1};
    Show(stone);
    ItemContextRepair& repair = Details().Repair();
    ASSERT_TRUE(repair.GetNode()->IsActiveSelf());
    EXPECT_TRUE(repair.IsExpanded);
    EXPECT_EQ(repair.ShownRows(),
              (std::vector<std::pair<std::string, std::string>>{{_("수리"), _("불가능")}, {_("필요 성능"), "-"}}));
    // The click goes to the header's node, the part of the page that folds it, and the 0.3 seconds
    // give the fold time to play out.
    Click(*repair.GetNode()->Find("Header"));
    RunFor(0.3);
    EXPECT_FALSE(repair.IsExpanded);
    Show(Messages::Item{.Id = "wood", .Name = "나무", .Prototype = "wood", .Level = 2});
    EXPECT_FALSE(Details().Repair().IsExpanded) << "remembered for the next item";
}

TEST_F(ItemInfoPanel, TheMaintenancePageGivesAKitsStrengthOrWhatARepairNeeds) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const auto ability = [](float value) {
        return Messages::Performance{.Id = "repair", .Nums = {{"ability", value}}};
    };
    struct Case {
        const char* name;
        Messages::Item item;
        std::string header;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"a kit: the abilities of its records, each cut to a whole number, summed",
         {.Id = "kit",
          .Name = "수리 키트",
          .Prototype = "stone",
          .Level = 1,
          .RepairRequirement = Messages::RepairRequirement{.TagId = "hammer", .RepairPerformance = 4},
          .Tags = {Tag("tool_repair_kit", 1)},
          .Performance = {ability(2.7f), ability(1.9f), Messages::Performance{.Id = "weight", .Nums = {{"mass", 5}}}}},
         _("수리키트 정보"),
         {{_("키트의 성능"), "3"}}},
        {"a repairable item: the strength its repair needs",
         {.Id = "axe",
          .Name = "도끼",
          .Prototype = "stone",
          .Level = 1,
          .RepairRequirement = Messages::RepairRequirement{.TagId = "hammer", .RepairPerformance = 4}},
         _("유지보수 정보"),
         {{_("수리"), _("가능")}, {_("필요 성능"), "4"}}},
        {"an item that cannot be repaired",
         {.Id = "stone", .Name = "돌", .Prototype = "stone", .Level = 1},
         _("유지보수 정보"),
         {{_("수리"), _("불가능")}, {_("필요 성능"), "-"}}},
    };
    // One panel shows all the cases in turn, so the header's text and the rows must also be
    // replaced when a kit is followed by an ordinary item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.item);
        ItemContextRepair& repair = Details().Repair();
        EXPECT_TRUE(repair.GetNode()->IsActiveSelf());
        EXPECT_EQ(repair.HeaderText(), c.header);
        EXPECT_EQ(repair.ShownRows(), c.rows);
    }
}

// Moves are relative and the header takes them up first. Half its height gives 0.5; a full height
// more would make 1.5 but is held at 1; going back a quarter gives 0.75. Had the surplus been
// kept, that last step would start from 1.5 and still read 1.
TEST_F(ItemInfoPanel, ScrollingTheListUpFoldsTheHeaderFirst) {
    Show(LongItem());
    const float height = Header().ExpandHeight();
    ASSERT_GT(height, 0);
    Details().MoveTo(height / 2, true, false);
    // Called by hand after each move, so that the list's offset is turned into the header's fold
    // at once, with no frame in between.
    Panel().SyncDetailViewOffset();
    EXPECT_NEAR(Panel().DetailExpandRatio(), 0.5f, 0.01f);
    Details().MoveTo(height, true, false);
    Panel().SyncDetailViewOffset();
    EXPECT_FLOAT_EQ(Panel().DetailExpandRatio(), 1) << "the rest beyond the header's room is dropped";
    Details().MoveTo(-height / 4, true, false);
    Panel().SyncDetailViewOffset();
    EXPECT_NEAR(Panel().DetailExpandRatio(), 0.75f, 0.01f);
}

TEST_F(ItemInfoPanel, TheNextItemsListStartsAtItsTopAfterTheHeaderFolded) {
    const Messages::Item rope{.Id = "rope", .Name = "밧줄", .Prototype = "rope", .Level = 1, .Tags = {Tag("rope", 1)}};
    Show(rope);
    const Node& tags = *Details().Tags().GetNode();
    // The place of the tags on a panel that has not been scrolled is the measure for the end of
    // the test. The node reference is used again after two more items, which relies on the panel
    // keeping its pages from one item to the next.
    const float top = ScreenCenterOf(tags).y;
    Show(LongItem());
    Details().MoveTo(Header().ExpandHeight(), true, false);
    Panel().SyncDetailViewOffset();
    ASSERT_FLOAT_EQ(Panel().DetailExpandRatio(), 1);
    // The header unfolds for the next item, and its list begins where a list shown first would.
    Show(rope);
    EXPECT_FLOAT_EQ(Panel().DetailExpandRatio(), 0);
    EXPECT_NEAR(ScreenCenterOf(tags).y, top, 1) << "scrolled by " << Details().CurrentOffset();
}

// Goes through pointer input, unlike the tests that call MoveTo, and so covers the path from a
// drag to the list's offset and on to the header's fold without a manual sync.
TEST_F(ItemInfoPanel, ADragUpTheListFoldsTheHeader) {
    Messages::Item knife = LongItem();
    knife.ReformSlots = std::vector<Messages::ReformSlot>{{.Index = 0, .Tags = {Tag("knife", 2)}},
                                                          {.Index = 1, .Tags = {Tag("knife", 1)}}};
    Show(knife);
    // A list that fits its view would leave the drag little to scroll, so the length is made
    // certain first; the two reform slots add to it.
    ASSERT_GT(Details().ContentsLength(), Details().ViewLength()) << "more than the list shows at once";
    const Vector2 list = ScreenCenterOf(*Panel().GetNode()->Find("Detail"));
    Drag(list, {0, 60});
    RunFrames(2);
    // Read while the pointer is still down, so the figure belongs to the drag and not to whatever
    // the list does once it is let go.
    const float folded = Panel().DetailExpandRatio();
    Release();
    RunFrames(3);
    EXPECT_GT(folded, 0.2f) << Details().CurrentOffset();
}

TEST_F(ItemInfoPanel, TheWearingLevelIsRedUntilThePlayerReachesIt) {
    const Messages::Item apron{.Id = "apron",
                               .Name = "앞치마",
                               .Prototype = "clothes_waiter",
                               .Level = 4,
                               .Performance = {{.Id = "default", .Strs = {{"slot", "body"}}}}};
    // Shows the apron anew on each call, so the row is built again with the player's level of that
    // moment. If no key matches, the text "no row" makes the comparison fail readably.
    const auto wearingRow = [&] {
        Show(apron);
        for (const auto& [key, value] : Details().Performance().ShownRows())
            if (key.find(_("착용 가능 레벨")) != std::string::npos) return key + "=" + value;
        return std::string("no row");
    };
    const std::string level = _("착용 가능 레벨");
    // The row asks for level 1 although the apron's own level is 4, so the two are not the same
    // figure. An unknown player level is treated like one that is too low.
    EXPECT_EQ(wearingRow(), "[DD5C56]" + level + "[-]=[DD5C56]1[-]") << "before the player's level is known";
    // Asked for before the first message is handled, so that the system is there to take the level
    // from it.
    StatisticsSystem::Instance();
    Connections::Frontend().Handle(Messages::Statistics{.Level = 0});
    EXPECT_EQ(wearingRow(), "[DD5C56]" + level + "[-]=[DD5C56]1[-]") << "below the garment's level";
    Connections::Frontend().Handle(Messages::Statistics{.Level = 1});
    EXPECT_EQ(wearingRow(), "[FFFFFF]" + level + "[-]=[FFFFFF]1[-]") << "at the garment's level";
}

TEST_F(ItemInfoPanel, AnItemsOwnGesturesAreLinksBesideTheBagAndBoxesOnItsCard) {
    const auto item = std::make_shared<ItemData>(Messages::Item{
        .Id = "hat", .Name = "모자", .Prototype = "clothes_waiter", .Level = 1, .EmotionalMotions = {{"bow"}}});
    // Returns the key and not the value, because the gestures' markup is part of the row's key.
    const auto gestures = [](const ItemContextPerformance& page) {
        for (const auto& [key, value] : page.ShownRows())
            if (key.starts_with(_("전용 감정 표현"))) return key;
        return std::string("no row");
    };
    // Passes the shared item itself instead of going through the fixture's Show, since the card
    // below is given the same one. What differs between the two results is then the place, not the
    // item.
    _container->Show(item, {});
    RunFrames(2);
    EXPECT_NE(gestures(Details().Performance()).find("<ref_button>ui://Emotion/MotionPreview/bow,"), std::string::npos)
        << gestures(Details().Performance());

    MakeInterface(R"(<Node name="Card" extends="Popup/ItemInfoTooltip"/>)");
    auto* card = Named("Card").Get<ItemInfoTooltip>();
    ASSERT_TRUE(card);
    card->Set(item);
    card->Show(Vector2(0, 0));
    RunFrames(2);
    const auto* page = card->GetNode()->GetInChildren<ItemContextPerformance>(Inactive::Include);
    ASSERT_TRUE(page) << "the card's details";
    const std::string boxed = gestures(*page);
    EXPECT_NE(boxed.find("[preset=rect_box?"), std::string::npos) << boxed;
    EXPECT_EQ(boxed.find("ref_button"), std::string::npos) << "a card is no place for a link: " << boxed;
}

// Upright the card beside an icon keeps its narrow width, and its rows keep it with it: each stands whole inside the
// card rather than laid out for the wide panel and cut at both sides.
TEST(ItemInfoCard, UprightEveryRowStandsWholeInsideTheNarrowCard) {
    // Without the fixture this test does its own setup and unloads the catalog itself. The
    // platform and the upright resolution come before the screens start, so that they are built
    // for that shape.
    LocalizeSystem::SetLocale("ko_KR");
    Yaml::Util::Loader::Load();
    Platform::Install(std::make_unique<Platform_Android>());
    Screen::SetResolution(720, 1280);
    StartScreens({"popups/"});
    auto& card = *Ref(UIManager::Popup()->Tooltip<ItemInfoTooltip>());
    card.Set(std::make_shared<ItemData>(LongItem()));
    card.Show(Vector2(0, 0));
    RunFrames(2);
    Node& root = *card.GetNode();
    // The card and its rows are both measured in the coordinates of the card's root, so no scaling
    // of the screen enters the comparison. Half a unit is allowed for rounding.
    const Box2 whole = Ref(root.Get<UIRect>())->BoxIn(&root);
    const Node& view = *Ref(root.GetInChildren<ItemDetailView>())->GetNode()->Find("View");
    int rows = 0;
    for (Node* row : view.Children()) {
        const auto* rect = row->Get<UIRect>();
        // Hidden rows and nodes without a rectangle take up no visible room, and counting them
        // would weaken the minimum checked after the loop.
        if (!row->IsActive() || !rect) continue;
        ++rows;
        const Box2 shown = rect->BoxIn(&root);
        EXPECT_TRUE(shown.Min.x >= whole.Min.x - 0.5f && shown.Max.x <= whole.Max.x + 0.5f)
            << row->Name << " from " << shown.Min.x << " to " << shown.Max.x << " in the card from " << whole.Min.x
            << " to " << whole.Max.x;
    }
    // Without a minimum the test would pass on a card that has no rows at all.
    EXPECT_GE(rows, 2) << "the help and the pages";
    card.Hide();
    LocalizeSystem::Unload();
}

// Upright, the card beside an icon keeps its own width, and so do its rows: an item's and a pet's name, icon and pages
// all lie within the card's frame rather than running off its left edge as rows laid out for a wider panel would.
TEST_F(ItemInfoPanel, UprightTheCardsRowsLieWithinItsFrame) {
    // The interface follows the screen's shape, as on a phone.
    UIRoot& root = *Ref(UIRoot::List().front());
    // Keeps the old scaling while putting in the flexible one, which lets the interface follow the
    // resolution set next. Both are set back at the end, since the root and the screen are shared
    // beyond this test.
    const ScalingStyle scaling = std::exchange(root.Scaling, ScalingStyle::Flexible);
    Screen::SetResolution(720, 1280);
    RunFrames(1);
    ASSERT_TRUE(UIRoot::IsPortrait());
    MakeInterface(R"(<Node name="Card" extends="Popup/ItemInfoTooltip"/>)");
    auto& card = Named<ItemInfoTooltip>("Card");
    const auto drawn = [](const Node& node) {
        const Box2 local = Ref(node.Get<UIRect>())->LocalBox();
        const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
        // Opposite corners may change order on the way to the screen, for instance when y runs the
        // other way, so the box is rebuilt from the smaller and larger coordinates.
        return Box2{glm::min(a, b), glm::max(a, b)};
    };
    Messages::Pet pet{.EntityId = "pet", .EntityType = 3001, .Name = "바둑이"};
    pet.Stat = {.Size = 2, .Tags = {{"swift", 2}, {"sturdy", 1}}};
    pet.Statistics = {.Level = 3, .Exp = 5, .RequiredExp = 10};
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::Speed] = 420;
    // The same card shows the item first and the pet second, so rows left at a wrong width by the
    // first showing would also be caught.
    for (const bool ofPet : {false, true}) {
        SCOPED_TRACE(ofPet ? "a pet" : "an item");
        if (ofPet)
            card.Set(pet);
        else
            card.Set(std::make_shared<ItemData>(LongItem()));
        card.Show(Vector2(0, 0));
        RunFrames(2);
        const Box2 frame = drawn(*card.GetNode());
        Node& panel = *Ref(Ref(card.GetNode()->GetInChildren<ItemInfoWidget>())->GetNode());
        int rows = 0;
        for (const UIRect* rect : panel.GetAllInChildren<UIRect>()) {
            const Node* row = rect->GetNode();
            // The search returns the panel along with its descendants; the test is about what lies
            // inside it.
            if (row == &panel) continue;
            const Box2 box = drawn(*row);
            // A rectangle without width draws nothing, so where it lies does not matter.
            if (box.Size().x <= 0) continue;
            ++rows;
            EXPECT_GE(box.Min.x, frame.Min.x - 0.5f) << row->Name << " from " << box.Min.x << " to " << box.Max.x
                                                     << " in " << frame.Min.x << " to " << frame.Max.x;
            EXPECT_LE(box.Max.x, frame.Max.x + 0.5f) << row->Name << " from " << box.Min.x << " to " << box.Max.x
                                                     << " in " << frame.Min.x << " to " << frame.Max.x;
        }
        // Guards against a pass by default, should the panel hold next to no rectangles.
        EXPECT_GT(rows, 10);
        card.Hide();
        RunFrames(1);
    }
    root.Scaling = scaling;
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    RunFrames(1);
}

// All four items carry the same three colours and differ just in their prototype, so the choice to
// show swatches comes from the prototype and not from the colours being set.
TEST_F(ItemInfoPanel, OnlyWhatTakesDyeShowsItsColours) {
    // The tints of a coconut's or a log's icon tell the player nothing: their swatches stay hidden.
    for (const auto& [prototype, shown] : {std::pair{"coconut", false}, std::pair{"log", false},
                                           std::pair{"reins_mossback", false}, std::pair{"clothes_waiter", true}}) {
        Show({.Id = prototype,
              .Name = prototype,
              .Prototype = prototype,
              .Level = 1,
              .ColorR = "#7A5638",
              .ColorG = "#FFFFFF",
              .ColorB = "#FFFFFF"});
        const Node* colours = Details().Performance().GetNode()->Find("Body/Colors");
        // The path must exist for the check to mean anything: the swatches are hidden by
        // deactivating their node, not by removing it.
        ASSERT_NE(colours, nullptr);
        EXPECT_EQ(colours->IsActiveSelf(), shown) << prototype;
    }
}

TEST_F(ItemInfoPanel, APetShowsItsCardAndNoItem) {
    Messages::Pet pet{.EntityId = "pet", .EntityType = 3001, .Name = "[b]바둑이"};
    pet.Statistics.Level = 3;
    pet.Statistics.Exp = 5;
    pet.Statistics.RequiredExp = 10;
    pet.Stat.Size = 2;
    // One second in the past is enough to count as aged. The lifespan of 30 * 86400 seconds, 30
    // days, is what gives the pet an age to speak of; a pet without one shows no age row.
    pet.Stat.AgingUntil = Gauge::CurrentTime() - 1;
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::LifeSpan] = 30 * 86400;
    _container->Show(pet, {});
    RunFrames(2);
    // The container reports an item or a pet, not both, so code that asks it for the item must be
    // ready for null while a pet is shown.
    EXPECT_FALSE(_container->Item());
    EXPECT_NE(Header().NameLabel().GetText().find("바둑이"), std::string::npos);
    EXPECT_EQ(Header().NameLabel().GetText().find("[b]"), std::string::npos) << "a player's name carries no markup";
    EXPECT_EQ(Header().PrototypeNameLabel().GetText(), _("이끼등")) << "the kind's name from the pet table";
    EXPECT_NE(Header().AgeLabel().GetText().find(_("노화된")), std::string::npos);
    const auto rows = Details().Performance().ShownRows();
    // The rows are indexed up to 2 below, so a shorter list has to stop the test here.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{_("크기"), "2"}));
    EXPECT_EQ(rows[2].first, _("이동속도"));
    EXPECT_FALSE(Details().Repair().GetNode()->IsActiveSelf());
    EXPECT_FALSE(Details().Reform().GetNode()->IsActiveSelf());
}

/// As the island sends it, which writes a gauge that is not there as one of no nodes that stays at 0.
Messages::Pet PetAsSent(const Messages::Pet& pet) {
    return Unpacked<Messages::Pet>(Packed(pet));
}

// The reins of a local island hold a tamed pet that has no rank and never ages: they show the pet's card, its kind's
// portrait and no count of modifications ("x0"), no age row, no stat rows (the local server knows no stats of it) and,
// where no one binds a pet to its reins, no warning of the level that binding it asks.
TEST_F(ItemInfoPanel, ReinsShowTheirPetsCardWithoutModificationsOrAge) {
    // The mode is global and matters while the panel is being filled, so it is offline just around
    // Show and set back before the checks, which read what is already built.
    GameManager::ClusterMode = ClusterMode::Offline;
    Messages::Item reins{.Id = "reins",
                         .Name = "이끼등 고삐",
                         .Description = "등에 이끼가 자랄 만큼 느긋한 초식 동물의 고삐입니다.",
                         .Prototype = "reins_mossback",
                         .Level = 1};
    // The two entity types differ on purpose in what they feed: 3001 gives the kind's name, 2001
    // the portrait. Using one for both would hide a mix-up.
    reins.Ext = Messages::Reins{.PetEntityType = 3001,
                                .VehicleEntityType = 2001,
                                .Pet = PetAsSent({.EntityId = "reins",
                                                  .EntityType = 3001,
                                                  .Name = "이끼등",
                                                  .Rank = Shared::Animal::PetRank::Invalid,
                                                  .Statistics = {.Level = 1}}),
                                .Domesticated = true};
    Show(reins);
    GameManager::ClusterMode = ClusterMode::Online;
    EXPECT_FALSE(_container->Item()) << "the panel shows the pet, not the item";
    EXPECT_EQ(Header().NameLabel().GetText(), "이끼등") << "no rank's mark";
    EXPECT_EQ(Header().PrototypeNameLabel().GetText(), _("이끼등"));
    EXPECT_TRUE(Header().Portrait().GetNode()->Parent()->IsActiveSelf());
    EXPECT_EQ(Header().Portrait().GetSpriteName(), Yaml::AnimalYaml::GetPortrait(2001));
    // Makes sure that the comparison above was not between two empty names.
    EXPECT_FALSE(Yaml::AnimalYaml::GetPortrait(2001).empty());
    EXPECT_FALSE(Header().ModifiableRow().GetNode()->IsActiveSelf());
    EXPECT_FALSE(Header().AgeRow().GetNode()->IsActiveSelf()) << "a pet without a lifespan does not age";
    EXPECT_FALSE(Header().WarningLabel().GetNode()->IsActive());
    EXPECT_TRUE(Details().Performance().ShownRows().empty()) << "a pet without stats shows no column of zeros";
    EXPECT_EQ(Details().Performance().DescriptionText(), "등에 이끼가 자랄 만큼 느긋한 초식 동물의 고삐입니다.")
        << "the reins say what they are instead";
}

// A prototype that the tables do not hold is asked of the gateway. One that it holds back is given up within the bound
// of the gateway's small answers, and the card says so in place of its blank placeholder; a later look asks again.
TEST_F(ItemInfoPanel, APrototypeThatTheGatewayNeverSendsSaysItCouldNotBeLoaded) {
    WebServer gateway;
    // The address is global: it is kept here and put back on the last line, as the local server
    // lives no longer than this test.
    const std::string kept = std::exchange(GameManager::GatewayUrl, gateway.Url());
    constexpr std::string_view Path = "/prototypes/axe_gold/2";
    // Held before the first look, so that the request cannot be answered early. The path is made
    // of the prototype's id and level, the same pair that is passed to Show.
    gateway.Hold(std::string(Path));
    const Node& empty = Named("Empty");
    const Node& unread = Named("Unread");
    // Real time is measured, since the wait is bounded in seconds; the 4 seconds added to the
    // bound below leave room for running the frames.
    const auto askedAt = std::chrono::steady_clock::now();
    _container->Show("axe_gold", 2);
    RunFor(1);
    EXPECT_TRUE(empty.IsActiveSelf()) << "the placeholder while it loads";
    EXPECT_FALSE(unread.IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return unread.IsActiveSelf(); }));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - askedAt;
    EXPECT_LT(waited.count(), Http::Answers::TotalSeconds + 4) << "within the bound of the gateway's small answers";
    EXPECT_FALSE(empty.IsActiveSelf());
    EXPECT_FALSE(_container->Item());

    // The answer is put in place before the hold is lifted, so the path has its content by the
    // time the second look asks for it.
    gateway.Answer(std::string(Path), R"({"name": "금도끼", "level": 2})");
    gateway.Release(std::string(Path));
    _container->Show("axe_gold", 2);
    // No frame has run since Show, so the message must be cleared within that call and not when
    // the answer arrives.
    EXPECT_FALSE(unread.IsActiveSelf()) << "asked again";
    EXPECT_TRUE(RunUntil([&] { return _container->Item() != nullptr; }));
    EXPECT_FALSE(unread.IsActiveSelf());
    // One request for each look: the one given up was not repeated in between, and the failure was
    // not remembered as a final answer.
    EXPECT_EQ(gateway.Requests().size(), 2u);
    GameManager::GatewayUrl = kept;
}

} // namespace
} // namespace Tarvish
