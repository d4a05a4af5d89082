// Against the online test world: a tent's site is laid out from the build panel, the crafting screen opens on its
// places in its building mode, fills them from the bag, shows the tent in a preview that a pinch or the wheel brings
// nearer, and puts the materials in and builds with one button; the site's pads are followed by scaffolding and a gauge
// of its finishing, and then by the tent.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/building/BuildSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/crafting/RecipeStepSelectWidget.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"

#include <algorithm>
#include <set>

namespace Tarvish::Testing {

// The journey plays both sides: the player works through the interface, while one `appear` record,
// pushed three times under the same id, moves the site on as the server would: first as an
// occupied site, then as Built with a Postprocess span, and last as Completed with its display.
// Each step starts from the state that the one before it waited for, so the steps can't be
// reordered or run alone.
JOURNEY(online_build_site) {
    Online::OnlineWorld world(Online::Fixture::Named("building_site"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Counts exact matches of a request's name over the whole list heard, not just those of the
    // current step. A wait for `== 1` is therefore also a check against doubles: if the request
    // goes out twice, the count passes to 2 and the wait is not met.
    const auto heard = [&](std::string_view name) { return std::ranges::count(world.FrontendHeard(), name); };

    player.Step("laying out a tent's site");
    const Point2 site = StructureSteps::LayOutSite(player, "주거", "천막");
    player.WaitUntil("the site to be asked for", [&] { return heard("OccupyArtifactSite") == 1; });
    // Kept changeable, since later steps alter its States and Display and push it again. The id
    // given here is the one that `buildGauge` and `tent` look up.
    Messages::AppearArtifact appear = StructureSteps::OccupiedSite("online-site-2", site);
    world.Push(appear);

    player.Step("filling the site's places on the crafting screen");
    // Looked up before the screen is known to be open; the same pointer later tells that it has
    // closed for the work.
    auto* craft = UIManager::FindScript<CraftGroupBase>();
    player.WaitUntil("the crafting screen in its building mode",
                     [&] { return craft->IsOpened() && craft->CurrentMode() == CraftGroupBase::Mode::Build; });
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    // Held by reference, so each later wait reads the container's current State: CanQuickFill now,
    // ReadyToPutMaterialsAndBuild once the places are filled.
    auto& slots = BuildSystem::Instance()->SlotContainer();
    player.Expect(slots.SlotCount() == 3, Concat("three places (wood, leaves, rope), not ", slots.SlotCount()));
    player.Expect(slots.State == BuildSlotContainer::BuildState::CanQuickFill, "the places to be fillable");
    player.Expect(player.Read("CraftGroup/Content/Result/Confirm") == L10N::T::_("자동 채우기"),
                  "the button to offer filling");
    // Each empty place shows the picture of what it asks for, not one tree for all three.
    std::set<std::string> pictures;
    // The search covers the whole scene, so widgets without a slot or on inactive nodes are passed
    // over. The set drops repeats: three places with the same picture would leave a size of 1, not
    // 3.
    for (const RecipeSlotWidget* place : Scene::FindAll<RecipeSlotWidget>())
        if (place->HasSlot && place->GetNode()->IsActive())
            pictures.insert(Ref(place->GetNode()->GetInChildren<ItemIconTex>())->Icon());
    player.Expect(pictures.size() == 3, Concat("a picture of its own for each place, not ", pictures.size()));
    player.Look("online_build_site_empty");
    player.Click("CraftGroup/Content/Result/Confirm");
    // The same Confirm button fills the places now and builds later, so the second click has to
    // wait for this state.
    player.WaitUntil("every place filled",
                     [&] { return slots.State == BuildSlotContainer::BuildState::ReadyToPutMaterialsAndBuild; });
    player.WaitUntil("the estimate of the tent", [&] { return heard("EstimateBuild") >= 1; });
    // The estimate shows the tent itself, sure to stand.
    player.WaitFor("CraftGroup/Content/Result/Head/Icon/Model");
    // Searches for the figure within the text, so the label may hold other words around it.
    player.Expect(player.Read("CraftGroup/Content/Result/Rate/Value").find("100%") != std::string::npos,
                  Concat("a building's certain success, not ", player.Read("CraftGroup/Content/Result/Rate/Value")));
    player.Look("online_build_site_full");

    player.Step("looking closer at the tent in its preview, and not at the island");
    player.Click("CraftGroup/Content/Result/Head/Icon");
    Node& stage = player.WaitFor("ModelPreviewPopup/Content/Stage/Model");
    auto& viewer = *stage.Get<UIModelViewer>();
    // The model's render is null until the tent is on the stage, and the lens below is reached
    // through it, so this wait has to come first.
    player.WaitUntil("the tent on the preview's stage", [&] { return viewer.ModelRender() != nullptr; });
    const Camera& lens = *viewer.ModelRender()->GetNode()->GetInChildren<Camera>();
    // Read before the gesture for comparison after it. Exact equality of floats is right here,
    // because a zoom that nothing touched keeps the very same value.
    const float islandZoom = MainCamera::Instance()->Zoom();
    player.Wait(0.5);
    player.ZoomIn(Player::CenterOf(stage), 3);
    player.Wait(0.5);
    // In an orthographic view a smaller size takes in less of the world, so the model looks
    // larger: at half the size the tent stands twice as tall on the screen. Nearer therefore means
    // below the default.
    player.Expect(lens.OrthographicSize < UIModelRender::DefaultZoom,
                  Concat("the tent nearer, its view ", lens.OrthographicSize, " high"));
    player.Expect(MainCamera::Instance()->Zoom() == islandZoom, "the island's camera where it was");
    player.Look("online_build_site_preview");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ModelPreviewPopup/Content/Stage/Model");
    player.WaitFor("CraftGroup/Content/Result/Confirm");

    player.Step("putting the materials in and building");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the materials and the build to be sent",
                     [&] { return heard("PutMaterialsIntoArtifact") == 1 && heard("BuildArtifact") == 1; });
    // Both searches below run over this one copy, so their iterators belong to the same list even
    // if more requests arrive meanwhile.
    const auto sent = world.FrontendHeard();
    const auto put = std::ranges::find(sent, "PutMaterialsIntoArtifact");
    // The search starts at the materials' request, not at the beginning. Had the list been build,
    // then materials, nothing would be found from there on and the check would fail, although both
    // requests were heard once.
    player.Expect(std::find(put, sent.end(), "BuildArtifact") != sent.end(), "the materials to go in before the build");
    player.WaitUntil("the screen to close for the work", [&] { return !craft->IsOpened(); });
    // One leftover log, leaf or rope keeps this waiting, so the bag must start with no more of
    // them than the tent takes.
    player.WaitUntil("the logs, leaves and ropes gone from the bag into the site", [] {
        return std::ranges::none_of(InventorySystem::Instance()->PlayerItemList(), [](const auto& item) {
            return item->PrototypeId == "log" || item->PrototypeId == "leaf" || item->PrototypeId == "rope";
        });
    });
    // Gives the gauge only if its target is this site's node, and null if the group, the gauge or
    // the site is absent. Everything is looked up anew on each call, so no pointer to a removed
    // gauge is kept.
    const auto buildGauge = [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        const auto* gauge = group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
        const auto* site = ArtifactManager::Instance()->Find("online-site-2");
        return gauge && site && gauge->Target() == site->GetNode() ? gauge : nullptr;
    };
    player.WaitUntil("the build gauge over the site, with the tent's icon", [&] {
        const auto* gauge = buildGauge();
        const auto* icon = gauge ? gauge->GetNode()->GetInChildren<ItemIconTex>() : nullptr;
        return icon && icon->Icon() == "icon_structure_tent";
    });
    player.Look("online_build_gauge");
    // `buildGauge` is also null when the site itself is gone; the next step's wait for the site's
    // pads tells the two cases apart.
    player.WaitUntil("the build gauge to end with the server's time", [&] { return !buildGauge(); }, 5);

    player.Step("the site under scaffolding, with the time its finishing takes");
    // May give null, so the waits that follow test the artifact before reaching for its node.
    const auto tent = [] { return ArtifactManager::Instance()->Find("online-site-2"); };
    player.WaitUntil("the site's pads on the ground", [&] { return tent() && tent()->GetNode()->Find("site"); });
    // The span is laid on the predicted server time rather than the local clock. With now at 1000
    // it runs from 1000 to 1060, long enough to still be under way when the picture is taken; the
    // next step ends it with a push instead of waiting it out.
    const double now = Connections::Frontend().GetPredictedServerTime();
    appear.States.BuildingState = Shared::Building::BuildingState::Built;
    appear.States.Postprocess = Messages::Postprocess{.StartedAt = now, .EndsAt = now + 60};
    world.Push(appear);
    player.WaitUntil("the scaffolding", [&] { return tent() && tent()->GetNode()->Find("scaffolding"); });
    player.WaitUntil("the finishing gauge", [&] { return tent() && tent()->PostProcessTimer != nullptr; });
    player.Wait(0.5);
    player.Look("online_build_site_scaffolding");

    player.Step("the tent finished");
    // Without this the Completed record would still carry the finishing span from the last push.
    appear.States.Postprocess.reset();
    appear.States.BuildingState = Shared::Building::BuildingState::Completed;
    // The finished tent comes with its looks.
    appear.Display = Yaml::BlueprintDict::GetDefaultDisplay("tent");
    // The default display has just replaced the whole field, its id included, so the id must be
    // written after that assignment.
    appear.Display.EntityId = appear.EntityId;
    world.Push(appear);
    world.Push(Messages::ArtifactCompleted{.EntityId = appear.EntityId});
    player.WaitUntil("the tent", [] {
        const Artifact* tent = ArtifactManager::Instance()->Find("online-site-2");
        return tent && tent->BuildCompleted();
    });
    player.WaitUntil("the scaffolding to come down", [&] { return !tent()->GetNode()->Find("scaffolding"); });
    // The count is tested too, because an artifact with no models yet has nothing loading and
    // could pass as ready.
    player.WaitUntil("the tent's model", [&] {
        bool loaded = true;
        return tent()->Models->Count() > 0 && !tent()->Models->IsLoading(loaded) && loaded;
    });
    player.Wait(1);
    player.Look("online_build_site_done");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
