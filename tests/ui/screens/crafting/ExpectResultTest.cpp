/*
 * Drives the crafting screen's result panel through the real screen and reads its labels and
 * visible parts back by node path. The shared fixture loads the tables, starts the screens and
 * prepares a recipe whose unit makes two planks; a test then opens that recipe or a building site.
 * Opening is followed by some frames before the panel is read, while an estimate handed to the
 * panel is expected to show at once. The tests cover the count and its limits, the name, the level
 * and the chance of success.
 */
#include "ui/screens/crafting/ExpectResultWidget.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/structures/Building.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The crafting screen's result panel, over a recipe of logs or a building site that the test sets up.
class ExpectResult : public testing::Test, public Owner {
protected:
    // The panel is looked up before anything is opened, so the search takes in inactive nodes. A
    // failed assertion here makes GoogleTest skip the test's body, so the tests use both pointers
    // unchecked.
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"crafting/", "messagebox/", "inventory/item_icon"});
        _screen = UIManager::FindScript<CraftGroupBase>();
        ASSERT_NE(_screen, nullptr);
        _panel = _screen->GetNode()->GetInChildren<ExpectResultWidget>(Inactive::Include);
        ASSERT_NE(_panel, nullptr);
        _recipe.Id = "twin_planks";
        _recipe.Name = "Twin planks";
        _recipe.PrototypeId = "plank";
        // Two planks a unit keep the unit count and the item count apart: three units must read as
        // six.
        _recipe.Count = 2;
        Crafting::RecipeSlot logs;
        logs.Id = "wood";
        logs.Count = 1;
        // This is the tag that GiveLogs puts on its logs, so each of them can fill the slot.
        logs.AllowedTags = OrTagFilter("wood", 1);
        _recipe.Slots = {logs};
        GameManager::PlayerId = "me";
    }

    // Numbering starts at log-0 on each call, so a second call in one test would repeat ids.
    void GiveLogs(int count) {
        for (int index = 0; index < count; ++index)
            Bag().push_back(std::make_shared<ItemData>(Messages::Item{
                .Id = "log-" + std::to_string(index), .Prototype = "log", .Level = 1, .Tags = {{"wood", 1}}}));
    }

    static SlotContainer::ItemList& Bag() { return InventorySystem::Instance()->PlayerInventory().Items; }

    // The path must lead to a node that carries a label, as neither lookup is checked.
    std::string Text(std::string_view path) const { return _panel->GetNode()->Find(path)->Get<UILabel>()->GetText(); }
    bool Shown(std::string_view path) const { return _panel->GetNode()->Find(path)->IsActiveSelf(); }

    /// A building site of a hut, or the walls of a standing house being remodelled.
    void OpenSite(bool remodeling) {
        _site = Node::Create("Site")->Add<Artifact>();
        _site->EntityId = "site-1";
        _site->BlueprintId = "hut";
        // The remodelling test expects this level in the panel's name row.
        _site->ArtifactState.Level = 7;
        _blueprintSlots.push_back({.slot_id = "wood", .count = 1, .required_tags = {{"wood", 1}}});
        // The slots and the blueprint are passed by pointer, so they are members of the fixture
        // and outlive this call.
        _blueprint.SetSlots(&_blueprintSlots, nullptr);
        // This is all that sets a remodelling apart from a new building here, and it is in place
        // before the container takes the blueprint.
        if (remodeling) _blueprint.RemodelingParentId = "hut";
        _build.Set(_site, &_blueprint, &Bag());
        // The fixture derives from Owner so that it can own these three callbacks, which do
        // nothing.
        _screen->Open(_build, {this, [] {}}, {this, [] {}}, {this, [] {}});
        RunFrames(30);
    }

    // Declared first, the display is constructed before the other members and destroyed after
    // them.
    Display _display;
    CraftGroupBase* _screen = nullptr;
    ExpectResultWidget* _panel = nullptr;
    // A member rather than a local, since a test changes its count while the screen is open on it.
    Crafting::RecipeCraft _recipe;
    std::vector<Yaml::BlueprintSlot> _blueprintSlots;
    Building::Blueprint _blueprint{"hut", Yaml::Blueprint{}};
    Artifact* _site = nullptr;
    BuildSlotContainer _build;
};

TEST_F(ExpectResult, ACraftCountsItsUnitsOnTheStepperAndInTheName) {
    GiveLogs(4);
    ASSERT_TRUE(_screen->Open(_recipe, nullptr, false));
    RunFrames(30);
    auto& container = CraftSystem::Instance()->SlotContainer();
    const IntSelector& stepper = _panel->QuantitySelector();
    // Four logs make four units, of two planks each.
    EXPECT_TRUE(Shown("Quantity"));
    EXPECT_FALSE(Shown("Remodeling"));
    EXPECT_EQ(stepper.Value(), 1);
    EXPECT_EQ(stepper.Min(), 1);
    EXPECT_EQ(stepper.Max(), 4);
    // No estimate has come yet, but the name already counts one unit of two planks.
    EXPECT_THAT(Text("Head/Name"), HasSubstr(L10N::T::_("{0}개", 2)));

    // The stepper sets the container's count, and the name counts what three units make.
    const_cast<IntSelector&>(stepper).SetValue(3);
    RunFrames(2);
    EXPECT_EQ(container.Quantity(), 3);
    // Three units of two planks make 6, written after a slash in smaller, fainter type.
    EXPECT_THAT(Text("Head/Name"), HasSubstr(Concat("[size=24][FFFFFF7F]/ ", L10N::T::_("{0}개", 6))));
    // Until an estimate arrives the chance is a dash.
    EXPECT_THAT(Text("Rate/Value"), HasSubstr("-"));

    // One unit of one makes the plain form.
    _recipe.Count = 1;
    // One unit of one plank makes a single item, so the small count after the slash has to go.
    const_cast<IntSelector&>(stepper).SetValue(1);
    RunFrames(2);
    EXPECT_THAT(Text("Head/Name"), Not(HasSubstr("[size=24]")));

    // An estimate names its chance.
    _panel->SetCraftEstimation(Messages::CraftEstimationInfo{
        .CraftLevel = 1,
        .CraftEstimation = Messages::CraftEstimation{.PrototypeId = "plank", .Level = 5, .SuccessRate = 0.92f}});
    // The rate is a fraction, so 0.92 reads as 92%.
    EXPECT_THAT(Text("Rate/Value"), HasSubstr("92%"));
    EXPECT_THAT(Text("Head/Name"), HasSubstr(L10N::T::_("{0:lv:}", 5)));
}

// An empty bag makes no unit, yet the maximum stays 1. Forty logs would make forty units, and
// there the container's own limit holds.
TEST_F(ExpectResult, TheStepperReachesAtLeastOneAndAtMostFifteen) {
    ASSERT_TRUE(_screen->Open(_recipe, nullptr, false));
    RunFrames(2);
    EXPECT_EQ(_panel->QuantitySelector().Max(), 1);
    GiveLogs(40);
    // The recipe is opened again so that the maximum is worked out from the filled bag.
    ASSERT_TRUE(_screen->Open(_recipe, nullptr, false));
    RunFrames(2);
    EXPECT_EQ(_panel->QuantitySelector().Max(), CraftSlotContainer::MaxQuantity);
}

TEST_F(ExpectResult, ABuildingReadsACertainSuccessWhateverItsEstimate) {
    GiveLogs(1);
    OpenSite(false);
    EXPECT_FALSE(Shown("Quantity"));
    EXPECT_FALSE(Shown("Remodeling"));
    EXPECT_EQ(Text("Caption"), L10N::T::_("예상 결과"));
    // Checked before and after the estimate, since a building's chance does not wait for one.
    EXPECT_THAT(Text("Rate/Value"), HasSubstr("100%"));
    _panel->SetBuildEstimation(Messages::BuildEstimation{.Level = 3, .Durability = 420});
    EXPECT_THAT(Text("Rate/Value"), HasSubstr("100%"));
    // The estimated durability must not turn up in the row of the chance.
    EXPECT_THAT(Text("Rate/Value"), Not(HasSubstr("420")));
    EXPECT_THAT(Text("Head/Name"), HasSubstr(L10N::T::_("{0:lv:}", 3)));
}

TEST_F(ExpectResult, ARemodellingShowsItsNoteTheStructuresLevelAndACertainSuccess) {
    GiveLogs(1);
    OpenSite(true);
    EXPECT_FALSE(Shown("Quantity"));
    EXPECT_TRUE(Shown("Remodeling"));
    EXPECT_EQ(Text("Caption"), L10N::T::_("개조 결과"));
    _panel->SetRemodelingEstimation(_site, Messages::ArtifactPreview{.Size = {2, 3}});
    EXPECT_THAT(Text("Rate/Value"), HasSubstr("100%"));
    EXPECT_THAT(Text("Rate/Value"), Not(HasSubstr("2 x 3")));
    // The preview is given only a size, so the 7 comes from the structure's own state.
    EXPECT_THAT(Text("Head/Name"), HasSubstr(L10N::T::_("{0:lv:}", "7")));
}

} // namespace
} // namespace Tarvish::Testing
