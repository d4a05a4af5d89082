// Putting on a hat from the character screen's equipment page, seeing it worn, and finding it so after a return; and
// the same page against the online test world, which tells the presets as the character enters.
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/equipment/EquipSlot.h"
#include "ui/screens/equipment/EquipWidgetBase.h"

#include <set>

namespace Tarvish::Testing {
namespace {

// Both the bag lookup and the cheat that asks for the item use this id, so the item requested is
// the one later searched for.
constexpr std::string_view Hat = "hat_straw";

// Matches on the prototype, so the caller need not know the id the item was given. The pointer is
// borrowed from the inventory's list; the journey calls this afresh in each condition instead of
// keeping the result, which also covers the return to the title. Null means that no straw hat is
// in the bag.
const ItemData* FindHat() {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (item->PrototypeId == Hat) return item.get();
    return nullptr;
}

// Needs the item's own worn flag and the head slot's widget to agree on the same item id, so a
// flag set before the page has caught up does not count. A missing hat, slot or widget gives
// false, which lets a wait poll it at any moment.
bool HatWornInItsSlot(const EquipWidgetBase& page) {
    const ItemData* hat = FindHat();
    const Node* slot = page.GetSlotTransform(EquipSystem::Slot::Head);
    const auto* widget = slot ? slot->Get<EquipSlotBase>() : nullptr;
    return hat && hat->IsEquipments && widget && widget->Item && widget->Item->Id == hat->Id;
}

// Looks at what the character displays rather than at the inventory. The display name is spelled
// differently from the prototype id: it is searched for "strawhat", while the bag knows
// "hat_straw". No local player or nothing on the head gives false.
bool HatOnTheHead() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->Display.Head && player->Display.Head->find("strawhat") != std::string::npos;
}

/// Online the menu's character entry is another one of the same caption, in a category of its own on the phone.
EquipWidgetBase& OpenEquipment(Player& player, std::string_view entry = "CharacterOnMenu") {
    player.Step("opening the character screen");
    if (entry == "Character" && player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, entry);
    player.WaitFor("CharacterInfoGroup/Content/Equip/Left/Pane/Slots/Grid/Head");
    player.Wait(0.4);
    // The reference points into the screen that is open now. After closing and reopening, call
    // this again for a new one, as the equipment journey does with `again`.
    return *Ref(UIManager::FindScript<CharacterInfoGroup>())->Equip();
}

void CloseEquipment(Player& player) {
    player.Click("CharacterInfoGroup/Title/Close");
    player.WaitUntilGone("CharacterInfoGroup/Content/Equip");
}

/// The stone axe that the online world's bag holds, which only its answer to the equip puts in the hand.
const std::string Axe = "axe-stone-1";

// Compares the exact item id, unlike the hat's lookup by prototype, so another stone axe in the
// slot would not pass.
bool AxeInTheHand(const EquipWidgetBase& page) {
    const Node* slot = page.GetSlotTransform(EquipSystem::Slot::Main);
    const auto* widget = slot ? slot->Get<EquipSlotBase>() : nullptr;
    return widget && widget->Item && widget->Item->Id == Axe;
}

} // namespace

JOURNEY(equipment) {
    Road::ReachIsland(player);
    // Asks for a hat only when the bag has none.
    if (!FindHat()) {
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", Hat, " 1")});
        player.WaitUntil("a straw hat in the bag", [] { return FindHat() != nullptr; });
    }
    // Without this check the later wait for the hat on the head could pass with nothing having
    // been put on.
    player.Expect(!HatOnTheHead(), "the hat not worn before it is put on");

    EquipWidgetBase& page = OpenEquipment(player);
    player.Look("equipment");
    // On the PC no slot is chosen on opening, and the column of the bag's items says what will fill it.
    constexpr std::string_view ChooseSlotHint = "CharacterInfoGroup/Content/Equip/Items/Hint";
    if (!player.IsMobile()) player.Expect(player.Find(ChooseSlotHint) != nullptr, "the item column asking for a slot");

    player.Step("choosing the head slot and the hat");
    player.Click("CharacterInfoGroup/Content/Equip/Left/Pane/Slots/Grid/Head");
    if (!player.IsMobile()) player.WaitUntilGone(ChooseSlotHint);
    player.WaitUntil("the hat listed for the head", [&] { return page.List()->FindIcon(FindHat()->Id) != nullptr; });
    // Holds only while the straw hat is the single head item in the bag: a second one would make
    // the count 2 and fail here.
    player.Expect(page.List()->Count() == 1, "only what goes on the head listed");
    player.Wait(0.3);
    // The wait above must come first, since the icon found is dereferenced here. The point is
    // taken once and used again for the phone's second tap.
    const Vector2 icon = Player::CenterOf(*page.List()->FindIcon(FindHat()->Id)->GetNode());
    player.ClickAt(icon);
    player.Wait(0.3);
    player.Look("hat_chosen");

    player.Step("putting it on");
    if (player.IsMobile()) {
        // A second tap on the chosen item wears it.
        player.ClickAt(icon);
    } else {
        player.WaitFor("CharacterInfoGroup/Content/Equip/Info/Details");
        player.Click("CharacterInfoGroup/Content/Equip/Info/Equip");
    }
    player.WaitUntil("the hat worn and in its slot", [&] { return HatWornInItsSlot(page); });
    player.WaitUntil("the hat on the character's head", HatOnTheHead);
    player.Look("hat_worn");
    CloseEquipment(player);
    // Polled because the clip may not have started when the screen closes; no clip yet simply
    // means another try.
    player.WaitUntil("the character dusting off what it put on", [] {
        const auto* clip = PlayerBehavior::LocalPlayer()->LastPlayerClipInfo();
        return clip && clip->Clip == "Avatar_Dress";
    });

    player.Step("finding it worn after a return to the title");
    Road::ReturnToTitle(player);
    Road::PressStart(player);
    Road::StepAshore(player);
    // The same check as before the return, now on a character that has entered the island anew, so
    // it shows that the worn hat was kept.
    player.WaitUntil("the hat still on the head", HatOnTheHead);
    EquipWidgetBase& again = OpenEquipment(player);
    player.Click("CharacterInfoGroup/Content/Equip/Left/Pane/Slots/Grid/Head");
    player.WaitUntil("the hat still in its slot", [&] { return HatWornInItsSlot(again); });
    player.Expect(!FindHat()->IsNew, "no new mark on the hat after the return");

    player.Step("taking it off");
    if (player.IsMobile()) {
        player.Click("CharacterInfoGroup/Content/Equip/Items/Equip");
    } else {
        // On the PC a right click on the worn hat offers to take it off.
        player.WaitFor("CharacterInfoGroup/Content/Equip/Info/Details");
        // The click goes to the icon in the item list, not to the slot, so the head slot chosen
        // above must still be selected for the hat to be listed.
        player.ClickAt(Player::CenterOf(*again.List()->FindIcon(FindHat()->Id)->GetNode()), KeyCode::Mouse1);
        const std::string takeOff = Concat("StringSelector/", Player::Label("해제"));
        player.WaitFor(takeOff);
        // This looks once without waiting, so it must follow the wait for the other choice: before
        // the selector is up, nothing would be found and the check would prove nothing.
        player.Expect(!player.Find(Concat("StringSelector/", Player::Label("장착"))), "only taking off offered");
        player.Wait(0.4);
        player.Look("hat_right_click");
        player.Click(takeOff);
    }
    // Both the display and the item's flag must clear. The hat is expected to remain in the bag,
    // as the condition reads its flag after it is taken off.
    player.WaitUntil("the hat off the head", [] { return !HatOnTheHead() && !FindHat()->IsEquipments; });
    player.Look("hat_off");
    CloseEquipment(player);
}

JOURNEY(online_equipment) {
    Online::OnlineWorld world(Online::Fixture::Named("gather"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    EquipWidgetBase& page = OpenEquipment(player, "Character");
    player.Expect(EquipSystem::Instance()->CurrentEquipPreset == Shared::Item::EquipSlotType::Slot1,
                  "the first preset worn, as the world told");
    // The preset the page shows is a value apart from the one worn, so each is checked.
    player.Expect(page.SelectedEquipPreset == Shared::Item::EquipSlotType::Slot1, "the page on the worn preset");
    player.WaitFor("CharacterInfoGroup/Content/Equip/Left/PresetTabs");
    player.Step("choosing the main hand");
    player.Click("CharacterInfoGroup/Content/Equip/Left/Pane/Slots/Grid/Main");
    // The slot is awaited before the list, so that the axe is looked for among the main hand's
    // items.
    player.WaitUntil("the main hand chosen", [&] { return page.SelectedSlot() == EquipSystem::Slot::Main; });
    player.WaitUntil("the stone axe listed for the hand", [&] { return page.List()->FindIcon(Axe) != nullptr; });
    player.Wait(0.5);
    player.Look("online_equipment");

    player.Step("taking the stone axe in hand");
    const Vector2 icon = Player::CenterOf(*page.List()->FindIcon(Axe)->GetNode());
    player.ClickAt(icon);
    player.Wait(0.3);
    if (player.IsMobile()) {
        player.ClickAt(icon);
    } else {
        player.WaitFor("CharacterInfoGroup/Content/Equip/Info/Details");
        player.Click("CharacterInfoGroup/Content/Equip/Info/Equip");
    }
    // The world's answer puts it in the worn preset; what the page shows comes from that alone.
    player.WaitUntil("the axe in the main hand's slot", [&] { return AxeInTheHand(page); });
    player.Expect(EquipSystem::Instance()->CurrentEquipPreset == Shared::Item::EquipSlotType::Slot1,
                  "still the first preset worn");
    player.Look("online_axe_worn");
    CloseEquipment(player);
    // Leaves while `world` is still in scope, since it is destroyed when the journey returns.
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
