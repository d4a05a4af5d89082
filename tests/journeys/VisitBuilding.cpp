// Building on a friend's creative island: what the visitor puts up is saved on the host's island, and stays there
// after the visitor has gone home.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;

const Road::Castaway Host{.Name = "Robin", .Island = 1};
const Road::Castaway Visitor{.Name = "Friday", .Island = 0};
constexpr double LongPatience = 240;
constexpr std::string_view HouseBlueprint = "house_modular";
constexpr const char* HouseKeptStep = "keeping the visitor's house";

std::vector<std::string> Houses() {
    std::vector<std::string> ids;
    if (!ArtifactManager::HasInstance()) return ids;
    for (const Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact->BlueprintId == HouseBlueprint) ids.push_back(artifact->EntityId);
    }
    return ids;
}

size_t Others() {
    return PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayers().size() : 0;
}

} // namespace

/// The host's part: it waits on its creative island for a visitor to build, and to leave.
JOURNEY(builder_host) {
    Road::ReachIsland(player, Host);
    player.KeepsRealTime = true;
    player.Step("waiting for a visitor to build");
    player.WaitUntil("a house that the visitor built", [] { return !Houses().empty(); }, LongPatience);
    const std::string house = Houses().front();
    player.Look("visitor_built");

    player.Step("seeing the visitor off");
    player.WaitUntil("the visitor to leave", [] { return Others() == 0; }, LongPatience);
    player.Wait(1);
    player.Expect(Houses() == std::vector{house}, "the house to stay after its builder left");

    player.Step("coming back to the island");
    player.Restart();
    Road::ReachIsland(player, Host);
    player.Wait(1);
    player.Expect(Houses() == std::vector{house}, "the house to be saved on the host's island");
    player.Step(HouseKeptStep);
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

JOURNEY(visit_building) {
    LocalNetwork::Isolate();
    const fs::path folder = Files::DataFolder() / "other_device";
    fs::remove_all(folder);
    std::vector<std::string> hostJourney{"builder_host"};
    if (!player.Shots().empty()) hostJourney.insert(hostJourney.end(), {"--shots", player.Shots() / "host"});
    OtherGame host(hostJourney, folder / "data");
    LocalNetwork::JoinAsVisitor(host.Id());

    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    player.WaitUntil("the host to wait", [&] { return host.HasSaid("waiting for a visitor to build"); }, LongPatience);

    player.Step("sailing to the host's island");
    Road::ChooseFromMenu(player, "Connect");
    player.WaitFor(Concat("GenericSelector/'", LocalNetwork::HostAddress, "'"), LongPatience);
    player.Click(Concat("GenericSelector/'", LocalNetwork::HostAddress, "'"));
    player.Click("GenericSelector/Confirm");
    player.WaitFor(Concat("MessageBox/'", LocalNetwork::HostAddress, "'"));
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitUntil("to leave the own island", [] { return !GameManager::IsMainScene(); });
    Road::StepAshore(player);

    player.Step("building a house on the host's island");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    Connections::Frontend().Send(Messages::Cheat{Concat("prop 6001 position:", here.x + 2, ",", here.y + 2,
                                                        " size:2,2 tile:plank pillar:wood wall:wood roof:leaf")});
    player.WaitUntil("the house to stand", [] { return !Houses().empty(); });
    player.Wait(1);
    player.Look("built_on_host");

    player.Step("going home");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.Expect(Houses().empty(), "the house not to be on the visitor's own island");
    player.WaitUntil("the host to keep the house", [&] { return host.HasSaid(HouseKeptStep); }, LongPatience);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

} // namespace Tarvish::Testing
