// The structure information against the online world: choosing a storage box on the player's own estate opens the
// panel with its durability and who may use it; the owner lets outsiders take one item a period, the server is told,
// and the panel names outsiders.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/estates/EstateSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/structures/AccessRightsPage.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/structures/ArtifactInfoManageRights.h"
#include "ui/screens/structures/ArtifactInfoManageRightsNode.h"
#include "ui/screens/structures/ArtifactInfoRights.h"
#include "ui/screens/structures/ArtifactInventoryAccessWidget.h"

namespace Tarvish::Testing {
namespace {

constexpr uint16_t StorageBox = 6032;
constexpr const char* Panel = "ArtifactInfoGroup/Frame";

Messages::AppearArtifact Storage(Point2 tile) {
    Messages::AppearArtifact box{.EntityId = "storage-1", .EntityType = StorageBox, .IsAlive = true, .Tile = tile};
    box.Display = Yaml::BlueprintDict::GetDefaultDisplay("storage_box");
    box.Display.EntityId = box.EntityId;
    box.States.EntityId = box.EntityId;
    box.States.BuildingState = Shared::Building::BuildingState::Completed;
    box.States.Level = 3;
    box.States.Durability = Gauge::Constant(200, 0, 150);
    box.States.Inventory =
        Messages::InventoryState{.StorableTags = {}, .UnstorableTags = {}, .ReduceDurabilityVelocity = 0.25f};
    box.States.Access =
        Messages::ArtifactAccess{.Others = false, .InventoryAccess = Messages::InventoryAccess{.Others = 0}};
    return box;
}

Messages::EstateGrids OwnEstate(Point2 tile) {
    Messages::EstateLicense license{.EstateId = "estate-1",
                                    .Type = Shared::Estate::OwnerType::Player,
                                    .OwnerId = GameManager::PlayerId,
                                    .Size = 1,
                                    .Tile = tile};
    Messages::EstateGrids grids;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) grids.Cells[Point2(tile.x / 4 + dx, tile.y / 4 + dy)] = "estate-1";
    grids.EstateLicenses.push_back(license);
    return grids;
}

ArtifactInfoGroup* InfoPanel() {
    auto* group = UIManager::FindScript<ArtifactInfoGroup>();
    return group && group->IsOpened() ? group : nullptr;
}

} // namespace

JOURNEY(online_structure_info) {
    Online::OnlineWorld world(Online::Fixture::Named("structure_info"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a storage box on the player's own estate");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const Point2 tile = here + Point2(2, 1);
    world.Push(OwnEstate(tile));
    world.Push(Storage(tile));
    const auto box = [] { return ArtifactManager::Instance()->Find("storage-1"); };
    player.WaitUntil("the storage box", [&] { return box() != nullptr && box()->GetEstateInfo() != nullptr; });
    player.Wait(1);

    player.Step("choosing it opens the information");
    if (!player.IsMobile()) {
        player.Point(StructureRing::OnScreen(*box()->GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(StructureRing::OnScreen(*box()->GetNode()));
    player.WaitUntil("the information panel", [] { return InfoPanel() != nullptr; });
    player.WaitFor(Concat(Panel, "/Main/List/View/Rights/Manage"));
    player.WaitUntil("the ring to offer repairing at once beside repairing", [] {
        return StructureRing::Entry(InteractionData::Interaction::RepairArtifactImmediately) != nullptr;
    });
    player.Wait(0.6);
    const auto rows = InfoPanel()->MainWidget().ShownRows();
    player.Expect(
        std::ranges::any_of(rows, [](const auto& row) { return row.second == "25%" || row.second == "25 %"; }),
        "the storage's slower wear to be shown");
    player.Look("structure_info");

    player.Step("letting outsiders take one item a period");
    player.Click(Concat(Panel, "/Main/List/View/Rights/Manage"));
    player.WaitUntil("the manage page", [] {
        return InfoPanel() && InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::ManageRights;
    });
    player.Wait(0.5);
    player.Look("structure_rights");
    player.Click(Concat(Panel, "/Manage/List/View/Node_2/Toggle"));
    player.WaitUntil("the take-limit page", [] {
        return InfoPanel() && InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::InventoryAccess;
    });
    player.Click(Concat(Panel, "/Access/Stepper/Next"));
    player.Expect(InfoPanel()->InventoryAccess().Value() == 1, "the limit to step from none to one");
    player.Wait(0.5);
    player.Look("structure_take_limit");
    player.Click(Concat(Panel, "/Access/Title"));
    player.WaitUntil("the manage page again", [] {
        return InfoPanel() && InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::ManageRights;
    });
    player.Expect(InfoPanel()->ManageRights().Row(2)->InventoryAccessCount() == 1, "the outsiders' row to take one");
    player.Click(Concat(Panel, "/Manage/Title"));

    player.Step("the server gets the rights, and the panel names outsiders");
    const auto heard = [&] {
        return std::ranges::find(world.FrontendHeard(), "SetArtifactAccess") != world.FrontendHeard().end();
    };
    player.WaitUntil("the SetArtifactAccess request", heard);
    player.WaitUntil("the access shown to let outsiders in", [] {
        const auto* panel = InfoPanel();
        if (!panel || !panel->MainWidget().Access) return false;
        const auto& access = *panel->MainWidget().Access;
        return access.Others && access.InventoryAccess && access.InventoryAccess->Others == 1;
    });
    player.WaitUntil("the panel to name outsiders", [] {
        return InfoPanel() &&
               InfoPanel()->MainWidget().Rights().Sentence().find(L10N::T::_("외부인")) != std::string::npos;
    });
    player.Wait(0.6);
    player.Look("structure_rights_sent");

    player.Step("letting outsiders onto the whole estate");
    player.Click(Concat(Panel, "/Main/List/View/Rights/Manage"));
    player.WaitFor(Concat(Panel, "/Manage/Move"));
    player.Wait(0.4);
    player.Click(Concat(Panel, "/Manage/Move"));
    player.WaitUntil("the estate rights", [] {
        const auto* screen = UIManager::FindScript<AccessRightsManageGroup>();
        return screen && screen->IsOpened() && screen->TabCount() == 3;
    });
    player.Click("AccessRightsManageGroup/Content/Tabs/View/Tab_2");
    player.Click("AccessRightsManageGroup/Content/Page/Head/Toggle");
    player.Wait(0.6);
    player.Expect(UIManager::FindScript<AccessRightsManageGroup>()->Page().Rights == EstateSystem::RightsOnPreset,
                  "switching outsiders on to give the first rights");
    player.Look("estate_rights");
    player.Click("AccessRightsManageGroup/Title/Close");
    player.WaitUntil("the SetEstateLicense request", [&] {
        return std::ranges::find(world.FrontendHeard(), "SetEstateLicense") != world.FrontendHeard().end();
    });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
