// The island's map on a local server: the minimap, the world map that pans and pinches, and the teleport that its one
// button offers, by pointer and keys on either interface.
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/app/Handset.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/render/PaintedTexture.h"
#include "engine/render/Texture.h"
#include "journeys/Journey.h"
#include "journeys/MapSteps.h"
#include "journeys/StructureRing.h"
#include "logic/explore/Region.h"
#include "logic/map/DeathPointHelper.h"
#include "logic/map/MapSystem.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/Timer.h"
#include "net/Connection.h"
#include "net/messages/map/Warp.h"
#include "net/messages/structures/ArtifactState.h"
#include "render/particles/ParticleManager.h"
#include "support/client/journey/Road.h"
#include "support/engine/Display.h"
#include "support/engine/Handsets.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/AreaEffectIndicator.h"
#include "ui/screens/map/IndicatorLabel.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapIconIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/MapPlayerIndicator.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/screens/map/MoveTrail.h"
#include "ui/screens/map/ScreenCaptureGroup.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace Tarvish::Testing {
namespace {

using MapSteps::ZoomIn;

using Logic::Map::IndicatorType;

Vector2 PlayerTile() {
    return Terrain::Util::ClientPositionToTilePosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
}

/// The distinct colours of the shown map.
std::size_t ColoursOf(const PaintedTexture& map) {
    const Image pixels = map.Painted();
    std::set<uint32_t> colours;
    for (int y = 0; y < pixels.Height(); y += 7) {
        const uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); x += 7) {
            uint32_t colour = 0;
            std::memcpy(&colour, row + x * 4, 4);
            colours.insert(colour);
        }
    }
    return colours.size();
}

/// The pixels of the logo's colour in the bottom-left corner, where screenshots carry it.
int LogoPixels(const Image& picture) {
    static const Color Logo = Color::FromRgb(0xfff6e0);
    int count = 0;
    for (int y = 0; y < std::min(picture.Height(), 100); ++y)
        for (int x = 0; x < std::min(picture.Width(), 260); ++x) count += IsNear(picture.Pixel(x, y), Logo);
    return count;
}

/// The PNG files in the data folder.
std::set<std::filesystem::path> Pictures() {
    std::set<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder(), error))
        if (entry.path().extension() == ".png") found.insert(entry.path());
    return found;
}

/// A developer's capture of the interface over transparency: the widgets opaque, the world gone.
void CaptureTheInterfaceAlone(Player& player) {
    player.Step("a developer's capture of the interface alone");
    const auto before = Pictures();
    // The capture draws the interface again at once, which needs the frame to draw.
    player.DrawsEveryFrame = true;
    Input::Inject::Key(KeyCode::LeftShift, true);
    player.Press(KeyCode::F12);
    Input::Inject::Key(KeyCode::LeftShift, false);
    player.Wait(0.2);
    player.DrawsEveryFrame = false;
    std::optional<Image> picture;
    for (const auto& file : Pictures())
        if (!before.contains(file))
            if (const auto bytes = Files::Read(file)) picture = Image::Decode(*bytes);
    player.Expect(picture.has_value(), "a new PNG of the interface");
    if (!player.Shots().empty())
        player.Expect(picture->SavePng(player.Shots() / "interface_alone.png"), "the PNG copied");
    int clear = 0, opaque = 0;
    for (int y = 0; y < picture->Height(); y += 8)
        for (int x = 0; x < picture->Width(); x += 8) {
            const float alpha = picture->Pixel(x, y).a;
            clear += alpha == 0;
            opaque += alpha > 0.9f;
        }
    player.Expect(clear > opaque && opaque > 20,
                  Concat("the world clear and the interface opaque, not ", clear, " clear and ", opaque, " opaque"));
}

WorldMapGroup& WorldMap() {
    return *UIManager::FindScript<WorldMapGroup>();
}

MapContext& View() {
    return *MapContext::Instance();
}

/// The local player's marker stands where the map puts the player's tile.
void ExpectPlayerMarkerOnItsTile(Player& player) {
    const auto* marker = dynamic_cast<const MapPlayerIndicator*>(
        MapIndicators::Instance()->GetIndicator(PlayerBehavior::LocalPlayer()->EntityId, IndicatorType::LocalPlayer));
    player.Expect(marker && !marker->IsHidden, "the player's marker on the map");
    const Vector2 tile = PlayerTile();
    player.Expect(glm::distance(marker->GetTile(), tile) < 0.5f, "the marker on the player's tile");
    const Vector2 placed(marker->GetNode()->LocalPosition());
    player.Expect(glm::distance(placed, View().TileToMapPosition(true, tile)) < 2, "the marker where its tile shows");
}

/// The scale's distance and the length of its bar.
std::string ScaleReading() {
    const Node* ruler = UIManager::FindScript<WorldMapGroup>()->GetNode()->Find("Scale/Ruler");
    const UIWidget* bar = ruler ? ruler->Get<UIWidget>() : nullptr;
    return Concat(UIManager::FindScript<WorldMapGroup>()->GetNode()->Find("Scale/Text")->Get<UILabel>()->GetText(),
                  " over ", bar ? bar->Width() : 0);
}

/// The island's card names it with its level and kind, the scale reads a distance, and the walk so far shows as dots.
void ExpectTheIslandScaleAndTrail(Player& player) {
    for (const char* line : {"Name", "Extend/Level", "Extend/Biome"})
        player.Expect(!player.Read(Concat("WorldMapGroup/Island/", line)).empty(), Concat("the island's ", line));
    const std::string level = player.Read("WorldMapGroup/Island/Extend/Level");
    player.Expect(level.find_first_of("0123456789") != std::string::npos, Concat("a level on the card, not ", level));
    const std::string scale = player.Read("WorldMapGroup/Scale");
    player.Expect(scale.find_first_of("0123456789") != std::string::npos,
                  Concat("a distance on the scale, not ", scale));
    int dots = 0;
    for (const Node* dot : View().Container()->Find("Trail")->Children()) dots += dot->IsActive();
    player.Expect(dots >= 2, Concat("the walk's trail on the map, not ", dots, " dots"));
}

void OpenWorldMapByMinimap(Player& player) {
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    player.Wait(0.4);
}

/// Walks the local player by the keys or the stick, a short stretch at a time, until it stands that many units from
/// the place.
/// Whether one of the found effects plays: its pool holds an instance that shows. Other effects come and go meanwhile
/// (the walk's dust, the arrival's), so a count of everything in flight cannot tell.
bool AFoundEffectShows() {
    const Node* manager = ParticleManager::Instance()->GetNode();
    for (const Node* pool : manager->Children())
        for (const char* effect :
             {MapSystem::PortFoundEffect, MapSystem::WarpholeFoundEffect, MapSystem::CraterFoundEffect})
            if (pool->Name == effect)
                for (const Node* instance : pool->Children())
                    if (instance->IsActive()) return true;
    return false;
}

void WalkNear(Player& player, Vector3 place, float units) {
    const auto away = [&] { return glm::distance(PlayerBehavior::LocalPlayer()->CurrentPosition(), place); };
    for (int stretch = 0; stretch < 60 && away() > units; ++stretch)
        Road::StepToward(player, PlayerBehavior::LocalPlayer()->CurrentPosition(), place, 0.25);
    player.Wait(0.5);
    player.Expect(away() <= units + 50, Concat("the player within ", units, " units of the place, not ", away()));
}

/// A crack that nobody has found stands a few tiles away: walking up to it reports it, and once the server counts it
/// the map marks it, with the found effect and sound.
void FindACrackOnFoot(Player& player, Online::OnlineWorld& world) {
    player.Step("finding a crack on foot");
    std::vector<std::string> heard;
    const Owner listening;
    Audio::Posted().Add(&listening, [&](std::string_view event) { heard.emplace_back(event); });
    const Point2 crack(74, 76);
    Artifact& crater = StructureRing::PushAt(player, world, "crack-1", 6162, "warp_crater", {3, 3},
                                             crack - PlayerBehavior::LocalPlayer()->CurrentTile());
    Messages::ArtifactState state = crater.ArtifactState;
    state.Crack = Messages::Crack{.RequiredInvestment = 3};
    world.Push(state);
    player.WaitUntil("the crack's state", [&] { return crater.ArtifactState.Crack.has_value(); });
    const auto& markers = *MapIndicators::Instance();
    player.Expect(!markers.ContainsIndicator("74, 76", IndicatorType::POIBiocom), "no marker before it is found");
    player.Expect(!AFoundEffectShows(), "no found effect before the crack is found");
    // The search counts a point found within 500 units of its middle.
    WalkNear(player, crater.Center(), 380);
    bool effectShown = false;
    player.WaitUntil("the crack's marker, explored", [&] {
        effectShown = effectShown || AFoundEffectShows();
        const auto* marker =
            dynamic_cast<const MapIconIndicator*>(markers.GetIndicator("74, 76", IndicatorType::POIBiocom));
        const Node* icon = marker ? marker->GetNode()->FindDescendant("Sprite") : nullptr;
        return icon && icon->Get<UISprite>()->GetColor() == Colors::White && marker->Tooltip == world.Say("고요한 틈");
    });
    player.Expect(std::ranges::count(heard, std::string(MapSystem::FoundSound)) == 1, "the found sound once");
    player.WaitUntil("the found effect at the crack", [&] { return effectShown = effectShown || AFoundEffectShows(); });
    player.Look("crack_found");
}

/// The navigation guide's marker of the place where the player died, while it stands.
const UISprite* DeathGuideIcon() {
    const auto* navigation = UIManager::FindScript<NavigateGroup>();
    const PointTargetWidget* marker =
        navigation ? navigation->Point().Find(Logic::Map::DeathPointHelper::DeathPointKey) : nullptr;
    const Node* icon = marker && marker->GetNode()->IsActive() ? marker->GetNode()->Find("Portrait/Icon") : nullptr;
    return icon ? icon->Get<UISprite>() : nullptr;
}

/// The death point is marked until the player comes back near it; then the server forgets it, tells the player's
/// points without it, and the mark goes.
void ComeBackToWhereThePlayerDied(Player& player) {
    player.Step("coming back to where the player died");
    const auto& markers = *MapIndicators::Instance();
    player.Expect(markers.ContainsIndicator("death", IndicatorType::Death), "the death point still marked");
    player.WaitUntil("the death point on the navigation guide, in the interface's white", [] {
        const UISprite* icon = DeathGuideIcon();
        return icon && icon->GetSpriteName() == "todo_icon_player_dead" && icon->GetColor() == PresetColor::UIWhite;
    });
    player.Look("death_point_guide");
    // The death point is forgotten by a player who stops within 600 units of it.
    WalkNear(player, Terrain::Util::TilePositionToClientPosition(Point2(70, 78), true), 450);
    player.WaitUntil("the death point's mark gone",
                     [&] { return !markers.ContainsIndicator("death", IndicatorType::Death); });
    player.WaitUntil("the death point gone from the navigation guide", [] { return DeathGuideIcon() == nullptr; });
    player.Look("death_point_gone");
}

} // namespace

JOURNEY(map) {
    Road::ReachIsland(player);
    // A few steps leave a trail for the world map to show.
    Road::Walk(player, 2.5);

    player.Step("reading the minimap");
    player.WaitUntil("the island's map", [] { return View().MapTexture() != nullptr; });
    player.Expect(ColoursOf(*View().MapTexture()) > 1, "a map of more than one colour");
    player.Expect(!View().IsWorldMapMode(), "the map view in the minimap");
    player.Wait(0.3);
    ExpectPlayerMarkerOnItsTile(player);
    const Vector2 humane =
        MapPositionParser::PositionToHumaneTile(Terrain::Util::TilePositionToWorldPosition(PlayerTile()));
    const Point2 shown = View().HumanePosition();
    player.Expect(std::abs(shown.x - humane.x) <= 1 && std::abs(shown.y - humane.y) <= 1,
                  Concat("the position label at the player's map coordinates, not ", shown.ToString()));
    player.Look("minimap");

    player.Step("opening the world map from the minimap");
    OpenWorldMapByMinimap(player);
    player.Expect(View().IsWorldMapMode(), "the map view on the world map");
    ExpectPlayerMarkerOnItsTile(player);
    ExpectTheIslandScaleAndTrail(player);
    player.Look("world_map");

    player.Step("panning and zooming the world map");
    const std::string scale = ScaleReading();
    const Vector2 before = View().Offset();
    player.Drag({640, 360}, {440, 260});
    player.Expect(glm::distance(View().Offset(), before) > 50, "the map to follow the drag");
    const float zoom = View().CurrentZoomScale();
    ZoomIn(player);
    player.Expect(View().CurrentZoomScale() > zoom, Concat("a closer map than zoom ", zoom));
    player.WaitUntil("the scale to follow the zoom", [&] { return ScaleReading() != scale; });
    ExpectPlayerMarkerOnItsTile(player);
    player.Look("world_map_zoomed");

    player.Step("a developer's look at the island");
    player.Click("WorldMapGroup/Island/Name");
    player.WaitUntil("the island's fields", [&] {
        const std::string fields = player.Read("LineTooltip");
        return fields.find("TemplateId") != std::string::npos &&
               fields.find(GameManager::Region->TerrainId) != std::string::npos &&
               fields.find("ShownName") != std::string::npos;
    });
    player.Look("world_map_region_fields");
    UIManager::Popup()->FindTooltip<LineTooltip>()->Hide();
    player.WaitUntilGone("LineTooltip");

    player.Step("folding the island's card");
    const auto cardHeight = [] { return WorldMap().GetNode()->Find("Island")->Get<UIWidget>()->Height(); };
    const int unfolded = cardHeight();
    player.Click("WorldMapGroup/Island/Opener");
    player.WaitUntilGone("WorldMapGroup/Island/Extend/Level");
    player.Expect(cardHeight() < unfolded, Concat("a card folded to its name, not ", cardHeight(), " high"));
    player.Expect(!player.Read("WorldMapGroup/Island/Name").empty(), "the island's name on the folded card");
    player.Look("world_map_card_folded");

    player.Step("closing the world map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntil("the world map to close", [] { return !WorldMap().IsOpened(); });
    player.Expect(!View().IsWorldMapMode(), "the map view back in the minimap");
    OpenWorldMapByMinimap(player);
    player.Expect(cardHeight() < unfolded, "the card still folded on opening again");
    player.Click("WorldMapGroup/Island/Opener");
    player.WaitFor("WorldMapGroup/Island/Extend/Level");
    player.Expect(cardHeight() == unfolded, "the card unfolded again");
    player.Click("WorldMapGroup/Close");
    player.WaitUntil("the world map to close", [] { return !WorldMap().IsOpened(); });

    if (!player.IsMobile()) {
        // The PC's menu lists the map too; the phone's reaches it by the minimap.
        player.Step("opening the world map from the menu");
        Road::ChooseFromMenu(player, "WorldMap");
        player.WaitUntil("the world map by the menu", [] { return WorldMap().IsOpened(); });
        player.Wait(0.4);
        player.Click("WorldMapGroup/Close");
        player.WaitUntil("the world map to close", [] { return !WorldMap().IsOpened(); });
        Road::CloseMenu(player);
    }

    player.Step("teleporting by the world map");
    if (player.IsMobile()) {
        OpenWorldMapByMinimap(player);
    } else {
        player.Press(KeyCode::M);
        player.WaitUntil("the world map by its key", [] { return WorldMap().IsOpened(); });
        player.Wait(0.4);
    }
    player.Expect(player.Read("WorldMapGroup/Buttons/Action").find(L10N::T::_("워프")) != std::string::npos,
                  "the Warp button");
    player.Click("WorldMapGroup/Buttons/Action");
    player.WaitUntil("teleport mode", [] { return WorldMap().IsTeleportMode(); });
    // A spot a few tiles inland of the player, as the map shows it.
    const Vector2 from = PlayerTile();
    Vector2 target = from;
    for (const Vector2& step : {Vector2(12, 12), Vector2(-12, 12), Vector2(12, -12), Vector2(-12, -12)}) {
        const Vector2 tile = from + step;
        if (tile.x > 2 && tile.y > 2 && tile.x < TerrainMeta::TileCount - 2 && tile.y < TerrainMeta::TileCount - 2) {
            target = tile;
            break;
        }
    }
    const Node& container = *View().Container();
    const Vector2 screen = NodeSpace::ToScreen(container, View().TileToMapPosition(true, target));
    const Vector2 tapped = View().ScreenPosToTilePos(screen);
    player.ClickAt(screen);
    player.WaitUntil("the world map to close for the teleport", [] { return !WorldMap().IsOpened(); });
    const Point2 expected(static_cast<int>(tapped.x), static_cast<int>(tapped.y));
    player.WaitUntil(Concat("the player on tile ", expected.ToString()),
                     [&] { return glm::distance(PlayerTile(), expected.ToVector2() + Vector2(0.5f)) <= 1.5f; });
    player.Wait(1.5);
    ExpectPlayerMarkerOnItsTile(player);
    player.Look("teleported");

    player.Step("taking a screenshot");
    Image withInterface = player.Look("before_screenshot");
    // A widget that the picture must not show, and the screen with it.
    Vector2 widget = Player::CenterOf(player.WaitFor("MinimapGroup/Frame"));
    auto& capture = *UIManager::FindScript<ScreenCaptureGroup>();
    if (player.IsMobile()) {
        // A phone whose player keeps pictures from the game: the shutter closes the screen, and says why.
        Handset::Install(std::make_unique<RefusingHandset>());
        Road::ChooseFromMenu(player, "Screenshot");
        player.WaitUntil("the screenshot screen", [&] { return capture.IsOpened(); });
        player.Click("ScreenCaptureGroup/Controller/Shutter");
        player.WaitUntil("the refused screenshot screen to close", [&] { return !capture.IsOpened(); });
        Road::AwaitWholeMessage(
            player,
            player.WaitFor(Concat("AlarmGroup/", Player::Label("사진 저장을 허용해야 스크린샷을 찍을 수 있습니다."))));
        player.Look("screenshot_refused");
        player.Expect(!capture.LastPicture(), "no picture kept without the permission");
        // The desktop's own: its pictures go to the game's folder, for which nothing needs asking.
        Handset::Install(nullptr);
        player.WaitUntilGone(Concat("AlarmGroup/", Player::Label("사진 저장을 허용해야 스크린샷을 찍을 수 있습니다.")));
        Road::ChooseFromMenu(player, "Screenshot");
        player.WaitUntil("the screenshot screen", [&] { return capture.IsOpened(); });
        // The camera pulls back as the screen opens; the shutter is then over the picture that is taken.
        player.Wait(0.5);
        widget = Player::CenterOf(player.WaitFor("ScreenCaptureGroup/Controller/Shutter"));
        withInterface = player.Look("screenshot_ready");
        player.Click("ScreenCaptureGroup/Controller/Shutter");
    } else {
        // The capture key shoots at once, without pulling the camera back.
        player.Press(KeyCode::F12);
    }
    player.WaitUntil("the picture to be kept", [&] { return capture.LastPicture().has_value(); });
    player.WaitFor("ScreenCaptureGroup/Preview/Picture");
    Node& saved = player.WaitFor(Concat("AlarmGroup/", Player::Label("스크린샷이 저장되었습니다.")));
    Road::ExpectMessageOver(player, saved, "ScreenCaptureGroup/Preview/Shade");
    player.Look("screenshot_preview");
    player.Expect(
        capture.LastPicture()->parent_path() == Files::DataFolder(),
        Concat("the picture in the game's data folder, not in ", capture.LastPicture()->parent_path().string()));
    const auto bytes = Files::Read(*capture.LastPicture());
    const auto picture = bytes ? Image::Decode(*bytes) : std::nullopt;
    player.Expect(picture && capture.LastPicture()->extension() == ".png", "a PNG file of the screenshot");
    player.Expect(picture->Width() == withInterface.Width() && picture->Height() == withInterface.Height(),
                  Concat("a picture of the screen's size, not ", picture->Width(), "x", picture->Height()));
    {
        // The preview keeps the picture's proportions, upright on an upright phone, and its shade reaches every edge
        // of the screen, the bottom too, where the strip of the menu's screens is hidden with the others.
        const Node& preview = player.WaitFor("ScreenCaptureGroup/Preview/Picture");
        const Vector2 low = Player::PointOn(preview, Vector2(0)), high = Player::PointOn(preview, Vector2(1));
        const float shown = std::abs(high.x - low.x) / std::abs(high.y - low.y);
        const float taken = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        player.Expect(std::abs(shown / taken - 1) < 0.02f,
                      Concat("the preview in the picture's proportions ", taken, ", not ", shown));
        player.Expect(std::abs(high.y - low.y) > 0.6f * static_cast<float>(picture->Height()),
                      Concat("the preview as large as fits, not ", std::abs(high.y - low.y), " high"));
        const Node& shade = player.WaitFor("ScreenCaptureGroup/Preview/Shade");
        const Vector2 from = Player::PointOn(shade, Vector2(0)), to = Player::PointOn(shade, Vector2(1));
        player.Expect(
            std::min(from.y, to.y) <= 0.5f && std::max(from.y, to.y) >= picture->Height() - 0.5f &&
                std::min(from.x, to.x) <= 0.5f && std::max(from.x, to.x) >= picture->Width() - 0.5f,
            Concat("the shade over the whole screen, not from ", from.x, ",", from.y, " to ", to.x, ",", to.y));
    }
    // The interface's buttons share the logo's cream, and the picture has none of them.
    const int logo = LogoPixels(*picture);
    player.Expect(logo > 150, Concat("the logo in the picture's corner, but only ", logo, " pixels of its colour"));
    {
        // Where the widget was drawn, the picture shows the island instead. The filters change every pixel a little,
        // as a patch of the island without interface shows.
        const auto difference = [&](Vector2 centre) {
            float sum = 0;
            for (int dx = -40; dx <= 40; dx += 10)
                for (int dy = -40; dy <= 40; dy += 10) {
                    const Color a =
                        withInterface.Pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                    const Color b = picture->Pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                }
            return sum;
        };
        const float underWidget = difference(widget);
        // The island's own change between the two frames (waves, swaying leaves) differs from patch to patch; the
        // middle one of a few patches clear of the interface stands for it.
        std::vector<float> patches;
        for (const Vector2& at : {Vector2(0.3f, 0.5f), Vector2(0.45f, 0.75f), Vector2(0.7f, 0.55f), Vector2(0.6f, 0.4f),
                                  Vector2(0.3f, 0.35f)})
            patches.push_back(difference(Vector2(picture->Width() * at.x, picture->Height() * at.y)));
        std::ranges::sort(patches);
        const float island = patches[patches.size() / 2];
        player.Expect(underWidget > 3 && underWidget > 2 * island,
                      Concat("no interface in the picture, but the pixels under it differ by ", underWidget,
                             " and those of the island by ", island));
    }
    player.Click("ScreenCaptureGroup/Top/Close");
    player.WaitUntil("the screenshot screen to close", [&] { return !capture.IsOpened(); });
    if (!player.IsMobile()) CaptureTheInterfaceAlone(player);
}

/// On an island of the online test world: the fog over what is not explored, the points of interest and the death
/// point on the map, and a warp between warpholes with its cost and its timer.
JOURNEY(online_map) {
    Online::OnlineWorld world(Online::Fixture::Named("map"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("reading the map under its fog");
    player.WaitUntil("the island's map", [] { return View().MapTexture() != nullptr; });
    // The far corner of the island was never explored: its tiles are darker than their biome.
    player.WaitUntil("the fog over the unexplored island", [] {
        const Image pixels = View().MapTexture()->Painted();
        const Color open = pixels.Pixel(70, 70), fogged = pixels.Pixel(200, 200);
        return open.r + open.g + open.b > fogged.r + fogged.g + fogged.b + 0.2f;
    });
    const auto& markers = *MapIndicators::Instance();
    player.WaitUntil("the warpholes, the port and the death point on the map", [&] {
        return markers.ContainsIndicator("84, 92", IndicatorType::Warphole) &&
               markers.ContainsIndicator("96, 112", IndicatorType::Warphole) &&
               markers.ContainsIndicator("58, 66", IndicatorType::Dock) &&
               markers.ContainsIndicator("110, 96", IndicatorType::POIBiocom) &&
               markers.ContainsIndicator("death", IndicatorType::Death);
    });
    player.Look("online_minimap");
    ComeBackToWhereThePlayerDied(player);
    FindACrackOnFoot(player, world);

    player.Step("reading the world map");
    OpenWorldMapByMinimap(player);
    player.Expect(player.Read("WorldMapGroup/Buttons").find(L10N::T::_("귀환 지점으로")) != std::string::npos,
                  "the way back to the returning point");
    // The island's three warpholes and its crater, as the server counts them for the island that it was asked for.
    const std::string worldMap = player.Read("WorldMapGroup");
    const auto found = worldMap.find(L10N::T::_("발견한 탐험지점"));
    player.Expect(found != std::string::npos && worldMap.find("/4", found) != std::string::npos,
                  Concat("the island's four points of exploration counted, in ", worldMap));
    player.Look("online_world_map");

    player.Step("choosing a warphole");
    const auto walked = MapContext::Instance()->GetNode()->GetAllInChildren<MoveTrail>();
    player.Expect(walked.size() == 1 && walked.front()->ShownDots() > 1, "a trail of the way walked to the crack");
    // As a warphole's own warp opens it.
    WorldMap().OpenForWarp(std::nullopt);
    player.WaitUntil("the warp costs by the warpholes",
                     [] { return WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::Warp; });
    player.WaitFor("WorldMapGroup/Dock/Map/Container/Markers/Label");
    player.WaitUntil("a ring round each warphole", [&] {
        return std::ranges::count_if(markers.AreaEffectIndicators(), [](const Ref<AreaEffectIndicator>& ring) {
                   return ring && ring->GetNode()->IsActive();
               }) == 2;
    });
    player.Wait(0.5);
    // Each cost on a ground no longer than its icon and its number need.
    int costs = 0;
    for (const IndicatorLabel* label :
         player.Find("WorldMapGroup/Dock/Map/Container/Markers")->GetAllInChildren<IndicatorLabel>()) {
        if (!label->GetNode()->IsActive() || !label->Indicator) continue;
        ++costs;
        const Node* ground = label->GetNode()->Find("Ground");
        const float printed = label->GetNode()->Find("Text")->Get<UILabel>()->PrintedSize().x;
        player.Expect(ground && ground->Get<UIWidget>()->Width() <= printed + 40,
                      Concat("a cost's ground fits its text, ", printed, " wide"));
    }
    player.Expect(costs == 2, "a cost by each warphole but the one the player stands by");
    player.Look("online_warp_choice");
    const MapIndicator& target = *markers.GetIndicator("96, 112", IndicatorType::Warphole);
    player.ClickAt(Player::CenterOf(*target.GetNode()));
    player.WaitFor("MessageBox/Box");
    player.Look("online_warp_cost");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitUntil("the warp timer", [] { return MapSystem::Instance()->WarpTimer->GetRatio() > 0; });
    player.Wait(0.5);
    player.Look("online_warp_timer");
    player.WaitUntil("the player on the chosen warphole",
                     [] { return glm::distance(PlayerTile(), Vector2(96.5f, 112.5f)) <= 1.5f; });
    const auto trails = MapContext::Instance()->GetNode()->GetAllInChildren<MoveTrail>();
    player.Expect(trails.size() == 1 && trails.front()->ShownDots() == 1,
                  "the trail walked before starts anew at the warphole, with a single dot");
    player.Look("online_warped");

    player.Step("choosing another warphole, granted by a server that never moves the player");
    player.WaitUntil("the first warp over", [] { return MapSystem::Instance()->WarpTimer->GetTimer()->IsStop; });
    player.Wait(1);
    WorldMap().OpenForWarp(std::nullopt);
    player.WaitUntil("the warp costs by the warpholes",
                     [] { return WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::Warp; });
    player.WaitUntil("a ring round each warphole again", [&] {
        return std::ranges::count_if(markers.AreaEffectIndicators(), [](const Ref<AreaEffectIndicator>& ring) {
                   return ring && ring->GetNode()->IsActive();
               }) == 2;
    });
    player.Wait(2);
    player.Look("online_warp_choice_again");
    player.ClickAt(Player::CenterOf(*markers.GetIndicator("84, 92", IndicatorType::Warphole)->GetNode()));
    player.WaitFor("MessageBox/Box");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitUntil("the warp timer", [] { return MapSystem::Instance()->WarpTimer->GetRatio() > 0; });
    const std::string notAnswered = L10N::T::_("서버가 제때 응답하지 않았습니다.");
    player.WaitUntil(
        "the warp given up, and told", [&] { return player.Read().find(notAnswered) != std::string::npos; },
        1 + Network::Connection::ReplySeconds + 5);
    player.Look("online_warp_not_carried_out");
    player.Expect(MapSystem::Instance()->WarpTimer->GetTimer()->IsStop, "the warp's timer stopped");
    player.Expect(glm::distance(PlayerTile(), Vector2(96.5f, 112.5f)) <= 1.5f, "the player still where it was");
}

} // namespace Tarvish::Testing
