// Choosing items in the bag: the panel beside the grid names the reeds' performance, maintenance and the recipes
// that use them, a drag up the list folds the header, a row opens the recipe selector on one, and a garment shows
// its defence.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/screens/inventory/info/ItemContextPages.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Reed = "reed";
constexpr std::string_view Garment = "clothes_engineer";
constexpr std::string_view Panel = "InventoryGroup/Content/Info/Details";

// Null when no item in the bag has the prototype. The pointer is borrowed from the inventory,
// which keeps ownership, so it is looked up afresh rather than stored.
const ItemData* FindItem(std::string_view prototype) {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (item->PrototypeId == prototype) return item.get();
    return nullptr;
}

// Asking for an item already in the bag sends nothing, so a second run on the same save adds no
// duplicate. The cheat is a message, and the item turns up some time after it is sent, hence the
// wait.
void Give(Player& player, std::string_view prototype) {
    if (FindItem(prototype)) return;
    Connections::Frontend().Send(Messages::Cheat{Concat("it ", prototype, " 1")});
    player.WaitUntil(Concat(prototype, " in the bag"), [=] { return FindItem(prototype) != nullptr; });
}

void OpenBag(Player& player) {
    player.Step("opening the bag");
    Road::ChooseFromMenu(player, "Inventory");
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.4);
}

// Needs the bag open and the item already in it, as OpenBag and Give leave things: the item found
// here is used without a null check.
void Choose(Player& player, std::string_view prototype) {
    player.Step(Concat("choosing the ", prototype));
    const auto* list = player.WaitFor("InventoryGroup/Content/Bag/Grid").Get<ItemList>();
    player.Expect(list, "the bag's grid");
    const ItemData* item = FindItem(prototype);
    player.WaitUntil("its icon in the grid", [&] { return list->FindIcon(item->Id) != nullptr; });
    player.ClickAt(Player::CenterOf(*list->FindIcon(item->Id)->GetNode()));
    player.WaitFor(Panel);
    // The panel being there does not tell which item it describes, so its text must also hold the
    // item's name.
    player.WaitUntil("the panel on it", [&] { return player.Read(Panel).find(item->Name) != std::string::npos; });
}

// Takes the Korean source text and searches for its translation, so the check follows the language
// that the game runs in.
bool Shows(const Player& player, std::string_view sourceText) {
    return player.Read(Panel).find(L10N::T::_(sourceText)) != std::string::npos;
}

} // namespace

JOURNEY(item_info) {
    Road::ReachIsland(player);
    Give(player, Reed);
    Give(player, Garment);

    OpenBag(player);
    Choose(player, Reed);
    player.Expect(Shows(player, "유지보수 정보"), "the maintenance page");
    player.Expect(Shows(player, "건설 가능한 건축물"), "the unlocked blueprints that use reeds");
    player.Expect(!Shows(player, "제작 가능한 아이템"), "no recipe, as the island has unlocked none");
    player.Look("reed");

    player.Step("following a row to a blueprint");
    Node& details = player.WaitFor(Panel);
    // The blueprints come last; the island has unlocked them, as it has every structure.
    const auto rows = details.GetAllInChildren<ItemContextCraftInfoValue>();
    // This has to come before rows.back(), which is undefined on an empty list.
    player.Expect(!rows.empty(), "a row of a blueprint");
    const Ref<ItemContextCraftInfoValue> row = rows.back();
    player.Expect(row->Kind() == RecipeSystem::RecipeType::Building, "the last row names a blueprint");
    const auto& panel = *details.Get<ItemInfoWidget>();
    // Taken once, before any folding, so each drag starts from the same point on the screen.
    const Vector2 list = Player::CenterOf(*details.Find("Detail"));
    // Dragging the list up folds the header down to its title first, and then scrolls the list to the row.
    for (int drag = 0; drag < 6 && EventCamera::Raycast(Player::CenterOf(*row->GetNode())) != row->GetNode(); ++drag) {
        // Screen y grows upwards, so adding 120 drags the list up. Six drags at most, 720 in all,
        // and none once a raycast at the row's centre hits the row itself.
        player.Drag(list, list + Vector2(0, 120), 0.2);
        player.Wait(0.4);
    }
    // Folding is animated towards 1, so the ratio is compared with a little slack.
    player.Expect(panel.DetailExpandRatio() > 0.99f, "the header folded to its title row");
    player.Look("reed_folded");
    // The centre is worked out again because the drags have moved the row.
    player.ClickAt(Player::CenterOf(*row->GetNode()));
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    player.Wait(0.4);
    player.Look("recipe_from_link");
    player.Click("RecipeSelectorGroup/Title/Close");
    // The selector must be gone before the menu is used to open the bag again.
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");

    OpenBag(player);
    Choose(player, Garment);
    player.Expect(Shows(player, "정보"), "the garment's performance page");
    player.Expect(Shows(player, "방어력"), "the garment's defence");
    player.Expect(Shows(player, "착용 가능 레벨"), "the level it is worn from");
    player.Look("garment");
}

} // namespace Tarvish::Testing
