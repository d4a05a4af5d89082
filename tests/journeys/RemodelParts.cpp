// Remodelling online: the ring's remodel entry on the player's house offers its parts, the walls are chosen and pulse
// in the preview, and confirming takes the walls' remodelling to the materials.
#include "actors/structures/Artifact.h"
#include "engine/input/KeyCode.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/remodel/SelectRemodelingPartPopup.h"
#include "ui/screens/crafting/CraftGroupBase.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// Gives the popup only while it is visible, and null when there is no holder, no such popup or a
// hidden one. Null therefore stands for closed, and the waits below poll it both for opening and
// for closing.
SelectRemodelingPartPopup* Parts() {
    auto* holder = UIManager::Popup();
    auto* popup = holder ? holder->FindTooltip<SelectRemodelingPartPopup>() : nullptr;
    return popup && popup->IsVisible() ? popup : nullptr;
}

} // namespace

JOURNEY(online_remodel_parts) {
    Online::OnlineWorld world(Online::Fixture::Named("remodel"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the remodel entry of a house");
    Artifact& house = StructureRing::PushBeside(player, world, "house-3", 6001, "house_modular", {2, 2});
    // The check is handed to Choose so that it runs while the ring is up; it uses the entry
    // without a null test.
    StructureRing::Choose(player, house, Interaction::RemodelArtifact, "remodel ring", false, [&] {
        player.Expect(!StructureRing::Entry(Interaction::RemodelArtifact)->IsWarning(),
                      "the house's remodelling offered, its blueprint learnt");
    });
    player.WaitUntil("the parts to remodel", [] { return Parts() != nullptr; });
    // The popup opens with a part already chosen, so the walls below are a real change, from tile
    // to wall.
    player.Expect(Parts()->VariantCount() == 4 && Parts()->SelectedId() == "tile",
                  "the house's four parts, the floor chosen first");

    player.Step("choosing the walls");
    player.Click("SelectRemodelingPartPopup/Content/Parts/Part_2");
    player.WaitUntil("the walls chosen", [] { return Parts() && Parts()->SelectedId() == "wall"; });
    player.Wait(0.5);
    player.Look("remodel walls");

    player.Step("confirming");
    player.Click("SelectRemodelingPartPopup/Footer/Confirm");
    player.WaitUntil("the popup to close", [] { return Parts() == nullptr; });
    // A part is a blueprint of its own, tied to the house by its parent id. The slots may hold no
    // blueprint, so that is tested first.
    const auto& slots = BuildSystem::Instance()->SlotContainer();
    player.Expect(slots.Blueprint && slots.Blueprint->Id == "wall" &&
                      slots.Blueprint->RemodelingParentId == "house_modular",
                  "the walls' remodelling to wait for its materials");
    player.Step("the walls' materials on the crafting screen");
    // Fetched while the screen may still be closed and used by both waits, so finding it does not
    // mean that it is open.
    auto* craft = UIManager::FindScript<CraftGroupBase>();
    player.WaitUntil("the crafting screen in its remodelling mode",
                     [&] { return craft->IsOpened() && craft->CurrentMode() == CraftGroupBase::Mode::Remodeling; });
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    player.Look("remodel materials");
    // Leaving by Escape, without the confirm button, means that no remodelling is requested, which
    // the counts at the end rely on.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the screen to close", [&] { return !craft->IsOpened(); });

    player.Step("the remodel entry of a structure whose blueprint the player has not learnt");
    Artifact& pavilion = StructureRing::PushAt(player, world, "pavilion-4", 6002, "pavilion_modular", {2, 2}, {-4, -1});
    StructureRing::Choose(player, pavilion, Interaction::RemodelArtifact, "remodel ring unlearnt", false, [&] {
        player.Expect(StructureRing::Entry(Interaction::RemodelArtifact)->IsWarning(),
                      "the pavilion's remodelling dimmed with the missing tool's mark");
    });
    // An absence cannot be waited for, so a fixed second gives the popup its chance to open;
    // checked at once, this would pass too easily.
    player.Wait(1);
    player.Expect(Parts() == nullptr, "no parts to remodel offered for a blueprint not learnt");
    // The zeros cover the whole journey, the house's steps included, since nothing is subtracted
    // for them.
    player.Expect(world.TimesHeard("EstimateRemodeling") == 0 && world.TimesHeard("RemodelArtifact") == 0,
                  "nothing asked of the server for it");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
