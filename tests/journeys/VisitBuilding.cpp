// Building on a friend's creative island: what the visitor puts up is saved on the host's island, and stays there
// after the visitor has gone home. On a saved world nothing changes, whatever a visiting game sends unasked.
#include "actors/control/PlayerController.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "devtools/console/Commands.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/building/BuildSystem.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "net/messages/world/Terrain.h"
#include "offline/saves/WorldContext.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "world/environment/WeatherManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using Logic::PlayGuide::PlayGuideSystem;
using Logic::PlayGuide::ToDoListSystem;

const Road::Castaway Host{.Name = "Robin", .Island = 1};
const Road::Castaway Visitor{.Name = "Friday", .Island = 0};
constexpr double LongPatience = 240;
constexpr std::string_view HouseBlueprint = "house_modular";
constexpr const char* HouseKeptStep = "keeping the visitor's house";
constexpr int CottageType = 6160;

std::vector<std::string> Houses() {
    std::vector<std::string> ids;
    if (!ArtifactManager::HasInstance()) return ids;
    for (const Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact->BlueprintId == HouseBlueprint) ids.push_back(artifact->EntityId);
    }
    return ids;
}

/// Land that the build grid would take, with nothing standing or growing on it.
bool IsOpen(Point2 tile) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const TileObject* object = terrain.GetTileObject(tile);
    const uint8_t raw = terrain.TilePositionToRawBiome(tile);
    return object && object->IsEmpty() && !Terrain::Util::IsCollidableMasked(raw) &&
           !Terrain::Util::IsNotPlantableMasked(raw) && !Terrain::Util::IsWater(Terrain::Util::GetUnmaskedBiome(raw));
}

/// The nearest place about `here` of `side` tiles a side whose every tile `wanted` takes.
Point2 NearestWhere(Point2 here, int side, bool (*wanted)(Point2)) {
    for (int reach = 1; reach < 16; ++reach) {
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                bool all = true;
                for (int i = 0; i < side * side && all; ++i) all = wanted(here + Point2(x + i % side, y + i / side));
                if (all) return here + Point2(x, y);
            }
        }
    }
    throw std::runtime_error("nothing of the kind near the player");
}

size_t Others() {
    return PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayers().size() : 0;
}

} // namespace

/// Whether a cottage stands on the tile, as this game sees it.
bool CottageOn(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    return object && object->GetArtifact() && object->GetArtifact()->EntityType == CottageType;
}

/// The four tiles that meet at the corner where a character comes ashore, which is the corner of the tile it stands on.
std::array<Point2, 4> TilesAtLanding(Point2 tile) {
    return {tile, tile - Point2(1, 0), tile - Point2(0, 1), tile - Point2::one};
}

/// The host's part: it builds a cottage over a corner of its landing, then waits on its creative island for a visitor
/// to build, and to leave.
JOURNEY(builder_host) {
    Road::ReachIsland(player, Host);
    player.KeepsRealTime = true;
    player.Step("building a cottage over the landing");
    {
        // Two of the four tiles that meet at the landing's corner, wherever the ground lets the cottage stand.
        const Point2 landing = PlayerBehavior::LocalPlayer()->CurrentTile();
        for (const Point2 origin : {landing - Point2(2, 1), landing - Point2(0, 1), landing - Point2(1, 2),
                                    landing - Point2(1, 0), landing - Point2(2, 2), landing}) {
            Connections::Frontend().Send(
                Messages::Cheat{Concat("prop ", CottageType, " position:", origin.x, ",", origin.y)});
            player.Wait(1);
            if (std::ranges::any_of(TilesAtLanding(landing), CottageOn)) break;
        }
        player.Expect(std::ranges::any_of(TilesAtLanding(landing), CottageOn), "a cottage at the landing");
        // Out of the cottage's way, to where the host waits.
        StructureSteps::WalkTo(player, landing + Point2(4, 4));
    }
    player.Look("cottage_at_the_landing");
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
    // The host speaks the other language: every refusal that it sends must still read in the visitor's.
    const std::string hostLocale = LocalizeSystem::Locale() == "ko_KR" ? "en_US" : "ko_KR";
    HostDevice device(player, {"builder_host", "--locale", hostLocale});
    OtherGame& host = device.Game;

    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    player.WaitUntil("the host to wait", [&] { return host.HasSaid("waiting for a visitor to build"); }, LongPatience);

    Road::SailToHost(player, LongPatience);

    player.Step("landing beside the host's cottage, not inside it");
    {
        const Point2 landed = PlayerBehavior::LocalPlayer()->CurrentTile();
        player.WaitUntil("the host's cottage at the landing", [&] {
            for (int y = -3; y <= 3; ++y)
                for (int x = -3; x <= 3; ++x)
                    if (CottageOn(landed + Point2(x, y))) return true;
            return false;
        });
        player.Look("landed_beside_the_cottage");
        player.Expect(std::ranges::none_of(TilesAtLanding(landed), CottageOn),
                      Concat("the visitor ashore clear of the cottage, not at ", landed.ToString()));
    }

    player.Step("sending a structure order that cannot be read");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    Connections::Frontend().Send(
        Messages::Cheat{Concat("prop 6001 position:", here.x + 2, ",", here.y + 2, " size:-1,1")});
    player.WaitFor(Player::Label(L10N::T::_("{0} 명령을 읽을 수 없습니다.", "prop")));
    player.Wait(1);
    player.Expect(Houses().empty(), "nothing built of it");
    player.Look("malformed_order_refused");

    player.Step("building a house on a tree");
    // The host holds a visitor to the build grid's ground, whatever the visitor's game sends.
    const Point2 tree = NearestWhere(here, 1, [](Point2 tile) {
        const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
        return object && object->NaturalObject;
    });
    // One tile, the tree's own: the host's cottage may stand beside it.
    Connections::Frontend().Send(Messages::Cheat{Concat("prop 6001 position:", tree.x, ",", tree.y, " size:1,1")});
    player.WaitFor(Player::Label(L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.",
                                            TerrainBase::Instance()->GetTileObject(tree)->NaturalObject->GetName())));
    player.Wait(1);
    player.Expect(Houses().empty(), "no house on the tree");
    player.Look("house_on_tree_refused");

    player.Step("building a house on the host's island");
    // Clear of both players: a house put up around a player walls them in, whoever built it.
    const auto clearOfPlayers = [](Point2 origin) {
        std::vector<PlayerBehavior*> players = PlayerManager::Instance()->GetPlayers();
        players.push_back(PlayerBehavior::LocalPlayer());
        return std::ranges::none_of(players, [&](const PlayerBehavior* someone) {
            const Point2 in = someone->CurrentTile() - origin;
            return in.x >= -1 && in.y >= -1 && in.x <= 2 && in.y <= 2;
        });
    };
    Point2 open = NearestWhere(here, 2, IsOpen);
    for (const Point2 aside : {Point2(4, 4), Point2(-5, 4), Point2(4, -5), Point2(-5, -5)}) {
        if (clearOfPlayers(open)) break;
        open = NearestWhere(here + aside, 2, IsOpen);
    }
    player.Expect(clearOfPlayers(open), "open ground for a house, clear of both players");
    Connections::Frontend().Send(Messages::Cheat{
        Concat("prop 6001 position:", open.x, ",", open.y, " size:2,2 tile:plank pillar:wood wall:wood roof:leaf")});
    player.WaitUntil("the house to stand", [] { return !Houses().empty(); });
    player.Wait(1);
    player.Look("built_on_host");

    player.Step("walking to the middle of the house just built: in by its doorway or not at all");
    {
        // Whoever builds it, its walls come up on the visitor's ground with it and stop the visitor's keys; a house
        // goes up with a doorway at the west end of its south wall, between the posts of its frame.
        const Artifact& built = *ArtifactManager::Instance()->Find(Houses().front());
        const float side = 2.0f * Terrain::Util::SingleTileSize;
        std::vector<Vector3> crossings;
        const Owner watching;
        Vector3 before = PlayerBehavior::LocalPlayer()->GetNode()->ToWorld(Vector3(0));
        Frame::On(Frame::Phase::Render).Add(&watching, [&] {
            const Vector3 now = PlayerBehavior::LocalPlayer()->GetNode()->ToWorld(Vector3(0));
            const Vector3 corner = built.GetNode()->ToWorld(Vector3(0));
            const auto within = [&](Vector3 at) {
                const Vector3 in = at - corner;
                return in.x > 0 && in.z > 0 && in.x < side && in.z < side;
            };
            if (within(before) != within(now)) crossings.push_back((before + now) / 2.0f - corner);
            before = now;
        });
        StructureSteps::WalkTo(player, open + Point2(1, 1));
        for (const Vector3& crossed : crossings) {
            const bool byDoorway = std::abs(crossed.z) < 40 && crossed.x > 28 && crossed.x < side / 2 - 28;
            player.Expect(byDoorway, Concat("the visitor in by the doorway, not through the wall at ", int(crossed.x),
                                            ",", int(crossed.z), " of the house"));
        }
    }

    player.Look("visitor_at_the_new_walls");

    player.Step("building a well on the house");
    // The host checks the place whoever asks: nothing stands on another, whatever the visitor's own tiles show.
    const std::size_t structures = ArtifactManager::Instance()->GetArtifacts().size();
    Connections::Frontend().Send(Messages::Cheat{Concat("prop 6033 position:", open.x + 1, ",", open.y)});
    player.WaitFor(Player::Label(L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.",
                                            Yaml::ArtifactPrototypeDict::GetBlueprint(6001)->name.ToString())));
    player.Wait(1);
    player.Expect(ArtifactManager::Instance()->GetArtifacts().size() == structures, "no well on the house");
    player.Look("well_on_house_refused");

    player.Step("going home");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.Expect(Houses().empty(), "the house not to be on the visitor's own island");
    player.WaitUntil("the host to keep the house", [&] { return host.HasSaid(HouseKeptStep); }, LongPatience);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

namespace {

constexpr const char* SavedHouse = "saved-house";
constexpr const char* SavedHouseKeptStep = "keeping the saved world as it was";

/// The tile of a natural object standing near the tile, as this game sees it.
std::optional<Point2> NaturalNear(Point2 around) {
    for (int reach = 1; reach < 8; ++reach)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(around + Point2(dx, dy));
                if (object && object->NaturalObject && object->NaturalObject->GetNode()->IsActive())
                    return around + Point2(dx, dy);
            }
    return std::nullopt;
}

bool NaturalStandsAt(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    return object && object->NaturalObject && object->NaturalObject->GetNode()->IsActive();
}

constexpr Point2 SavedHouseTile{60, 70};

bool InsideSavedHouse(Point2 tile) {
    const Point2 in = tile - SavedHouseTile;
    return in.x >= 0 && in.y >= 0 && in.x < 2 && in.y < 2;
}

/// A saved copy of the home waters, with a house beside the landing place.
void SaveWorldWithHouse(const fs::path& data) {
    Offline::WorldContext world;
    world.PlayerSlot = 0;
    world.TerrainId = "pe10gr_1";
    Messages::AppearArtifact house{.EntityId = SavedHouse,
                                   .EntityType = 6001,
                                   .Tile = SavedHouseTile,
                                   .Size = {2, 2},
                                   .Stories = 1,
                                   .HasRoof = true};
    house.Display.EntityId = house.States.EntityId = SavedHouse;
    house.Display.Parts = {
        {"tile", "tile_plank"}, {"pillar", "pillar_wood"}, {"wall", "wall_wood"}, {"roof", "roof_leaf"}};
    house.States.BuildingState = Shared::Building::BuildingState::Completed;
    world.Artifacts[SavedHouse] = house;
    const fs::path file = data / "offline" / "home" / Concat("0", Offline::WorldContext::Extension);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << Json::Write(world);
}

} // namespace

/// The host's part on a saved world: a visitor comes, asks for changes that the menu does not offer, and goes.
JOURNEY(saved_host) {
    Road::ReachIsland(player, Host);
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    // The host's own clock changes the weather; the visitor's below does not.
    player.WaitFor("DayClockGroup/Clock/Change");
    player.KeepsRealTime = true;
    player.Step("waiting for a visitor");
    player.WaitUntil("the visitor to come", [] { return Others() == 1; }, LongPatience);
    player.Step("seeing the visitor off");
    // The host shows the visitor's figure where the visitor's own game has it: never within the walls.
    std::optional<Point2> walledIn;
    player.WaitUntil(
        "the visitor to leave",
        [&] {
            if (!PlayerManager::HasInstance()) return false;
            for (const PlayerBehavior* other : PlayerManager::Instance()->GetPlayers())
                if (InsideSavedHouse(other->CurrentTile())) walledIn = other->CurrentTile();
            return Others() == 0;
        },
        LongPatience);
    player.Expect(!walledIn, "the visitor's figure never inside the house's walls");
    player.Wait(1);
    const Artifact* house = ArtifactManager::Instance()->Find(SavedHouse);
    player.Expect(house && house->Stories.Value() == 1 && !house->ArtifactState.Scribble, "the house as it was");
    player.Step(SavedHouseKeptStep);
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

JOURNEY(visit_saved) {
    HostDevice device(player, {"saved_host"}, SaveWorldWithHouse);
    OtherGame& host = device.Game;

    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    player.WaitUntil("the host to wait", [&] { return host.HasSaid("waiting for a visitor"); }, LongPatience);
    Road::SailToHost(player, LongPatience);

    player.Step("the host's guide asks the visitor nothing");
    // The guide would begin as soon as the ground around the player had loaded, K first.
    player.WaitUntil("the ground around the visitor", [] { return PlayerBehavior::LocalPlayer() != nullptr; });
    player.Wait(4);
    player.Expect(!player.Find("Talk/Box/Text"), "no word of K to a visitor");
    player.Expect(PlayGuideSystem::Instance()->GetCurrentEvent() == PlayGuideSystem::BlankEvent(),
                  Concat("no guide event for a visitor, not ", PlayGuideSystem::Instance()->GetCurrentEvent()->Name));
    player.Expect(ToDoListSystem::Instance()->CollectionCount() == 0, "no to-do card for a visitor");
    player.Look("visitor_asked_nothing");

    player.Step("walking into the host's house, which has no door");
    player.WaitUntil("the host's house", [] { return ArtifactManager::Instance()->Find(SavedHouse) != nullptr; });
    {
        // Its walls stop the visitor as they stop the host: the visitor's keys push on at the middle of its floor.
        const Point2 corner = ArtifactManager::Instance()->Find(SavedHouse)->WorldTile;
        StructureSteps::WalkTo(player, corner + Point2(1, 1));
        const Point2 at = PlayerBehavior::LocalPlayer()->CurrentTile();
        player.Expect(!InsideSavedHouse(at), Concat("the visitor outside the walls, not on ", at.x, ",", at.y));
        player.Look("visitor_at_the_walls");
    }

    player.Step("asking the host's world for changes that its menu does not offer");
    player.WaitUntil("the host's house", [] { return ArtifactManager::Instance()->Find(SavedHouse) != nullptr; });
    const Point2 tile = ArtifactManager::Instance()->Find(SavedHouse)->WorldTile;
    const std::string text = "mine now";
    Connections::Frontend().Send(Messages::Scribble{.EntityId = SavedHouse,
                                                    .Tile = tile,
                                                    .Type = Shared::MessageBoard::Drawing::Text,
                                                    .Data = Bytes(text.begin(), text.end())});
    Connections::Frontend().Send(Messages::ExtendFloor{.EntityId = SavedHouse, .Tile = tile, .WithRoof = true});
    Connections::Frontend().Send(Messages::DestructArtifact{.EntityId = SavedHouse, .Tile = tile});
    const std::optional<Point2> tree = NaturalNear(tile);
    player.Expect(tree.has_value(), "a tree near the host's house");
    Connections::Frontend().Send(Messages::DisappearEntityOnTile{.Tile = *tree});
    // As the developer console sends it: the host builds nothing, and says why.
    const std::size_t structures = ArtifactManager::Instance()->GetArtifacts().size();
    Development::Commands::Instance()->Cheat(Concat("prop 6001 position:", tile.x + 4, ",", tile.y));
    player.WaitUntil("the console to print the host's refusal", [] {
        const auto& lines = Development::DeveloperConsole::Instance().Lines();
        return !lines.empty() && lines.back().starts_with("==X ");
    });
    player.Wait(3);
    player.Expect(ArtifactManager::Instance()->GetArtifacts().size() == structures,
                  "no structure built by the visitor's command");
    player.Expect(ArtifactManager::Instance()->Find(SavedHouse) != nullptr, "the host's house to stand");
    player.Expect(NaturalStandsAt(*tree), "the tree that the visitor asked to take away to stand");
    player.Look("saved_house_stands");

    player.Step("quickening the visitor's walk from the console");
    // The host would put a walk faster than a walker's back again and again: the visitor keeps its pace.
    Development::Commands::Instance()->Cheat("qm 3");
    const auto& said = Development::DeveloperConsole::Instance().Lines();
    player.Expect(!said.empty() && said.back().starts_with("==X qm"), "the console to say that the host sets the pace");
    player.Expect(PlayerController::Instance()->CheatMoveSpeedMultiply == 1, "the visitor's walk at its own pace");

    player.Step("arranging the doors of the host's house");
    // What the refusals of the orders above said has gone by now.
    player.Wait(5);
    Artifact* saved = ArtifactManager::Instance()->Find(SavedHouse);
    auto* building = saved ? saved->GetArtifactComponent<ModularArtifact>() : nullptr;
    player.Expect(building && saved->Models, "the host's house to be a building");
    // As the add-on editor leaves it while the doors are being arranged.
    saved->Models->SetActive(false);
    BuildSystem::PlaceAddons(*building, building->GetAddons());
    player.WaitFor(Player::Label("이 섬에서는 할 수 없는 일입니다."));
    player.WaitUntil("the house's walls back", [] {
        const Artifact* house = ArtifactManager::Instance()->Find(SavedHouse);
        return house && house->Models && house->Models->GetActive();
    });
    player.Look("saved_house_doors_refused");

    player.Step("clicking the host's clock");
    player.WaitFor("DayClockGroup/Clock");
    player.Expect(!player.Find("DayClockGroup/Clock/Change"), "no mark of a weather change on a visitor's clock");
    const WeatherManager::Weather weather = WeatherManager::Instance()->CurrentWeather();
    player.Click("DayClockGroup/Clock");
    player.Wait(3);
    player.Expect(WeatherManager::Instance()->CurrentWeather() == weather, "the host's weather as it was");
    player.Look("visitor_clock");
    // As an older visitor's game sends it on the click.
    Connections::Frontend().Send(Messages::Cheat{"weather"});
    player.WaitFor(Player::Label("섬의 주인만 할 수 있는 일입니다."));
    player.Wait(3);
    player.Expect(WeatherManager::Instance()->CurrentWeather() == weather, "the host's weather still as it was");
    player.Click("DayClockGroup/Clock");
    player.Look("visitor_weather_refused");

    player.Step("going home");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.WaitUntil("the host to keep its world", [&] { return host.HasSaid(SavedHouseKeptStep); }, LongPatience);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

} // namespace Tarvish::Testing
