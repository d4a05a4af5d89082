// The finishing-work help over a house that two sample players, then five, have helped with, ten minutes from done.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "ui/screens/building/BuildPostprocessHelpTooltip.h"

namespace Tarvish::Gallery {

namespace {

// Shows the finishing-work tooltip for a house made up on the spot. Finishing builds an arrival
// record, hands it to the ArtifactManager and looks the house up again by its id, so the record
// has to be added before the tooltip is set. The two samples differ only in their list of helpers.
constexpr uint16_t House = 6001;

void Finishing(Node& node, std::vector<std::string> helpers) {
    Yaml::Util::Loader::Load();
    // Not named again, but it stays in scope through Await and the last frames.
    const SamplePlayers players;
    GameManager::ClusterMode = ClusterMode::Online;
    const double now = Connections::Frontend().GetPredictedServerTime();
    Messages::AppearArtifact record{.EntityId = "gallery-finishing",
                                    .EntityType = House,
                                    .IsAlive = true,
                                    .Tile = {4, 4},
                                    .Size = {2, 2},
                                    .Stories = 1,
                                    .HasRoof = true};
    // The display and state parts have id fields of their own, so the house's id is copied into
    // both.
    record.Display.EntityId = record.EntityId;
    record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Built;
    record.States.Durability = Gauge::Constant(400, 0, 400);
    // Started 1200 seconds ago with 600 to go, so two thirds of the 1800 are past. Of six places,
    // two helpers leave four free and five leave one.
    record.States.Postprocess = Messages::Postprocess{
        .StartedAt = now - 1200, .EndsAt = now + 600, .Helpers = std::move(helpers), .MaxHelperCount = 6};
    // Made only if there is none yet, so samples run one after another can share it.
    if (!ArtifactManager::HasInstance()) Node::Create("Structures")->Add<ArtifactManager>();
    ArtifactManager::Instance()->AddArtifact(record);
    auto& tooltip = *node.Get<BuildPostprocessHelpTooltip>();
    tooltip.Set(*ArtifactManager::Instance()->Find(record.EntityId));
    tooltip.Show();
    SamplePlayers::Await();
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05f);
}

// Joined by &&, so the second sample is registered only if the first call gives true.
const bool registered =
    AddSample("Popup/BuildPostprocessHelpTooltip",
              [](Node& node) { Finishing(node, {"sample_friday", "sample_hana"}); }) &&
    AddSample(
        "Popup/BuildPostprocessHelpTooltip",
        [](Node& node) {
            Finishing(node, {"sample_friday", "sample_hana", "sample_turtle", "sample_mira", "sample_oskar"});
        },
        "five");

} // namespace

} // namespace Tarvish::Gallery
