// A warehouse against the online world: its ring opens the bag beside it with a tab a section, the information
// panel lists the sections, a log taken out of one section is asked where to and goes to the other, and the section
// editor moves one down and sends the new order when it closes. A section renamed or a log moved while the server
// keeps silent is given up with a notice, and the editor's and the bag's buttons stay live for the next try, which the
// server answers.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/warehouse/WarehouseTabConfig.h"
#include "ui/screens/warehouse/WarehouseTabConfigItem.h"
#include "ui/screens/warehouse/WarehouseTabSelector.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

WarehouseTabConfig* Editor() {
    PopupGroup* popups = UIManager::Popup();
    auto* editor = popups ? popups->FindTooltip<WarehouseTabConfig>() : nullptr;
    return editor && editor->IsVisible() ? editor : nullptr;
}

WarehouseTabSelector* Picker() {
    PopupGroup* popups = UIManager::Popup();
    auto* picker = popups ? popups->FindTooltip<WarehouseTabSelector>() : nullptr;
    return picker && picker->IsVisible() ? picker : nullptr;
}

void RenameFood(Player& player) {
    player.Click("WarehouseTabConfig/Content/List/View/Row_1/Name");
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    for (int letter = 0; letter < 4; ++letter) player.Press(KeyCode::Backspace);
    player.Type("Pantry");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntilGone("TextInputPopup/Input");
}

/// The warehouse of the fixture, pushed beside the player and opened from its ring beside the bag.
void OpenTheShed(Player& player, Online::OnlineWorld& world) {
    const Artifact& shed = StructureRing::PushBeside(player, world, "warehouse-1", 6035, "warehouse", {2, 1});
    StructureRing::Choose(player, shed, Interaction::UseWarehouse);
}

/// Chooses the tools' first log and moves it to the food by the bag's button, which asks where to.
void MoveFirstLogToFood(Player& player) {
    const ItemList& grid = *UIManager::Inventory()->Container()->GetItemList();
    if (!grid.IsSelected("log-w1")) player.ClickAt(Player::CenterOf(*grid.FindIcon("log-w1")->GetNode()));
    player.WaitUntil("the log chosen", [&] { return grid.IsSelected("log-w1"); });
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitUntil("the choice of where to", [] { return Picker() != nullptr; });
    player.Click("WarehouseTabSelector/Content/List/View/Row_0");
    player.WaitUntilGone("WarehouseTabSelector/Content/Bag");
}

} // namespace

JOURNEY(online_warehouse) {
    Online::OnlineWorld world(Online::Fixture::Named("warehouse"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a warehouse of two sections beside the player");
    const Artifact& shed = StructureRing::PushBeside(player, world, "warehouse-1", 6035, "warehouse", {2, 1});

    player.Step("its sections in the information and its ring");
    if (!player.IsMobile()) {
        player.Point(StructureRing::OnScreen(*shed.GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(StructureRing::OnScreen(*shed.GetNode()));
    player.WaitUntil("the ring to offer the warehouse",
                     [] { return StructureRing::Entry(Interaction::UseWarehouse) != nullptr; });
    player.WaitUntil("the panel to list both sections", [] {
        const auto* panel = UIManager::FindScript<ArtifactInfoGroup>();
        if (!panel || !panel->IsOpened()) return false;
        for (const auto& [key, value] : panel->MainWidget().ShownRows())
            if (key.find("Tools") != std::string::npos && key.find("Food") != std::string::npos) return true;
        return false;
    });
    player.Wait(0.5);
    player.Look("warehouse_info");
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*StructureRing::Entry(Interaction::UseWarehouse)->GetNode()));
    else
        player.Press(KeyCode::F1);

    player.Step("moving the first section down in the editor");
    player.WaitFor("InventoryGroup/Content/Bag/Tabs/Config");
    player.Wait(0.4);
    player.Look("warehouse_bag");
    // With room for more sections, the button that adds one stands just after the last tab.
    player.Expect(player.Find("InventoryGroup/Content/Bag/Tabs/Add") != nullptr &&
                      player.Find("InventoryGroup/Content/Bag/Tabs/Add")->IsActive(),
                  "the button that adds a section");
    const Node* row = player.Find("InventoryGroup/Content/Bag/Tabs");
    const float lastTabRight =
        Ref(player.Find("InventoryGroup/Content/Bag/Tabs/View/Tab_2")->Get<UIRect>())->BoxIn(row).Max.x;
    const float addLeft = Ref(player.Find("InventoryGroup/Content/Bag/Tabs/Add")->Get<UIRect>())->BoxIn(row).Min.x;
    const float viewRight = Ref(player.Find("InventoryGroup/Content/Bag/Tabs/View")->Get<UIRect>())->BoxIn(row).Max.x;
    if (lastTabRight <= viewRight)
        player.Expect(addLeft > lastTabRight && addLeft - lastTabRight < 12,
                      Concat("the add button just after the last tab, not ", addLeft - lastTabRight, " from it"));
    else // Tabs wider than a phone held upright scroll under the view's edge, and the button stands beside it.
        player.Expect(addLeft >= viewRight,
                      Concat("the add button clear of the tabs, not ", viewRight - addLeft, " over their edge"));
    // Each section's tab tells what it holds against the size of a section, on the PC as on the phone.
    player.WaitUntil("the first section's size on its tab", [&] {
        return player.Read("InventoryGroup/Content/Bag/Tabs/View/Tab_1/Pair/Value").find("3 / 100") !=
               std::string::npos;
    });
    player.Expect(player.Read("InventoryGroup/Content/Bag/Tabs/View/Tab_2/Pair/Value").find("0 / 100") !=
                      std::string::npos,
                  Concat("the second section's size, not ",
                         player.Read("InventoryGroup/Content/Bag/Tabs/View/Tab_2/Pair/Value")));
    player.Click("InventoryGroup/Content/Bag/Tabs/View/Tab_1");
    player.WaitUntil("the tools' three logs in the section's grid", [] {
        const ItemList& grid = *UIManager::Inventory()->Container()->GetItemList();
        return grid.FindIcon("log-w1") && grid.FindIcon("log-w2") && grid.FindIcon("log-w3");
    });

    player.Step("moving a log to the other section");
    const ItemList& grid = *UIManager::Inventory()->Container()->GetItemList();
    player.ClickAt(Player::CenterOf(*grid.FindIcon("log-w1")->GetNode()));
    player.WaitUntil("the log chosen", [&] { return grid.IsSelected("log-w1"); });
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    // Out of a warehouse of several sections the player is asked where to: the bag, or a section it is not in.
    player.WaitUntil("the choice of where to", [] { return Picker() != nullptr; });
    player.Expect(Picker()->Tabs() == std::vector<std::string>{"Food"}, "only the other section offered");
    player.Expect(player.Find("WarehouseTabSelector/Content/Bag") != nullptr, "the bag offered too");
    // Back puts the choice away and leaves the bag open under it, to choose again.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the choice put away", [] { return Picker() == nullptr; });
    player.Wait(0.4);
    player.Expect(UIManager::Inventory()->IsOpened(), "the bag still open under the choice that Back put away");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitUntil("the choice of where to again", [] { return Picker() != nullptr; });
    player.Wait(0.4);
    player.Look("warehouse_move_to");
    player.Click("WarehouseTabSelector/Content/List/View/Row_0");
    player.WaitUntil("the log moved to the food", [&] { return world.TimesGranted("MoveItemsInWarehouse") == 1; });
    player.WaitUntilGone("WarehouseTabSelector/Content/Bag");

    player.Click("InventoryGroup/Content/Bag/Tabs/Config");
    player.WaitUntil("the section editor with both", [] { return Editor() && Editor()->RowCount() == 2; });
    player.Click("WarehouseTabConfig/Content/List/View/Row_0/Down");
    player.Expect(Editor()->Row(0)->Text == "Food" && Editor()->Row(1)->Text == "Tools", "Food to come first");
    player.Wait(0.4);
    player.Look("warehouse_sections");
    // Back puts away what is in front: the editor, which sends the order as it closes, and not the bag under it.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the new order sent", [&] { return world.TimesGranted("SetSectionOrder") == 1; });
    player.WaitUntil("the editor closed", [] { return Editor() == nullptr; });
    player.Wait(0.4);
    player.Expect(UIManager::Inventory()->IsOpened(), "the bag still open under the editor that Back closed");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_warehouse_sections) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_warehouse_sections"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("renaming a section while the server keeps silent");
    OpenTheShed(player, world);
    player.WaitFor("InventoryGroup/Content/Bag/Tabs/Config");
    player.Click("InventoryGroup/Content/Bag/Tabs/Config");
    player.WaitUntil("the section editor with both", [] { return Editor() && Editor()->RowCount() == 2; });
    RenameFood(player);
    ExpectGivenUp(player, world, "RenameWarehouseSection", 1, "warehouse_rename_unanswered");
    player.Expect(Editor() && Editor()->Row(1)->Text == "Food", "the section keeps its name");
    AwaitNoticeGone(player);

    player.Step("renaming it again, which the server answers");
    RenameFood(player);
    player.WaitUntil("the section renamed", [] { return Editor() && Editor()->Row(1)->Text == "Pantry"; });
    player.Expect(world.TimesHeard("RenameWarehouseSection") == 2, "a second ask");
    player.Wait(0.4);
    player.Look("warehouse_rename_answered");
    player.Click("WarehouseTabConfig/Close");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_item_moves) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_item_moves"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("moving a log to the other section while the server keeps silent");
    OpenTheShed(player, world);
    player.WaitFor("InventoryGroup/Content/Bag/Tabs/View/Tab_1");
    player.Click("InventoryGroup/Content/Bag/Tabs/View/Tab_1");
    const ItemList& grid = *UIManager::Inventory()->Container()->GetItemList();
    player.WaitUntil("the tools' logs in the section's grid", [&] { return grid.FindIcon("log-w1") != nullptr; });
    MoveFirstLogToFood(player);
    ExpectGivenUp(player, world, "MoveItemsInWarehouse", 1, "warehouse_move_unanswered");
    player.Expect(grid.FindIcon("log-w1") != nullptr, "the log still among the tools");
    AwaitNoticeGone(player);

    player.Step("moving it again, which the server answers");
    MoveFirstLogToFood(player);
    player.WaitUntil("the log gone from the tools", [&] { return grid.FindIcon("log-w1") == nullptr; });
    player.Expect(world.TimesHeard("MoveItemsInWarehouse") == 2, "a second ask");
    ExpectNothingGivenUp(player, "for the answered move");
    player.Wait(0.4);
    player.Look("warehouse_move_answered");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
