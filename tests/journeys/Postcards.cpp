// The pictures of the README: the title, character creation, the island by day, a homestead built on it, the island
// at dusk and in the rain, a full bag and a pasture.
// `tools/shots` plays it and puts them in docs/shots.
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "render/screen/ScreenCapture.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Homestead.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "world/environment/TimeGauge.h"
#include "world/environment/WeatherManager.h"
#include "world/terrain/Util.h"

#include <fstream>

namespace Tarvish::Testing {
namespace {

constexpr int PostcardQuality = 82;
/// A day is 20 minutes of game time: waiting for an hour goes in longer steps than playing does.
constexpr double HourStep = 0.25;

/// Saves what the screen shows as NAME.jpg beside the other screenshots, small enough for a page.
void Postcard(Player& player, std::string_view name) {
    player.Wait(0.5);
    // The PNG beside it is for looking at; only the JPEG goes to docs/shots.
    const Image picture = player.Look(name);
    if (player.Shots().empty()) return;
    std::filesystem::create_directories(player.Shots());
    std::ofstream file(player.Shots() / Concat(name, ".jpg"), std::ios::binary);
    file << picture.EncodeJpeg(PostcardQuality);
    player.Expect(file.good(), "to save a postcard");
}

void WaitForHour(Player& player, float hour) {
    player.Step(Concat("waiting until ", hour, " o'clock"));
    const double usual = std::exchange(player.FrameSeconds, HourStep);
    player.WaitUntil(
        "the hour", [&] { return TimeGauge::CheckTime(hour, hour + 0.5f); }, TimeGauge::TotalTimeInSec * 1.5);
    player.FrameSeconds = usual;
    // Hours without input doze the character off; the pictures show it awake, as a step wakes it.
    if (PlayerController::MotionUpdater().IsSleep()) {
        Road::Walk(player, 0.2);
        player.WaitUntil("the character to wake", [] { return !PlayerController::MotionUpdater().IsSleep(); });
    }
}

/// Of the real clock, how long a weather draw is given to show on the island.
constexpr double DrawSeconds = 10;

/// As a developer would: the weather command draws another weather until it is one of these.
void AskForWeather(Player& player, std::string_view name, std::initializer_list<WeatherManager::Weather> wanted) {
    player.Step(Concat("asking for ", name));
    const auto isWanted = [&] {
        return std::ranges::find(wanted, WeatherManager::Instance()->CurrentWeather()) != wanted.end();
    };
    // One draw at a time, each given time to show on the island before the next is asked for: a draw still on its
    // way would change the weather again after it was found. A draw may leave what the island shows as it was, so
    // the wait for it ends without failing, and the next draw is asked for.
    for (int tries = 0; tries < 40 && !isWanted(); ++tries) {
        const WeatherManager::Weather before = WeatherManager::Instance()->CurrentWeather();
        Connections::Frontend().Send(Messages::Cheat{._Cheat = "weather"});
        for (const double until = Time::Real() + DrawSeconds;
             WeatherManager::Instance()->CurrentWeather() == before && Time::Real() < until;)
            player.Wait(0.1);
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

/// What a player carries after a while on the island: materials, food, seeds, tools, clothes and an instrument.
constexpr std::string_view Haul[] = {"log",
                                     "log",
                                     "branch",
                                     "plank",
                                     "stone",
                                     "clay",
                                     "reed",
                                     "leaf",
                                     "rope",
                                     "fabric",
                                     "berry",
                                     "coconut",
                                     "berry_skewer",
                                     "fresh_water",
                                     "clay_jar",
                                     "seed_corn",
                                     "seed_carrot",
                                     "seed_pumpkin",
                                     "axe_stone",
                                     "hammer_stone",
                                     "knife_stone",
                                     "hat_straw",
                                     "clothes_waiter",
                                     "dye_berry",
                                     "calming_herb",
                                     "repair_kit",
                                     "instrument_flute",
                                     "window_01_lattice"};

void FullBag(Player& player) {
    player.Step("filling the bag");
    const size_t before = InventorySystem::Instance()->PlayerItemList().size();
    for (const std::string_view prototype : Haul)
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", prototype, " 1")});
    player.WaitUntil("the haul in the bag",
                     [&] { return InventorySystem::Instance()->PlayerItemList().size() >= before + std::size(Haul); });
    player.Step("opening the bag");
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.5);
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    const auto axe = std::ranges::find(items, std::string("axe_stone"), &ItemData::PrototypeId);
    if (ItemIconWidget* icon = axe == items.end() ? nullptr : UIManager::Inventory()->FindItem((*axe)->Id))
        player.ClickAt(Player::CenterOf(*icon->GetNode()));
    Postcard(player, "bag");
    player.Press(KeyCode::I);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
}

/// Three reins out to graze; the picture is taken beside the first of their animals to turn up.
void Pasture(Player& player) {
    const Point2 near =
        Point2(Terrain::Util::ClientPositionToTilePosition(Homestead::GrazePets(player)->Position())) - Point2(0, 2);
    Connections::Frontend().Send(Messages::Cheat{Concat("m ", near.x, " ", near.y)});
    player.WaitUntil("the player beside the pasture",
                     [&] { return PlayerController::Player().CurrentTile().Distance(near) <= 1.5; });
    player.WaitUntilGone("LoadingCurtainGroup", 60);
    player.Wait(1);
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
    Road::PassGuide(player);

    Road::Walk(player, 0.5);
    WaitForHour(player, 11);
    Postcard(player, "island_day");
    ExpectCaptureWithoutInterface(player);
    Homestead::Build(player);
    Postcard(player, "island_built");
    player.Step("opening the world map");
    player.Click("MinimapGroup/Frame");
    player.WaitFor("WorldMapGroup/Close");
    Postcard(player, "world_map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");
    FullBag(player);
    Pasture(player);
    Postcard(player, "island_pasture");
    AskForWeather(player, "rain", {WeatherManager::Weather::Rainy, WeatherManager::Weather::HeavyRainy});
    Postcard(player, "island_rain");
    AskForWeather(player, "sunshine", {WeatherManager::Weather::Sunny});
    WaitForHour(player, 19.5f);
    Postcard(player, "island_dusk");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
