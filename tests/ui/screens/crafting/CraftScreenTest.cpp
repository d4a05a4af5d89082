/*
 * Tests the crafting screen when it is opened on a building site, from filling the places to
 * handing over the materials and building. The fixture puts items into the player's bag, binds a
 * site, a blueprint and that bag into a slot container, and opens the screen with callbacks that
 * record what would be asked of the server. Tests then press the button or change the selected
 * items in the container, refresh the widget concerned, and read its state. A changed list of
 * places has to be given to the blueprint before the screen opens.
 */
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/crafting/MaterialSelectWidget.h"
#include "ui/screens/crafting/RecipeStepSelectWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>
#include <map>

namespace Tarvish {
namespace {

using namespace Testing;

/// The crafting screen on a building site whose places the test fills, with hooks in place of the server.
class CraftScreenOnASite : public testing::Test, public Owner {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the screen
    // pointer without checking it again.
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"crafting/", "messagebox/", "inventory/item_icon", "alarms/"});
        _screen = UIManager::FindScript<CraftGroupBase>();
        ASSERT_NE(_screen, nullptr);
        _slots.push_back({.slot_id = "wood", .count = 2, .required_tags = {{"wood", 1}}});
        // The blueprint is given the address of the member vector. Tests that replace the places
        // call this again before opening the screen.
        _blueprint.SetSlots(&_slots, nullptr);
        _site = Node::Create("Site")->Add<Artifact>();
        _site->EntityId = "site-1";
        GameManager::PlayerId = "me";
    }

    // The item goes into the bag and the same shared object is returned, so a test can select
    // exactly the item that the bag holds. The guard level is set on the finished item, since it
    // is not among the fields filled in on the message here.
    std::shared_ptr<ItemData> Give(std::string id, SafeLevel safe = SafeLevel::None, std::string tag = "wood") {
        auto item = std::make_shared<ItemData>(Messages::Item{.Id = std::move(id),
                                                              .Prototype = "log",
                                                              .Level = 1,
                                                              .Durability = Gauge::Constant(100, 0, 100),
                                                              .Tags = {{std::move(tag), 1}}});
        item->SafeLevel = safe;
        Bag().push_back(item);
        return item;
    }

    void Open(const std::string& founder) {
        // The founder and the container must be set before the screen opens, because the opening
        // already reads them to choose the button's text and state. The three callbacks stand for
        // the estimate, putting in and building, in that order.
        _site->FounderId = founder;
        _container.Set(_site, &_blueprint, &Bag());
        _screen->Open(_container, {this, [this] { ++_estimates; }}, {this, [this] { _work.push_back("put"); }},
                      {this, [this] { _work.push_back("build"); }});
        // Past the screen's fade.
        RunFrames(30);
    }

    /// The material list offers what the player's own bag holds.
    static SlotContainer::ItemList& Bag() { return InventorySystem::Instance()->PlayerInventory().Items; }

    const SelectableButton& Button() const { return *_screen->GetButtonTransform()->Get<SelectableButton>(); }
    /// As the button's click: the screen acts on whatever state the places are in.
    void Confirm() {
        _screen->GetButtonTransform()->Get<SelectableButton>()->Clicked.Raise();
        RunFrames(2);
    }

    Display _display;
    CraftGroupBase* _screen = nullptr;
    std::vector<Yaml::BlueprintSlot> _slots;
    Building::Blueprint _blueprint{"hut", Yaml::Blueprint{}};
    Artifact* _site = nullptr;
    BuildSlotContainer _container;
    // Holds the calls in the order they came, so a test can tell that putting in precedes
    // building.
    std::vector<std::string> _work;
    int _estimates = 0;
};

TEST_F(CraftScreenOnASite, TheButtonFillsThenPutsInAndBuildsForTheFounderOnly) {
    // Two logs are exactly what the one place asks for, so a single automatic fill completes it.
    Give("log0");
    Give("log1");
    Open("someone");
    EXPECT_EQ(_screen->CurrentMode(), CraftGroupBase::Mode::Build);
    EXPECT_EQ(Button().GetText(), L10N::T::_("자동 채우기"));
    EXPECT_EQ(_estimates, 2) << "the hook stands in for the estimate, once by the refresh and once by the opening";
    // The first press only selects materials. On someone else's site the button then offers to put
    // them in, and building is not offered.
    Confirm();
    EXPECT_EQ(_container.State, BuildSlotContainer::BuildState::ReadyToPutMaterials) << "another's site";
    EXPECT_EQ(Button().GetText(), L10N::T::_("재료 넣기"));
    EXPECT_FALSE(Button().IsDisabled());

    _screen->Close();
    Open("me");
    // On the player's own site the same fill leads straight to the build button, and the next
    // press runs both callbacks, putting in first, and closes the screen.
    Confirm();
    // The word is looked up with the context "button", so the expected text must use the same
    // context to get the same translation.
    EXPECT_EQ(Button().GetText(), L10N::T::GetParticularString("button", "건설"));
    Confirm();
    EXPECT_EQ(_work, (std::vector<std::string>{"put", "build"})) << "nothing guarded: no question";
    EXPECT_FALSE(_screen->IsOpened());
}

// With nothing in the bag for the site, the button stays "put in", greyed, and a press says what is missing; the line
// under the result tells how a building gets the look the player wants.
TEST_F(CraftScreenOnASite, AnEmptyBagLeavesTheButtonGreyAndAPressSaysWhatIsMissing) {
    Open("me");
    EXPECT_EQ(_container.State, BuildSlotContainer::BuildState::MaterialsNotReady);
    EXPECT_EQ(Button().GetText(), L10N::T::_("재료 넣기"));
    EXPECT_TRUE(Button().IsDisabled());
    const std::string warning = _screen->GetNode()->Find("Content/Result/Warning")->Get<UILabel>()->GetText();
    EXPECT_NE(warning.find("<help>comment='"), std::string::npos) << "a help mark: " << warning;
    // The usual warning, that materials are lost when crafting fails, must not appear for a
    // building.
    EXPECT_NE(warning, L10N::T::_("<weak>제작 실패시 재료가 없어집니다.</weak>"));

    // Raising the click directly gets past the greyed state, which is how the test reaches the
    // message about missing materials.
    Confirm();
    std::vector<std::string> messages;
    // Gathers the text of every label in the alarm group, so the test does not depend on which of
    // them shows the message.
    for (const UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
        messages.push_back(label->GetText());
    EXPECT_NE(std::ranges::find(messages, L10N::T::_("재료가 선택되지 않았습니다.")), messages.end());
    EXPECT_TRUE(_work.empty());
    EXPECT_TRUE(_screen->IsOpened());
}

TEST_F(CraftScreenOnASite, AGuardedMaterialIsPutInOnlyAfterAnOk) {
    Give("log0");
    // One guarded log out of two is enough to bring up the question.
    Give("log1", SafeLevel::Locked);
    Open("me");
    // The first press fills the place, guarded log included; the second tries to put the materials
    // in and is stopped by the question.
    Confirm();
    Confirm();
    ASSERT_TRUE(UIManager::GetMessageBox()->IsShow());
    EXPECT_TRUE(_work.empty());
    // Closes the question as a cancel, after which neither callback may have run.
    UIManager::GetMessageBox()->Hide(true);
    RunFrames(2);
    EXPECT_TRUE(_work.empty()) << "a cancelled question does nothing";
}

// The strip of places counts what is filled of the whole, tints the place being filled yellow until it is full, and
// once it is full points to the first place that is not, even one before it.
TEST_F(CraftScreenOnASite, TheStripOfPlacesCountsTheWholeAndPointsToThePlaceStillOpen) {
    // Four pieces of wood and one leaf make five in all, the whole that the strip's percentage is
    // taken from.
    _slots = {{.slot_id = "wood", .count = 4, .required_tags = {{"wood", 1}}},
              {.slot_id = "leaf", .count = 1, .required_tags = {{"leaf", 1}}}};
    _blueprint.SetSlots(&_slots, nullptr);
    std::vector<std::shared_ptr<ItemData>> logs;
    // One log short of the four needed, so the wood place can never become full in this test.
    for (const char* id : {"log0", "log1", "log2"}) logs.push_back(Give(id));
    const auto leaf = Give("leaf0", SafeLevel::None, "leaf");
    Open("me");
    const auto strips = _screen->GetNode()->GetAllInChildren<RecipeStepSelectWidget>();
    ASSERT_EQ(strips.size(), 1u) << "one strip shows at a time";
    RecipeStepSelectWidget& strip = *strips.front();
    const auto places = strip.GetNode()->GetAllInChildren<RecipeSlotWidget>();
    ASSERT_EQ(places.size(), 2u);
    const auto rim = [](const RecipeSlotWidget& place) {
        return place.GetNode()->Find("Line")->Get<UISprite>()->GetColor();
    };
    const auto filled = [&strip] { return strip.GetNode()->Find("Progress/Value")->Get<UILabel>()->GetText(); };

    // Taken only after Open, which binds the container to the places.
    SlotInfo& wood = *_container.GetSlotInfo(0);
    SlotInfo& leaves = *_container.GetSlotInfo(1);
    // Both places are emptied by hand so that the count starts from zero, whatever the opening may
    // have selected.
    wood.SetSelectedItems({});
    leaves.SetSelectedItems({});
    _container.SetCurrentSlotIndex(0);
    // The strip takes in changes to the selection and the current place when refreshed, so each
    // change above is followed by this call.
    strip.Refresh();
    EXPECT_EQ(filled(), L10N::T::Format("{0:P0}", 0.0));
    EXPECT_EQ(rim(*places[0]), PresetColor::UIYellow) << "the place being filled, not yet full";
    EXPECT_EQ(strip.GetNextRecipeSlotWidget(), nullptr) << "the place being filled is not full yet";

    for (const auto& log : logs) wood.AddSelectedItem(log);
    leaves.AddSelectedItem(leaf);
    // Moves to the leaf place, which is full with its one leaf, while the wood place before it
    // holds three of four. The pointer therefore has to go back from the second place to the
    // first.
    _container.SetCurrentSlotIndex(1);
    strip.Refresh();
    EXPECT_EQ(filled(), L10N::T::Format("{0:P0}", 0.8)) << "four of five";
    EXPECT_NE(rim(*places[1]), PresetColor::UIYellow) << "full, it takes the colour of a full place";
    EXPECT_NE(rim(*places[1]), rim(*places[0]));
    EXPECT_EQ(strip.GetNextRecipeSlotWidget(), places[0]) << "the open place before the full one";
}

// Each candidate that cannot go into the place is dimmed with its reason; a later reason replaces an earlier one.
TEST_F(CraftScreenOnASite, AMaterialThatCannotGoInIsDimmedWithItsReason) {
    // The first place needs wood of level 2 and the second only level 1. Strong logs fit both, so
    // one can be held by the second place while the first is examined, and the weak log fails only
    // at the first.
    _slots = {{.slot_id = "wood", .count = 2, .required_tags = {{"wood", 2}}},
              {.slot_id = "more", .count = 2, .required_tags = {{"wood", 1}}}};
    _blueprint.SetSlots(&_slots, nullptr);
    // Differs from Give in making the item and its wood tag level 2, enough for the first place.
    const auto strong = [](std::string id, SafeLevel safe) {
        auto item = std::make_shared<ItemData>(Messages::Item{.Id = std::move(id),
                                                              .Prototype = "log",
                                                              .Level = 2,
                                                              .Durability = Gauge::Constant(100, 0, 100),
                                                              .Tags = {{"wood", 2}}});
        item->SafeLevel = safe;
        Bag().push_back(item);
        return item;
    };
    strong("free", SafeLevel::None);
    strong("locked", SafeLevel::Locked);
    // Two reasons apply to this one, locked and taken, and the table below expects the later
    // reason, taken by another place, to win.
    const auto taken = strong("locked_and_taken", SafeLevel::Locked);
    Give("weak");
    Open("me");
    // The item is given to the second place before the first is made current, so that the refresh
    // sees it as used elsewhere.
    _container.GetSlotInfo(1)->SetSelectedItems({taken});
    _container.SetCurrentSlotIndex(0);
    auto& widget = *_screen->GetNode()->Find("Content/Materials")->Get<MaterialSelectWidget>();
    widget.Refresh();

    using Warning = MaterialSelectWidget::WarningType;
    using Mode = ItemIconWidget::IconMode;
    struct Case {
        const char* Id;
        Warning Reason;
        Mode Look;
    };
    // Collects looks by item id from icons that are active and hold an item; the others say
    // nothing about a candidate.
    std::map<std::string, Mode> looks;
    for (ItemIconWidget* icon : _screen->GetNode()->Find("Content/Materials")->GetAllInChildren<ItemIconWidget>())
        if (icon->GetNode()->IsActive() && icon->Item()) looks[icon->Item()->Id] = icon->Mode();
    // A locked item carries a warning but stays enabled, since it can still be put in after a
    // question. An item used by another place is disabled yet keeps its selection mark, and one of
    // too low a level is simply disabled.
    for (const Case& c : {Case{"free", Warning::None, Mode::Enabled}, Case{"locked", Warning::Locked, Mode::Enabled},
                          Case{"locked_and_taken", Warning::SelectedByOtherSlot, Mode::DisabledWithSelectionMark},
                          Case{"weak", Warning::InsufficientTagLevel, Mode::Disabled}}) {
        EXPECT_EQ(widget.WarningOf(c.Id), c.Reason) << c.Id;
        EXPECT_EQ(looks[c.Id], c.Look) << c.Id;
    }
    // The header shows the level that the current place asks for, here 2, so it must follow the
    // first place and not the second, which asks for 1.
    const auto level = _screen->GetNode()->Find("Content/Materials/Upper/Row2/Level")->Get<UILabel>();
    EXPECT_TRUE(level->GetNode()->IsActive());
    EXPECT_EQ(level->GetText(), L10N::T::_("{0:lv:} 이상", 2));
    EXPECT_FALSE(_screen->GetNode()->Find("Content/Materials/Upper/Row1/MaterialCaption")->IsActive())
        << "tags without materials";
}

} // namespace
} // namespace Tarvish
