#include "actors/structures/Artifact.h"
#include "app/platform/Platform.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportTarget.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/messages/items/Items.h"
#include "offline/world/Cheats.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/inventory/info/ItemDetailView.h"
#include "ui/screens/inventory/info/ItemInfoView.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Tarvish {
namespace {

using namespace Testing;

/// The height of a rectangle on the screen.
float ScreenHeight(const UIRect& rect) {
    const auto corners = rect.WorldCorners();
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vector3& corner) { return corner.y; });
    return high.y - low.y;
}

/// A stone axe with a reform slot, worn, which cannot be traded: every row of the card's header shows.
std::shared_ptr<ItemData> Axe() {
    Messages::Item record{.Id = "axe",
                          .Prototype = "axe_stone",
                          .Level = 8,
                          .Size = 2,
                          .Durability = Gauge::Constant(100, 0, 88),
                          .Tags = {{"weapon", 3}}};
    record.Tradable = false;
    record.ReformSlots = std::vector<Messages::ReformSlot>{
        {.Index = 0, .RecipeId = "reform_balance", .Tags = {{"sturdy", 2}, {"heavy", 3}}}};
    auto item = std::make_shared<ItemData>();
    item->Set(record);
    return item;
}

/// The crafting screen on an upright phone.
class CraftScreenUpright : public testing::Test {
protected:
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Screen::SetResolution(720, 1280);
        Yaml::Util::Loader::Load();
        StartScreens({"crafting/", "messagebox/", "inventory/item_icon", "alarms/"});
        _screen = UIManager::FindScript<CraftGroupBase>();
        ASSERT_NE(_screen, nullptr);
        RecipeSystem::Instance();
        _bench = Node::Create("Bench")->Add<Artifact>();
        _bench->EntityId = "bench";
    }

    /// Carries the axe's tech support out at the bench, the axe already in its place as a quick fill puts it.
    void OpenTechSupport() {
        auto axe = Axe();
        InventorySystem::Instance()->PlayerInventory().Items = {axe};
        auto* recipe = TechSupportSystem::GetReformRecipe(axe->ReformSlots().front());
        ASSERT_NE(recipe, nullptr);
        ASSERT_TRUE(_screen->Open(*recipe, _bench, true, Crafting::TechSupportTarget{axe, 0}));
        RunFrames(30);
    }

    CraftGroupBase* _screen = nullptr;
    Artifact* _bench = nullptr;
};

// Upright the card under the materials' grid keeps its tight header rows: the tool's name, icon, wear and trade rows
// leave its list of details room for a heading and its first line, not a sliver under the header.
TEST_F(CraftScreenUpright, TheToolsCardOnTheTechSupportScreenLeavesItsDetailsRoom) {
    OpenTechSupport();
    ASSERT_EQ(_screen->CurrentMode(), CraftGroupBase::Mode::TechSupport);
    Node* card = _screen->GetNode()->Find("Content/Materials/Card/Details");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsActive()) << "the card shows the tool in its place";
    auto* panel = card->Get<ItemInfoWidget>();
    ASSERT_NE(panel, nullptr);
    Node* titleRow = panel->InfoView().GetNode()->FindDescendant("Title");
    ASSERT_NE(titleRow, nullptr);
    const UIRect& details = *panel->DetailView().GetNode()->Get<UIRect>();
    const UIRect& title = *titleRow->Get<UIRect>();
    EXPECT_TRUE(panel->InfoView().GetNode()->FindDescendant("Durability")->IsActive()) << "the axe's wear shows";
    EXPECT_GE(ScreenHeight(details), 2 * ScreenHeight(title))
        << "the details get " << ScreenHeight(details) << " under a title row of " << ScreenHeight(title);
    // The card's own row heights, not the wide panel's of the bag.
    EXPECT_LT(title.GetHeight(), 40);
}

// Tables read again in another language, as a change of language has them read, make every recipe anew. The crafting
// screen left open on the old rope recipe takes the new one, with the reed chosen for it, so turning the phone, which
// lays its places out again, reads the rope's places rather than freed ones.
TEST_F(CraftScreenUpright, TablesReadAgainInAnotherLanguageGiveTheOpenScreenTheNewRecipe) {
    auto reed = std::make_shared<ItemData>(*Offline::Cheats::MakeItem("reed", 1));
    reed->Id = "reed-1";
    InventorySystem::Instance()->PlayerInventory().Items = {reed};
    ASSERT_TRUE(_screen->Open(*RecipeSystem::GetRecipe("rope"), nullptr, false));
    RunFrames(30);
    auto& container = CraftSystem::Instance()->SlotContainer();
    const int places = container.SlotCount();
    ASSERT_GT(places, 0);
    const int count = container.GetSlotInfo(0)->Count();
    container.GetSlotInfo(0)->SetSelectedItems({reed});
    ASSERT_EQ(container.GetSlotInfo(0)->SelectedItems().size(), 1u);

    LocalizeSystem::SetLocale(LocalizeSystem::Locale() == "en_US" ? "ko_KR" : "en_US");
    Yaml::Util::Loader::Load();
    RunFrames(2);
    const Crafting::Recipe* rope = RecipeSystem::GetRecipe("rope");
    EXPECT_EQ(container.Recipe, rope) << "the screen kept the recipe of the tables read before";
    Screen::SetResolution(1280, 720);
    RunFrames(10);
    Screen::SetResolution(720, 1280);
    RunFrames(10);
    ASSERT_EQ(container.SlotCount(), places);
    EXPECT_EQ(container.GetSlotInfo(0)->Count(), count);
    EXPECT_EQ(container.GetSlotInfo(0)->SelectedItems(), SlotInfo::ItemList{reed}) << "the reed chosen stays chosen";
    EXPECT_EQ(&container.GetSlotInfoExceptTool(0)->Slot(), static_cast<const ItemSlot*>(&rope->Slots.front()));
    LocalizeSystem::Unload();
}

} // namespace
} // namespace Tarvish
