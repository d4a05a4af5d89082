// Dyeing against the online world: the ring's dye entry on a dyeing bench opens the dye screen, a work suit and a
// berry dye are chosen, the result is shown in the new colour before the server says anything and then its estimate;
// another dye's estimate is refused and leaves no figures of the first, and the dyeing is asked for, and the suit in
// the bag turns red once the server grants it; the bench's bleaching entry then opens the screen for taking colour out
// with ash lye, whose own estimate is shown, and the granted bleaching leaves the suit pale.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/values/ItemColor.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/dye/DyeGroup.h"
#include "ui/screens/dye/DyeResultWidget.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

DyeGroup* DyeScreen() {
    auto* screen = UIManager::FindScript<DyeGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

bool Heard(Online::OnlineWorld& world, std::string_view name) {
    return std::ranges::find(world.FrontendHeard(), name) != world.FrontendHeard().end();
}

/// The suit in the bag wears these colours, and `used` has left the bag.
bool SuitIs(std::string_view first, const char* used) {
    const ItemData* suit = InventorySystem::Instance()->FindItem("shirt-1");
    return suit && suit->Colors() == ItemColor(first, "E8E2D0", "2E2A26") &&
           !InventorySystem::Instance()->FindItem(used);
}

} // namespace

JOURNEY(online_dye) {
    Online::OnlineWorld world(Online::Fixture::Named("dye"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a dyeing bench beside the player, and dyeing chosen in its ring");
    const Artifact& bench = StructureRing::PushBeside(player, world, "dye-bench", 6034, "dye_02", {2, 1});
    StructureRing::Choose(player, bench, Interaction::Dye, "dye_ring");
    player.WaitUntil("the dye screen", [] { return DyeScreen() != nullptr; });

    player.Step("a work suit and a berry dye");
    ItemList& targets = DyeScreen()->TargetList();
    ItemList& dyes = DyeScreen()->DyeList();
    player.WaitUntil("both offered", [&] { return targets.FindIcon("shirt-1") && dyes.FindIcon("dye-1"); });
    player.ClickAt(Player::CenterOf(*targets.FindIcon("shirt-1")->GetNode()));
    const ItemColor before = DyeScreen()->Result().ShownColor();
    player.ClickAt(Player::CenterOf(*dyes.FindIcon("dye-1")->GetNode()));
    player.WaitUntil("the first part shown redder, before any answer",
                     [&] { return DyeScreen()->Result().ShownColor().GetColor(0).r > before.GetColor(0).r + 0.1f; });
    constexpr std::string_view Success = "DyeGroup/Content/Side/Result/Estimate/Success";
    const auto estimated = [&] { return player.Read(Success).find("80") != std::string::npos; };
    player.WaitUntil("the server's estimate for this dye", estimated);
    player.Wait(1.5);
    player.Look("dye_preview");

    player.Step("another berry dye, whose estimate the server refuses");
    player.ClickAt(Player::CenterOf(*dyes.FindIcon("dye-2")->GetNode()));
    player.WaitUntil("no figures left over from the first dye", [&] {
        return std::ranges::count(world.FrontendHeard(), "EstimateCraft") >= 2 && player.Read(Success).empty();
    });
    player.Step("the first dye again");
    player.ClickAt(Player::CenterOf(*dyes.FindIcon("dye-1")->GetNode()));
    player.WaitUntil("its estimate again", estimated);

    player.Step("dyeing it");
    player.Click("DyeGroup/Content/Side/Apply");
    player.WaitUntil("the Dye request", [&] { return Heard(world, "Dye"); });
    player.WaitUntil("the screen to close", [] { return DyeScreen() == nullptr; });
    player.WaitUntil("the suit red in the bag, and the berry dye used up", [] { return SuitIs("B83A4B", "dye-1"); });

    player.Step("bleaching it with ash lye");
    StructureRing::Choose(player, bench, Interaction::Bleach, "bleach_ring");
    player.WaitUntil("the bleaching screen",
                     [] { return DyeScreen() && DyeScreen()->CurrentMode() == DyeGroup::Mode::Bleaching; });
    ItemList& bleaches = DyeScreen()->DyeList();
    player.WaitUntil("the lye offered alone", [&] {
        return DyeScreen()->TargetList().FindIcon("shirt-1") && bleaches.FindIcon("bleach-1") &&
               !bleaches.FindIcon("dye-2");
    });
    player.ClickAt(Player::CenterOf(*DyeScreen()->TargetList().FindIcon("shirt-1")->GetNode()));
    player.ClickAt(Player::CenterOf(*bleaches.FindIcon("bleach-1")->GetNode()));
    // Asked for by the part's bleaching recipe, with the lye in its own slot.
    player.WaitUntil("the server's estimate for the bleaching",
                     [&] { return player.Read(Success).find("95") != std::string::npos; });
    player.Wait(1.5);
    player.Look("bleach_preview");
    player.Click("DyeGroup/Content/Side/Apply");
    player.WaitUntil("the Bleach request", [&] { return Heard(world, "Bleach"); });
    player.WaitUntil("the screen to close", [] { return DyeScreen() == nullptr; });
    player.WaitUntil("the suit pale in the bag, and the lye used up", [] { return SuitIs("F0ECE4", "bleach-1"); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
