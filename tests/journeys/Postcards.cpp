// The pictures of the README: the title, character creation, the island by day, built up, at dusk and in the rain.
// `tools/shots` plays it and puts them in docs/shots.
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/world/Terrain.h"
#include "render/camera/CameraController.h"
#include "render/screen/ScreenCapture.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"
#include "world/environment/TimeGauge.h"
#include "world/environment/WeatherManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <fstream>

namespace Tarvish::Testing {
namespace {

constexpr int PostcardQuality = 82;
/// A day is 20 minutes of game time: waiting for an hour goes in longer steps than playing does.
constexpr double HourStep = 0.25;
/// Far enough out to take in a hamlet.
constexpr float WideZoom = 0.7f;

/// Saves a picture as NAME.jpg beside the other screenshots, small enough for a page.
void SavePostcard(Player& player, const Image& picture, std::string_view name) {
    if (player.Shots().empty()) return;
    std::filesystem::create_directories(player.Shots());
    std::ofstream file(player.Shots() / Concat(name, ".jpg"), std::ios::binary);
    file << picture.EncodeJpeg(PostcardQuality);
    player.Expect(file.good(), "to save a postcard");
}

/// The world as a player keeps a picture of it, without the interface.
void WorldPostcard(Player& player, std::string_view name) {
    player.Wait(0.5);
    std::shared_ptr<Texture> capture;
    ScreenCapture::Capture(
        {.NoUI = true, .OnResult = {&player, [&](std::shared_ptr<Texture> result) { capture = result; }}});
    player.WaitUntil("the capture", [&] { return capture != nullptr; });
    SavePostcard(player, capture->Pixels(), name);
}

/// Saves what the screen shows as NAME.jpg beside the other screenshots, small enough for a page.
void Postcard(Player& player, std::string_view name) {
    player.Wait(0.5);
    SavePostcard(player, player.Look(), name);
}

void WaitForHour(Player& player, float hour) {
    player.Step(Concat("waiting until ", hour, " o'clock"));
    const double usual = std::exchange(player.FrameSeconds, HourStep);
    player.WaitUntil(
        "the hour", [&] { return TimeGauge::CheckTime(hour, hour + 0.5f); }, TimeGauge::TotalTimeInSec * 1.5);
    player.FrameSeconds = usual;
}

/// As a developer would: the weather command draws another weather until it is one of these.
void AskForWeather(Player& player, std::string_view name, std::initializer_list<WeatherManager::Weather> wanted) {
    player.Step(Concat("asking for ", name));
    const auto isWanted = [&] {
        return std::ranges::find(wanted, WeatherManager::Instance()->CurrentWeather()) != wanted.end();
    };
    for (int tries = 0; tries < 40 && !isWanted(); ++tries) {
        Connections::Frontend().Send(Messages::Cheat{._Cheat = "weather"});
        player.Wait(0.3);
    }
    player.Expect(isWanted(), "the weather to have turned");
    player.Wait(3);
}

/// The picture that a player keeps lacks the buttons over the world.
void ExpectCaptureWithoutInterface(Player& player) {
    player.Step("taking a picture without the interface");
    const Node& button = player.WaitFor("MenuButton");
    const Vector2 where = Player::CenterOf(button);
    const Image withInterface = player.Look();
    std::shared_ptr<Texture> capture;
    ScreenCapture::Capture(
        {.NoUI = true, .OnResult = {&player, [&](std::shared_ptr<Texture> result) { capture = result; }}});
    player.WaitUntil("the capture", [&] { return capture != nullptr; });
    const Image& world = capture->Pixels();
    if (!player.Shots().empty()) world.SavePng(player.Shots() / "capture_without_interface.png");
    const Color shown = withInterface.Pixel(int(where.x), int(where.y));
    const Color kept = world.Pixel(int(where.x), int(where.y));
    player.Expect(std::abs(shown.r - kept.r) + std::abs(shown.g - kept.g) + std::abs(shown.b - kept.b) > 0.1f,
                  "the menu button to be missing from the capture");
}

/// Whether a tile of land is there to build on, once its plants are gone.
bool IsBuildable(Point2 tile) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const TileObject* object = terrain.GetTileObject(tile);
    const uint8_t raw = terrain.TilePositionToRawBiome(tile);
    return object && !object->GetArtifact() && !Terrain::Util::IsCollidableMasked(raw) &&
           !Terrain::Util::IsNotPlantableMasked(raw) && !Terrain::Util::IsWater(Terrain::Util::GetUnmaskedBiome(raw));
}

/// The corner nearest the player of a block of land that size, within a few tiles.
std::optional<Point2> FindBlock(Point2 around, Point2 size) {
    for (int ring = 0; ring < 16; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Point2 corner = around + Point2(dx, dy) - size / 2;
                bool free = true;
                for (int x = 0; x < size.x && free; ++x) {
                    for (int y = 0; y < size.y && free; ++y) free = IsBuildable(corner + Point2(x, y));
                }
                if (free) return corner;
            }
        }
    }
    return std::nullopt;
}

/// A hamlet as a player builds one on the creative island: a house and a pavilion by a fenced field, a well, a
/// storage box and torches. The island's own command puts each up, as its build panel does.
void BuildHamlet(Player& player) {
    player.Step("building a hamlet");
    constexpr Point2 Size{11, 8};
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const std::optional<Point2> found = FindBlock(here, Size);
    player.Expect(found.has_value(), "a stretch of land for a hamlet");
    const Point2 o = *found;
    for (int x = 0; x < Size.x; ++x) {
        for (int y = 0; y < Size.y; ++y) {
            const TileObject* object = TerrainBase::Instance()->GetTileObject(o + Point2(x, y));
            if (object && object->NaturalObject) {
                Connections::Frontend().Send(Messages::DisappearEntityOnTile{
                    .EntityId = object->NaturalObject->EntityId, .Tile = object->NaturalObject->WorldTile});
            }
        }
    }
    player.WaitUntil("the plants to go", [&] {
        for (int x = 0; x < Size.x; ++x) {
            for (int y = 0; y < Size.y; ++y) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(o + Point2(x, y));
                if (object && object->NaturalObject) return false;
            }
        }
        return true;
    });
    // Felled trees take a while to fade.
    player.Wait(4);
    const auto put = [&](int entityType, Point2 at, std::string_view options = {}) {
        Connections::Frontend().Send(Messages::Cheat{Concat("immortal prop ", entityType, " position:", o.x + at.x, ",",
                                                            o.y + at.y, " ", options, " level:60")});
    };
    put(6001, {1, 4}, "tile:stone pillar:wood wall:wood roof:plank size:3,3");
    put(6002, {6, 5}, "tile:plank pillar:stone roof:leaf size:2,2");
    put(6021, {1, 1});
    put(6020, {3, 1});
    put(6020, {3, 2});
    for (int x = 0; x < 5; ++x) put(x == 2 ? 6011 : 6010, {x, 0});
    put(6033, {8, 2});
    put(6032, {6, 2});
    put(6054, {5, 4});
    put(6054, {8, 4});
    put(6050, {9, 1});
    player.WaitUntil("the hamlet to stand", [] { return ArtifactManager::Instance()->GetArtifacts().size() >= 14; });

    player.Step("looking over the hamlet");
    CameraController::Instance()->Target(Terrain::Util::TilePositionToClientPosition(o + Point2(5, 3), true), 1);
    CameraController::Instance()->ZoomRange(WideZoom, WideZoom, 1).Zoom(WideZoom, 1);
    player.Wait(3);
}

} // namespace

JOURNEY(postcards) {
    Road::AwaitTitle(player);
    Postcard(player, "title");
    Road::PressStart(player);

    Creator::AwaitFirstPage(player);
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::ChooseGender(player, false);
    Creator::ChooseJob(player, Shared::Player::Job::Farmer);
    Creator::Next(player);
    Creator::ChooseLook(player, "ColorTab", 1, 4);
    Creator::ChooseLook(player, "DisplayTab", 0, 1);
    Postcard(player, "creator");
    Creator::Next(player);
    Creator::GiveName(player, "Robin");
    Road::StepAshore(player);

    Road::Walk(player, 0.5);
    WaitForHour(player, 11);
    Postcard(player, "island_day");
    ExpectCaptureWithoutInterface(player);
    BuildHamlet(player);
    WorldPostcard(player, "island_built");
    CameraController::Instance()
        ->Target(nullptr, 1)
        .ZoomRange(CameraController::DefaultMinZoom, CameraController::DefaultMaxZoom, 1)
        .Zoom(1, 1);
    AskForWeather(player, "rain", {WeatherManager::Weather::Rainy, WeatherManager::Weather::HeavyRainy});
    Postcard(player, "island_rain");
    AskForWeather(player, "sunshine", {WeatherManager::Weather::Sunny});
    WaitForHour(player, 19.5f);
    Postcard(player, "island_dusk");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
