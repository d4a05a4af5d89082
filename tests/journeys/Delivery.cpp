// A faction camp's storage against the online world: its ring opens the camp storage on the items it takes, the
// button fills the choice by itself, and putting them in sends them for the faction; another faction's storage asks
// for what that faction takes, and so does each entry of a storage that takes for four factions.
#include "core/text/Strings.h"
#include "data/items/Prototypes.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/delivery/DeliveryGroup.h"
#include "ui/screens/delivery/DeliveryWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <string>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

DeliveryGroup* Screen() {
    auto* screen = UIManager::FindScript<DeliveryGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

/// What the Rescue Task Force's storage takes, by the name that the bag would show it under.
std::string RopeName() {
    const Yaml::Prototype* rope = Yaml::PrototypeYaml::GetItemPrototype("rope");
    return rope ? rope->Name.ToString() : std::string("rope");
}

bool HasItem(const std::string& id) {
    return InventorySystem::Instance()->FindItem(id) != nullptr;
}

} // namespace

JOURNEY(online_delivery) {
    Online::OnlineWorld world(Online::Fixture::Named("delivery"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    // One storage that takes for the four other factions: each entry asks for its own faction's condition, which
    // picks its own reeds from the full bag, or none at all.
    player.Step("one storage, four factions' entries");
    const Artifact& shared = StructureRing::PushAt(player, world, "camp-3", 6038, "camp_storage", {1, 1}, {2, -2});
    struct Case {
        Interaction Code;
        Shared::Faction::FactionType Faction;
        int Reeds;
    };
    using enum Shared::Faction::FactionType;
    for (const Case& each :
         {Case{Interaction::DeliveryChamberOfPioneer, ChamberOfPioneer, 1},
          Case{Interaction::DeliveryTheFirm, TheFirm, 2}, Case{Interaction::DeliveryTheCommittee, TheCommittee, 3},
          Case{Interaction::DeliveryRescueTf, RescueTf, 0}}) {
        const std::string faction(EnumName(each.Faction));
        StructureRing::Choose(player, shared, each.Code,
                              each.Faction == ChamberOfPioneer ? "camp storage factions ring" : "");
        player.WaitUntil(Concat("the storage for ", faction), [&] {
            return Screen() && Screen()->Faction == each.Faction &&
                   Screen()->Widget().GetNode()->Get<UIWidget>()->GetAlpha() >= 1;
        });
        player.Expect(Screen()->Widget().List().Count() == each.Reeds,
                      Concat(each.Reeds, " things for ", faction, ", not ", Screen()->Widget().List().Count()));
        player.Expect(Screen()->CanDeliver() == (each.Reeds > 0), Concat("what ", faction, " can be given"));
        // With nothing to give, the storage tells what it would take.
        const std::string empty = "DeliveryGroup/Content/Delivery/Items/Grid/Empty";
        const std::string told = player.Find(empty) ? player.Read(empty) : std::string();
        player.Expect(each.Reeds > 0 ? told.empty() : Strings::Contains(told, RopeName()),
                      Concat("the storage for ", faction, " telling what it takes only when nothing fits: ", told));
        if (each.Faction == RescueTf) player.Look("camp_storage nothing");
        player.Press(KeyCode::Escape);
        player.WaitUntil("the screen to close", [] { return Screen() == nullptr; });
    }
    player.Step("a camp storage that takes fibre");
    const Artifact& camp = StructureRing::PushBeside(player, world, "camp-1", 6038, "camp_storage", {1, 1});
    StructureRing::Choose(player, camp, Interaction::DeliveryChlorophylForum);
    player.WaitUntil("the camp storage with the three reeds",
                     [] { return Screen() && Screen()->Widget().List().Count() == 3; });
    player.Expect(Screen()->CanDeliver(), "reeds to be deliverable");
    // The forum's mission has had one of its three; the title counts what the choice would bring it to.
    constexpr std::string_view title = "DeliveryGroup/Content/Delivery/Items/Title";
    player.WaitUntil("the mission's step in the title",
                     [&] { return player.Find(title) && Strings::Contains(player.Read(title), "1</em> / 3"); });
    player.Expect(!player.Read("DeliveryGroup/Content/Delivery/Items/Reward").empty(), "the mission's reward");

    player.Step("filling the choice by itself, then putting the reeds in");
    const auto sound = [&] {
        return player.Find("DeliveryGroup/Content/Delivery/Info/Confirm")->Get<Selectable>()->GetClickSound();
    };
    player.Expect(sound() == UISound::ClickType::AutoFill, "the filling button to sound as one");
    player.Click("DeliveryGroup/Content/Delivery/Info/Confirm");
    // The mission's step needs two more: the choice stops there, with the lowest reeds.
    player.WaitUntil("two reeds chosen", [] { return Screen()->Widget().List().SelectedCount() == 2; });
    player.Wait(0.5);
    player.Expect(Screen()->Widget().List().SelectedCount() == 2, "no more reeds than the step still needs");
    player.Expect(Strings::Contains(player.Read(title), "3</em> / 3"),
                  Concat("the step filled, not ", player.Read(title)));
    // The chosen reeds show their places in the order of choosing, not a mere check mark.
    for (const char* reed : {"reed-1", "reed-2"}) {
        const ItemIconWidget* icon = Screen()->Widget().List().FindIcon(reed);
        player.Expect(icon && icon->MultiMode() == ItemIconWidget::MultiIconMode::Index,
                      Concat(reed, " marked with its number"));
    }
    // The guide points at the one reed still to choose.
    const ItemIconWidget* left = Screen()->Widget().List().FindIcon("reed-3");
    player.Expect(left && Screen()->Widget().GetSelectableItemTransform() == left->GetNode(),
                  "the guide pointing at the reed not chosen yet");
    player.Wait(0.5);
    player.Look("camp_storage");
    player.Expect(sound() == UISound::ClickType::ButtonHighlight, "the putting-in button to sound as a confirmation");
    player.Click("DeliveryGroup/Content/Delivery/Info/Confirm");
    player.WaitUntil("the two lowest reeds gone from the bag into the forum's storage",
                     [] { return !HasItem("reed-1") && !HasItem("reed-2") && HasItem("reed-3"); });
    player.WaitUntil("the screen to close", [] { return Screen() == nullptr; });

    // Each faction's storage asks for its own faction's condition: the Lama's takes one reed of level 5 or more, of
    // which the bag has one left, and with no Lama mission under way its title counts no step.
    player.Step("the Lama's camp storage");
    const Artifact& lama = StructureRing::PushAt(player, world, "camp-2", 6038, "camp_storage", {1, 1}, {-2, -1});
    StructureRing::Choose(player, lama, Interaction::DeliveryLama, "camp storage ring");
    player.WaitUntil("the Lama's storage with the one reed left of level 5 and up",
                     [] { return Screen() && Screen()->Widget().List().Count() == 1; });
    player.Expect(Screen()->Faction == Shared::Faction::FactionType::Lama, "the Lama's storage");
    // A locked reed would be refused: the guide does not point at it.
    ItemData& last = *InventorySystem::Instance()->FindItem("reed-3");
    const Tarvish::SafeLevel was = last.SafeLevel;
    last.SafeLevel = Tarvish::SafeLevel::Locked;
    player.Expect(Screen()->Widget().GetSelectableItemTransform() == nullptr, "the guide pointing at no locked reed");
    last.SafeLevel = was;
    player.WaitFor("DeliveryGroup/Content/Delivery/Info/Confirm");
    const std::string heading = player.Find(title) ? player.Read(title) : std::string();
    player.Expect(heading.empty(), Concat("no mission's step in the title, not ", heading));
    player.Click("DeliveryGroup/Content/Delivery/Info/Confirm");
    player.WaitUntil("one reed chosen", [] { return Screen()->Widget().List().SelectedCount() == 1; });
    player.Wait(0.5);
    player.Look("camp_storage lama");
    player.Click("DeliveryGroup/Content/Delivery/Info/Confirm");
    player.WaitUntil("the last reed gone from the bag for the Lama", [] { return !HasItem("reed-3"); });
    player.WaitUntil("the screen to close", [] { return Screen() == nullptr; });

    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
