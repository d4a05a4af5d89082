// The map's screens on a small island of the gallery's own, partly under fog, with a few points of interest.
#include "Samples.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/map/Warp.h"
#include "ui/screens/hud/fatigue/MinimapFatigueWarningWidget.h"
#include "ui/screens/map/ExploreReward.h"
#include "ui/screens/map/MapActionButtonSelector.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/ScreenCaptureGroup.h"
#include "ui/screens/map/SharedMapContext.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/map/WorldMapWidgets.h"
#include "ui/screens/map/balloons/BalloonContainer.h"
#include "ui/screens/social/SharePointConfirmPopup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Tarvish::Gallery {

namespace {

constexpr int Side = 160;

/// A round island: beach, meadows and woods, a lake, and a rocky knoll.
std::string SampleBiomes() {
    std::string bytes(static_cast<std::size_t>(Side) * Side, 12);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float dx = x - Side * 0.5f, dy = y - Side * 0.52f;
            const float wobble = 6 * std::sin(x * 0.11f) + 5 * std::cos(y * 0.13f);
            const float radius = std::sqrt(dx * dx + dy * dy) + wobble;
            uint8_t biome = 12;
            if (radius < 62) biome = 10;
            if (radius < 57) biome = 5;
            if (radius < 57 && std::sin(x * 0.09f) + std::cos(y * 0.07f) > 0.6f) biome = 0;
            if (std::hypot(x - 70.f, y - 96.f) < 9) biome = 14;
            if (std::hypot(x - 102.f, y - 66.f) < 6) biome = 128 | 7;
            bytes[static_cast<std::size_t>(y) * Side + x] = static_cast<char>(biome);
        }
    }
    return bytes;
}

/// All but the island's eastern end is explored.
BitArray2D SampleFog() {
    BitArray2D revealed(Side / 16, Side / 16);
    for (int x = 0; x < Side / 16; ++x)
        for (int y = 0; y < Side / 16; ++y) revealed.Set(x, y, x < 7);
    return revealed;
}

void PlacePoints() {
    using Logic::Map::IndicatorType;
    MapSystem::AddMapIconIndicator("icon_map_port", {40, 52}, IndicatorType::Dock, 35, true, {});
    MapSystem::AddMapIconIndicator("icon_map_warphole", {88, 110}, IndicatorType::Warphole, 30, true, {});
    MapSystem::AddMapIconIndicator("icon_map_warphole", {120, 80}, IndicatorType::Warphole, 30, false, {});
    MapSystem::AddMapIconIndicator("icon_map_house", {76, 74}, IndicatorType::MyHome, 35, true, {});
}

void ShowMinimap(Node&) {
    MapContext& map = *MapContext::Instance();
    map.ShowIsland("gallery", Side, SampleBiomes(), SampleFog());
    map.FocusToTilePostion({72, 70});
    PlacePoints();
    Frame::Step(0.1);
}

/// The same, with the player in danger of exhaustion: the map's frame blinks.
void ShowMinimapExhausted(Node& screen) {
    ShowMinimap(screen);
    Ref(screen.GetInChildren<MinimapFatigueWarningWidget>(Inactive::Include))
        ->OnFatigueLevelChanged(FatigueSystem::FatigueLevel::Danger);
    Frame::Step(0.2);
}

void ShowWorldMap(Node& screen) {
    Node* dock = screen.FindDescendant("Dock");
    if (!MapContext::HasInstance()) Templates::Instantiate("ui/map/map_view", dock);
    MapContext& map = *MapContext::Instance();
    map.ShowIsland("gallery", Side, SampleBiomes(), SampleFog());
    map.Attach(true, dock);
    map.Scale(2.4f);
    map.FocusToTilePostion({80, 80});
    PlacePoints();
    Frame::Step(0.1);
}

/// A place that another player named in chat, under a name that tries markup, and a camp's pin with its icon.
void ShowWorldMapBalloons(Node& screen) {
    ShowWorldMap(screen);
    PlayerInfo sharer;
    sharer.Valid = true;
    sharer.EntityId = "friday";
    sharer.Name = "[b]Friday[/b] [ff0000]x[-]";
    BalloonContainer& balloons = *BalloonContainer::Instance();
    balloons.AddAnnounceBalloon(AnnounceType::MyPosition, 70, 84, sharer);
    balloons.AddAnnounceBalloon(AnnounceType::GeneralPoint, 94, 70, "camp", "icon_map_bonfire", "Camp", 0);
    Frame::Step(0.1);
}

/// On an island of an archipelago above the first unstable factor, whose card says so.
void ShowUnstableWorldMap(Node& screen) {
    Yaml::Util::Loader::Load();
    const auto region = GameManager::Region;
    const auto archipelago = GameManager::Archipelago;
    GameManager::Region = std::make_shared<const Region>(Messages::Region{
        .Id = "gallery", .TemplateId = "pe10gr_1", .Role = Shared::Region::Role::Rural, .Name = "Ember Reach"});
    GameManager::Archipelago =
        std::make_shared<const Messages::Archipelago>(Messages::Archipelago{.UnstableFactor = 3});
    ShowWorldMap(screen);
    Part<WorldMapEnvWidget>(screen, "Island").UpdateRegion();
    Frame::Step(0.1);
    GameManager::Region = region;
    GameManager::Archipelago = archipelago;
}

/// The column of ways out on a rural island of the online world: home, and back to the island explored last with the
/// port found here beside it under the button's arrow.
void ShowWorldMapButtons(Node& screen) {
    Yaml::Util::Loader::Load();
    const auto mode = std::exchange(GameManager::ClusterMode, ClusterMode::Online);
    const auto region = GameManager::Region;
    const Messages::Region here{
        .Id = "gallery", .TemplateId = "pe10gr_1", .Role = Shared::Region::Role::Rural, .Name = "Ember Reach"};
    GameManager::Region = std::make_shared<const Region>(here);
    auto& frontend = Connections::Frontend();
    frontend.Handle(Messages::Points{.LastReturnPoint = Messages::RegionTile{.Region = here, .Tile = {40, 52}}});
    frontend.Handle(Messages::ExploredPOIs{
        .POIs = {{.Tile = {40, 52}, .Type = Shared::System::PointOfInterest::Port, .IsExplored = true}}});
    ShowWorldMap(screen);
    // Opened here, after the island is set: the buttons' table is made from the island the screen first opens on.
    screen.Get<WorldMapGroup>()->Open();
    Frame::Step(0.3);
    GameManager::ClusterMode = mode;
    GameManager::Region = region;
}

/// Opened by its own filling; its tidying forgets the points that it told the map.
bool AddOwnEntry(std::string name, std::function<void(Node&)> fill, std::string variant) {
    Samples().push_back({.Template = std::move(name),
                         .Variant = std::move(variant),
                         .Fill = std::move(fill),
                         .OwnEntry = true,
                         .Tidy = [](Node&) {
                             Connections::Frontend().Handle(Messages::Points{});
                             Connections::Frontend().Handle(Messages::ExploredPOIs{});
                         }});
    return true;
}

/// A slot's other ways out, as its button's arrow lists them.
void ShowButtonSelector(Node& popup) {
    auto& selector = *popup.Get<MapActionButtonSelector>();
    selector.BeginLoad();
    selector.Add(1, "icon_map_port", WorldMapGroup::ButtonName(WorldMapGroup::ButtonType::WarpToPort));
    selector.Add(2, "icon_map_privateisland",
                 WorldMapGroup::ButtonName(WorldMapGroup::ButtonType::ReturnToPersonalEstate));
    selector.Add(3, "icon_map_civilizedisland",
                 WorldMapGroup::ButtonName(WorldMapGroup::ButtonType::ReturnToUrbanEstate));
    selector.EndLoad();
    selector.Show();
}

/// Another island's map, as a pin in chat opens it.
void ShowSharedMap(Node& screen) {
    if (!MapContext::HasInstance()) Templates::Instantiate("ui/map/map_view", screen.FindDescendant("Map"));
    auto& map = Part<SharedMapContext>(screen, "Map");
    Messages::RegionMapInfo info{.RegionId = "gallery-coral", .TerrainId = "gallery-coral", .TileCount = {Side, Side}};
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 10; ++y) info.DefoggedChunks.Chunks.push_back({Point2(x, y)});
    map.ShowIsland(info, SampleBiomes());
    PlayerInfo sharer;
    sharer.Name = "Friday";
    sharer.EntityId = "friday";
    map.FocusToTilePostion({60, 70});
    map.SetPinInfo(sharer, {60, 70});
    Part<UILabel>(screen, "Island").SetText("Coral Shelf");
    Frame::Step(0.1);
}

/// A picture of the display's size, as the shutter takes one: a sky over a sea, and a round sun that shows whether
/// the preview keeps its proportions.
std::shared_ptr<Texture> SamplePicture() {
    const int width = Screen::Width(), height = Screen::Height();
    Image picture(width, height, Color{0.36f, 0.55f, 0.72f});
    const float radius = 0.12f * static_cast<float>(std::min(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float up = static_cast<float>(y) / static_cast<float>(height);
            const bool sea = up < 0.45f;
            Color color =
                sea ? Color{0.12f, 0.38f + 0.2f * up, 0.52f} : Color{0.93f - 0.4f * up, 0.7f, 0.5f + 0.3f * up};
            const float dx = static_cast<float>(x) - 0.5f * static_cast<float>(width);
            const float dy = static_cast<float>(y) - 0.62f * static_cast<float>(height);
            if (dx * dx + dy * dy < radius * radius) color = Color{1, 0.86f, 0.45f};
            picture.SetPixel(x, y, color);
        }
    }
    return std::make_shared<Texture>(std::move(picture));
}

const bool registered =
    AddSample("ui/screens/map/MinimapGroup", ShowMinimap) &&
    AddSample("ui/screens/map/MinimapGroup", ShowMinimapExhausted, "exhausted") &&
    AddSample("ui/screens/map/SharedMapGroup", ShowSharedMap) &&
    AddSample("Popup/SharePointConfirmPopup",
              [](Node& popup) {
                  auto& share = *popup.Get<SharePointConfirmPopup>();
                  share.Set({80, 80}, {}, {}, {}, std::nullopt, {});
                  share.Show();
              }) &&
    AddSample("Popup/MapActionButtonSelector", ShowButtonSelector) &&
    // First of the world map's: the screen is kept from one picture to the next, and makes its buttons' table once.
    AddOwnEntry("ui/screens/map/WorldMapGroup", ShowWorldMapButtons, "buttons") &&
    AddSample("ui/screens/map/WorldMapGroup", ShowWorldMap) &&
    AddSample("ui/screens/map/WorldMapGroup", ShowWorldMapBalloons, "balloons") &&
    AddSample("ui/screens/map/ScreenCaptureGroup", [](Node&) {}) &&
    AddSample(
        "ui/screens/map/ScreenCaptureGroup",
        [](Node& screen) {
            screen.Get<ScreenCaptureGroup>()->ShowPreview(SamplePicture());
            Frame::Step(0.1);
        },
        "preview") &&
    AddSample(
        "ui/screens/map/ScreenCaptureGroup",
        [](Node& screen) { screen.Get<ScreenCaptureGroup>()->ShowPersonalMapsProgress(0.25f, 30); },
        "estate_photograph") &&
    AddSample("ui/screens/map/WorldMapGroup", ShowUnstableWorldMap, "unstable") &&
    AddSample(
        "ui/screens/map/WorldMapGroup",
        [](Node& screen) {
            ShowUnstableWorldMap(screen);
            auto& card = Part<WorldMapEnvWidget>(screen, "Island");
            card.SetExtendView(false);
            Frame::Step(0.1);
            card.SetExtendView(true);
            card.SetExtendView(false);
        },
        "folded") &&
    AddSample(
        "Popup/LineTooltip", [](Node& popup) { ShowUnstableFactorTooltip(*popup.Parent()); }, "unstable_factor") &&
    AllowBlank("ui/map/map_view", "the map view shows an island only once its biomes are in");

} // namespace

} // namespace Tarvish::Gallery
