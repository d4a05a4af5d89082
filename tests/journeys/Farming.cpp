// Fields against the online world: a crop grows on its plot under a timer gauge, the plot darkens once it holds the
// water it needs, smokes while it is fertilised enough, and the gauge ends when the crop is ripe.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Farm.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "world/sprites/Sprite.h"

namespace Tarvish::Testing {
namespace {

constexpr uint16_t SmallField = 6020;
constexpr double GrowSeconds = 12;

Messages::AppearArtifact Field(std::string id, Point2 tile, std::string crop, double now) {
    Messages::AppearArtifact field{.EntityId = id, .EntityType = SmallField, .IsAlive = true, .Tile = tile};
    field.Display.EntityId = id;
    field.Display.Parts = {{"common", "field_small"}};
    field.Display.Crop = std::move(crop);
    field.States.EntityId = id;
    field.States.BuildingState = Shared::Building::BuildingState::Completed;
    field.States.Farming = Messages::Farming{.PlantName = std::string("Corn"),
                                             .PlantedAt = now - GrowSeconds / 4,
                                             .GrowsUntil = now + GrowSeconds * 3 / 4,
                                             .Water = {1, 3},
                                             .RequiredFertilizer = 4};
    return field;
}

TimerProgressGauge* GrowGauge() {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    if (!group) return nullptr;
    for (auto* gauge : group->GetNode()->GetAllInChildren<TimerProgressGauge>()) {
        if (gauge->IsTimerAlive() && gauge->GetTimer()->Subject == "grow") return gauge;
    }
    return nullptr;
}

} // namespace

JOURNEY(online_farming) {
    Online::OnlineWorld world(Online::Fixture::Named("farming"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a field of corn, a quarter grown, beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto record = Field("field-corn", here + Point2(1, 1), "crop_corn_01", now);
    world.Push(record);
    world.Push(Field("field-wheat", here + Point2(2, 1), "crop_wheat_02", now));
    const auto field = [] { return ArtifactManager::Instance()->Find("field-corn"); };
    player.WaitUntil("the field", [&] { return field() != nullptr; });
    Farm& farm = *field()->GetArtifactComponent<Farm>();
    player.WaitUntil("the crop on the plot",
                     [&] { return farm.CropSprite() && farm.CropSprite()->GetNode()->IsActive(); });
    player.WaitUntil("the growth gauge over the field", [&] { return GrowGauge() != nullptr; });
    player.Expect(field()->GetName() == "Corn", "the field to be named after its plant");
    player.Expect(field()->Color == Colors::White, "a dry field not to be darkened");
    player.Wait(1);
    player.Look("field_growing");

    player.Step("watered and fertilised");
    Messages::ArtifactState tended = record.States;
    tended.Farming->Water = {3, 3};
    tended.Farming->FertilizerAmount = 4;
    tended.Farming->FertilizedRatio = 1;
    world.Push(tended);
    player.WaitUntil("the plot darkened and smoking",
                     [&] { return field()->Color != Colors::White && farm.FertilizerParticleId() != 0; });
    player.Wait(1);
    player.Look("field_tended");

    player.Step("ripe");
    player.WaitUntil(
        "the crop to be ripe",
        [&] { return Connections::Frontend().GetPredictedServerTime() > record.States.Farming->GrowsUntil; },
        GrowSeconds + 5);
    Messages::ArtifactState ripe = tended;
    ripe.Farming->FertilizedRatio = 0;
    world.Push(ripe);
    player.WaitUntil("the gauge to end and the smoke to stop",
                     [&] { return GrowGauge() == nullptr && farm.FertilizerParticleId() == 0; });
    player.Wait(1);
    player.Look("field_ripe");
}

} // namespace Tarvish::Testing
