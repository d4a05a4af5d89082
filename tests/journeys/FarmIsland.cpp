// The online world's farm, played as a player finds it on landing: a ripe field harvested and sown again with a seed
// it gave, a young field watered from the bag, and berries roasted on the lit campfire. The fields and the campfire
// come with the island, as a game server sends them, and not from the journey. A neighbour who stands in front of a
// field has their name read over its timer, which gives way to it.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Farm.h"
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "journeys/Bag.h"
#include "journeys/Fighters.h"
#include "journeys/IslandClock.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagData.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/NightLight.h"
#include "world/environment/NightLightGrid.h"
#include "world/sprites/Sprite.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Bag::Held;
using StructureRing::PickFirst;

Artifact* Structure(const std::string& id) {
    return ArtifactManager::Instance()->Find(id);
}

/// As long as the young field has to grow from the island's start, and a little more.
constexpr double RipeningSeconds = 520;

constexpr const char* InfoFrame = "ArtifactInfoGroup/Frame";

/// The height that the information panel's rows ask for: what the frame holds once it follows them.
int RowsHeight() {
    auto* group = UIManager::FindScript<ArtifactInfoGroup>();
    return group ? group->MainWidget().UpdateHeight(true) : 0;
}

/// The recipe panel shows its conditions and then both material rows of the skewer whole in its view, above the
/// button, without being scrolled: upright too, where it stands under the recipe list.
void ExpectMaterialsShown(Player& player) {
    const std::string body = "RecipeSelectorGroup/Content/Detail/Info/Body";
    const float viewBottom = Player::PointOn(player.WaitFor(body), Vector2(0)).y;
    const std::string rows = Concat(body, "/View/Content/Materials_0/Row_");
    for (int index = 0; index < 2; ++index) {
        const Node& row = player.WaitFor(Concat(rows, index));
        const float bottom = Player::PointOn(row, Vector2(0)).y;
        player.Expect(bottom >= viewBottom - 1,
                      Concat("material row ", index, " (", player.Read(Concat(rows, index)),
                             ") whole above the button, its foot at ", bottom, " and the view's at ", viewBottom));
    }
}

std::int64_t Gems() {
    return WalletExtension::GetBalance(InventorySystem::Wallet(), Shared::Economy::Currency::Gem);
}

bool Burning(const std::string& id) {
    const Artifact* fire = Structure(id);
    return fire && fire->Display.Effect && *fire->Display.Effect == "fire";
}

/// A burning fire lights the night about it, as a lamp does; a cold one does not.
bool LightsTheNight(const std::string& id) {
    const Artifact* fire = Structure(id);
    if (!fire || !NightLightGrid::HasInstance()) return false;
    const NightLight* light = NightLightGrid::Instance()->GetNearestLight(fire->Center());
    return light && light->IsLightOn();
}

bool ShowsCrop(const std::string& field) {
    const Artifact* plot = Structure(field);
    const Farm* farm = plot ? plot->GetArtifactComponent<Farm>() : nullptr;
    return farm && farm->CropSprite() && farm->CropSprite()->GetNode()->IsActive();
}

/// How tall the field's crop is drawn, in the world.
float CropHeight(const std::string& field) {
    const Artifact* plot = Structure(field);
    const Farm* farm = plot ? plot->GetArtifactComponent<Farm>() : nullptr;
    return farm && farm->CropSprite() ? farm->CropSprite()->GetNode()->WorldScale().y : 0;
}

/// The gauge that times the field's growing, while it shows.
TimerProgressGauge* GrowGauge(const std::string& field) {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    const Artifact* plot = Structure(field);
    if (!group || !plot) return nullptr;
    for (auto* gauge : group->GetNode()->GetAllInChildren<TimerProgressGauge>())
        if (gauge->Target() == plot->GetNode()) return gauge;
    return nullptr;
}

float GaugeAlpha(const std::string& field) {
    TimerProgressGauge* gauge = GrowGauge(field);
    return gauge ? gauge->Widget()->FinalAlpha() : 0;
}

/// The plate of a player shown over their head, with its whole alpha.
float PlateAlpha(std::string_view id) {
    const auto* plates = UIManager::FindScript<PlayerFloatingGroup>();
    for (const auto& each : plates ? plates->Controls() : std::vector<Ref<PlayerFloatingControl>>{})
        if (const PlayerFloatingControl* plate = each.Get(); plate && plate->Target && plate->Target->EntityId == id)
            return plate->GetNode()->IsActive() ? plate->GetNode()->Get<UIWidget>()->FinalAlpha() : 0;
    return 0;
}

/// A neighbour who stands so far in front of the field's middle, nearer the camera, and a little below its gauge.
Messages::AppearPlayer NeighbourBefore(const Online::OnlineWorld& world, const std::string& field, float nearer) {
    const TimerProgressGauge* gauge = GrowGauge(field);
    Vector3 toward = -MainCamera::Instance()->GetNode()->Forward();
    toward.y = 0;
    const Vector3 ground = gauge->Target()->Position() + Vector3(gauge->PositionOffset.x, 0, gauge->PositionOffset.z) +
                           glm::normalize(toward) * nearer;
    const Vector3 me = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    return Fighters::Stranger(world, "online-wren", "Wren", 8, ground.x - me.x, ground.z - me.z);
}

/// Lands on the farm's island and waits for its fields, their crops and the campfire, as the island sends them.
void ReachFarm(Player& player, Online::OnlineWorld& world) {
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.Step("the farm beside the landing");
    player.WaitUntil("the fields and the campfire",
                     [] { return Structure("plot-ripe") && Structure("plot-young") && Structure("campfire-1"); });
    player.WaitUntil("the crops on their plots", [] { return ShowsCrop("plot-ripe") && ShowsCrop("plot-young"); });
}

} // namespace

JOURNEY(online_farm) {
    Online::OnlineWorld world(Online::Fixture::Named("farm"));
    ReachFarm(player, world);
    player.WaitUntil("the bag", [] { return Held("seed_corn") == 1 && Held("berry") == 3; });
    player.Wait(1);
    // The young field, a fifth of the way to ripe, shows a sprout beside the ripe field's grown crop.
    const float ripeHeight = CropHeight("plot-ripe");
    player.Expect(CropHeight("plot-young") < ripeHeight * 0.6f,
                  Concat("the young crop ", CropHeight("plot-young"), " high beside the ripe one's ", ripeHeight));
    player.Look("farm");

    // A neighbour who stands in front of the young field has their name read over its gauge, which gives way there,
    // and comes back whole once they have gone.
    player.Step("a neighbour in front of the young field");
    player.Expect(GaugeAlpha("plot-young") > 0.9f,
                  Concat("the young field's gauge shown whole, not ", GaugeAlpha("plot-young")));
    world.Push(NeighbourBefore(world, "plot-young", 120));
    player.WaitUntil("the neighbour's name shown", [] { return PlateAlpha("online-wren") > 0.9f; });
    player.WaitUntil("the gauge faint under the name", [] { return GaugeAlpha("plot-young") < 0.3f; });
    player.Expect(PlateAlpha("online-wren") > 0.9f, "the neighbour's name whole over the gauge");
    player.Expect(PlateAlpha("online-robin") > 0.9f, "the player's own name whole beside it");
    player.Look("farm_neighbour");
    world.Push(Messages::DisappearEntity{.EntityId = "online-wren"});
    player.WaitUntil("the gauge whole again", [] { return GaugeAlpha("plot-young") > 0.9f; });

    player.Step("harvesting the ripe field");
    const Point2 landing = PlayerBehavior::LocalPlayer()->CurrentTile();
    StructureRing::Choose(player, *Structure("plot-ripe"), Interaction::Collect, "farm_harvest_ring");
    Node& frame = player.WaitFor(InfoFrame);
    const float top = Player::PointOn(frame, Vector2(0, 1)).y;
    player.WaitUntil("the harvested seeds in the bag", [] { return Held("seed_corn") == 3; }, 20);
    player.WaitUntil("the plot bare", [] { return !ShowsCrop("plot-ripe"); });
    player.WaitUntil("nothing left to harvest in its ring",
                     [] { return StructureRing::Entry(Interaction::Collect) == nullptr; });
    // The field tells the open ring that its crop is gone, and the ring asks again what the bare field gives.
    Road::ExpectNotRefused(player, world, "GetCollectible");
    player.WaitUntil("the bare field's ring offering to sow it", [] {
        return StructureRing::Entry(Interaction::Plant) && !StructureRing::Entry(Interaction::Uproot);
    });
    player.Wait(0.5);
    // The field's panel follows its rows, fewer now, with its top edge where it stood under the pointer.
    const float height = Player::PointOn(frame, Vector2(0, 1)).y - Player::PointOn(frame, Vector2(0, 0)).y;
    player.Expect(static_cast<int>(height) == RowsHeight(),
                  Concat("the panel ", RowsHeight(), " high, as its rows, not ", height));
    player.Expect(Player::PointOn(frame, Vector2(0, 1)).y == top, "the panel's top where it stood");
    player.Look("farm_harvested");

    // Its ring stays open on the bare plot; the young field's ring takes its place.
    player.Step("watering the young field");
    StructureRing::Choose(player, *Structure("plot-young"), Interaction::Watering);
    PickFirst(player);
    player.WaitUntil("the plot darkened", [] { return Structure("plot-young")->Color != Colors::White; });
    player.Expect(Held("fresh_water") == 0, "the water poured out");
    player.Wait(2);

    player.Step("sowing the harvested field again");
    StructureRing::Choose(player, *Structure("plot-ripe"), Interaction::Plant);
    PickFirst(player, "farm_sow_choice");
    player.WaitUntil("the crop on the plot again", [] { return ShowsCrop("plot-ripe"); });
    player.Expect(Held("seed_corn") == 2, "one seed sown");
    player.Expect(CropHeight("plot-ripe") < ripeHeight * 0.6f, "the sown field a sprout, not grown at once");
    player.Wait(2);

    player.Step("cooking at the campfire");
    StructureRing::Choose(player, *Structure("campfire-1"), Interaction::Craft, "farm_campfire_ring", true);
    const std::string skewer = Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("구운 열매 꼬치"));
    {
        const auto* entry = player.WaitFor(skewer).GetInParents<RecipeItemWidget>();
        player.Expect(entry && !entry->IsDisabled(), "the skewer listed as one that can be made at the campfire");
    }
    player.Wait(0.4);
    player.Look("farm_recipes");
    player.Click(skewer);
    player.Wait(0.5);
    ExpectMaterialsShown(player);
    player.Look("farm_recipe");
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the places filled", [&] { return world.TimesGranted("EstimateCraft") > 0; });
    player.Wait(0.5);
    // A skewer does not wear: its count of modifications left stands named, not bare.
    const std::string result = player.Read("CraftGroup/Content/Result");
    player.Expect(result.find(L10N::T::_("가공 가능 횟수")) != std::string::npos,
                  Concat("the modifications named where no durability stands, in: ", result));
    player.Look("farm_cooking");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the skewer in the bag", [] { return Held("berry_skewer") == 1; }, 20);
    player.Expect(Held("berry") == 0 && Held("log") == 0, "the berries and the log used up");
    player.Wait(1);
    player.Look("farm_cooked");

    // The young field, left to grow while the player cooked, offers its harvest once its time has passed.
    player.Step("harvesting the young field once it has ripened");
    player.WaitUntil(
        "the young field's time passed",
        [] {
            const auto& farming = Structure("plot-young")->ArtifactState.Farming;
            return farming && Connections::Frontend().GetPredictedServerTime() >= farming->GrowsUntil;
        },
        RipeningSeconds);
    StructureSteps::WalkTo(player, landing);
    StructureRing::Choose(player, *Structure("plot-young"), Interaction::Collect, "farm_young_ripe");
    player.Expect(CropHeight("plot-young") > ripeHeight * 0.8f, "the ripened crop grown to its full height");
    player.WaitUntil("its seeds in the bag", [] { return Held("seed_corn") == 4; }, 20);
}

/// The same farm tended with what costs the player: the young field fertilised, told first what the compost will do,
/// then grown at once for gems and pulled out ripe, the ripe field pulled out unharvested, and the campfire put out
/// and lit again, all by night, by the light of the fire.
JOURNEY(online_farm_care) {
    SetIslandHour(22);
    Online::OnlineWorld world(Online::Fixture::Named("farm"));
    ReachFarm(player, world);
    player.WaitUntil("the bag and the wallet", [] { return Held("compost") == 1 && Gems() == 50; });
    player.WaitUntil("the campfire burning", [] { return Burning("campfire-1"); });
    player.WaitUntil("the fire lighting the night about it", [] { return LightsTheNight("campfire-1"); });
    player.Wait(1);
    player.Look("farm_night");

    player.Step("fertilising the young field, told the effect first");
    StructureRing::Choose(player, *Structure("plot-young"), Interaction::Fertilize);
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.WaitUntil("the foretold effect", [&] {
        return player.Read("PopupItemSelector").find(TagData::GetTagNameWithLevel("hardy", 1)) != std::string::npos;
    });
    player.Look("farm_fertilize_choice");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the compost used up", [] { return Held("compost") == 0; }, 20);
    player.WaitUntil("the field fed", [] {
        const auto& farming = Structure("plot-young")->ArtifactState.Farming;
        return farming && farming->FertilizedRatio == 1;
    });
    player.WaitUntil("the plot smoking", [] {
        const Farm* farm = Structure("plot-young")->GetArtifactComponent<Farm>();
        return farm && farm->FertilizerParticleId() != 0;
    });
    player.Wait(2);
    player.Look("farm_fertilized");

    player.Step("growing the young field at once, for gems");
    StructureRing::Choose(player, *Structure("plot-young"), Interaction::GrowRapidly);
    const std::string pay = Concat("MessageBox/", Player::Label("확인"));
    player.WaitFor(pay);
    player.Wait(0.5);
    player.Look("farm_grow_confirm");
    player.Click(pay);
    player.WaitUntil("the gems paid", [] { return Gems() == 38; }, 20);
    player.WaitUntil("the field grown", [] {
        const auto& farming = Structure("plot-young")->ArtifactState.Farming;
        return farming && Connections::Frontend().GetPredictedServerTime() >= farming->GrowsUntil;
    });
    player.Wait(1);
    player.Look("farm_grown");

    player.Step("pulling the grown crop out");
    StructureRing::Choose(player, *Structure("plot-young"), Interaction::Uproot, "farm_grown_ring", false, [&] {
        player.Expect(StructureRing::Entry(Interaction::Collect) != nullptr,
                      "the grown field's ring offering its harvest");
    });
    player.WaitUntil("the young plot bare", [] { return !ShowsCrop("plot-young"); }, 20);
    player.Expect(!Structure("plot-young")->ArtifactState.Farming, "nothing growing there");
    player.Expect(Held("seed_corn") == 1, "nothing harvested");
    player.Wait(2);

    player.Step("pulling the ripe crop out unharvested");
    StructureRing::Choose(player, *Structure("plot-ripe"), Interaction::Uproot);
    player.WaitUntil("the ripe plot bare", [] { return !ShowsCrop("plot-ripe"); }, 20);
    player.Expect(!Structure("plot-ripe")->ArtifactState.Farming, "nothing growing there");
    player.Expect(Held("seed_corn") == 1, "nothing harvested");
    player.Wait(2);
    player.Look("farm_uprooted");

    player.Step("putting the campfire out");
    StructureRing::Choose(player, *Structure("campfire-1"), Interaction::Extinguish, "farm_campfire_lit_ring");
    player.WaitUntil("the fire out", [] { return !Burning("campfire-1"); }, 20);
    player.WaitUntil("its light gone with it", [] { return !LightsTheNight("campfire-1"); });
    player.Wait(1);
    player.Look("farm_campfire_out");

    player.Step("lighting it again");
    StructureRing::Choose(player, *Structure("campfire-1"), Interaction::Fire, "farm_campfire_out_ring");
    player.WaitUntil("the fire burning again", [] { return Burning("campfire-1"); }, 20);
    player.WaitUntil("the night lit again", [] { return LightsTheNight("campfire-1"); });
    player.Wait(1);
    player.Look("farm_campfire_relit");
}

} // namespace Tarvish::Testing
