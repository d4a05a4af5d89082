/*
 * Opens the bag if it is shut, waits until the item's icon exists and clicks it; using an item
 * does the same first and then presses the button of the panel that follows.
 */
#include "journeys/Bag.h"

#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "support/client/journey/Player.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"

namespace Tarvish::Testing::Bag {

void Choose(Player& player, const std::string& itemId) {
    constexpr std::string_view Grid = "InventoryGroup/Content/Bag/Grid";
    // The key also closes an open bag, so it is pressed only when the grid is not found.
    if (!player.Find(Grid)) player.Press(KeyCode::I);
    const auto* grid = player.WaitFor(Grid).Get<ItemList>();
    player.WaitUntil(Concat(itemId, " in the bag"), [&] { return grid->FindIcon(itemId) != nullptr; });
    // The grid settles as it opens.
    player.Wait(0.4);
    player.ClickAt(Player::CenterOf(*grid->FindIcon(itemId)->GetNode()));
    player.WaitUntil(Concat(itemId, " chosen"), [&] { return grid->IsSelected(itemId); });
}

void Use(Player& player, const std::string& itemId) {
    Choose(player, itemId);
    player.WaitFor("InventoryGroup/Content/Info/Buttons/Use");
    player.Wait(0.6);
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
}

} // namespace Tarvish::Testing::Bag
