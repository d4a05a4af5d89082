// The world map's ways out on a dangerous island of the online test world: back to the camp and home by its buttons,
// each after the warp's timer (home, on another island, after the question about the unstable items that leaving
// loses), and, after dying, back to life at a warphole chosen on the map for its cost, once the server knows of one.
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/map/MapSystem.h"
#include "logic/timers/PredictTimer.h"
#include "net/messages/map/Warp.h"
#include "net/messages/players/Revival.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/AreaEffectIndicator.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

using Button = WorldMapGroup::ButtonType;

constexpr const char* UnstableItemsQuestion = "가방 또는 동물의 가방에 불안정 아이템이 남아 있습니다.\n화물 워프홀에서 "
                                              "사유지로 전송하지 않은 불안정 아이템은 이 섬 "
                                              "밖으로 나갈 때 모두 사라집니다.\n그래도 섬을 이동하시겠습니까?";
using Interaction = InteractionData::Interaction;

WorldMapGroup& WorldMap() {
    return *UIManager::FindScript<WorldMapGroup>();
}

Vector2 PlayerTile() {
    return Terrain::Util::ClientPositionToTilePosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
}

void OpenTheMap(Player& player) {
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
}

/// Waits out a warp's timer until the player stands on the tile.
void WaitOutTheWarp(Player& player, Point2 tile, std::string_view look) {
    player.WaitUntil("the warp's timer", [] { return MapSystem::Instance()->WarpTimer->GetRatio() > 0; });
    player.Expect(!WorldMap().IsOpened(), "the map closed for the warp");
    player.Wait(0.5);
    player.Look(Concat(look, "_timer"));
    player.WaitUntil(Concat("the player on tile ", tile.ToString()),
                     [&] { return glm::distance(PlayerTile(), tile.ToVector2() + Vector2(0.5f)) <= 1.5f; });
    player.Wait(1);
    player.Look(look);
}

/// Opens the world map from the minimap and takes the way out that the button of that kind offers, then waits out the
/// warp's timer until the player stands on the tile.
void TakeTheButton(Player& player, Button button, Point2 tile, std::string_view look) {
    OpenTheMap(player);
    player.WaitUntil(Concat("the button ", WorldMapGroup::ButtonName(button)),
                     [&] { return WorldMap().GetButtonTransform(button) != nullptr; });
    player.Wait(0.4);
    player.Look(Concat(look, "_button"));
    player.ClickAt(Player::CenterOf(*WorldMap().GetButtonTransform(button)));
    WaitOutTheWarp(player, tile, look);
}

} // namespace

JOURNEY(online_map_warps) {
    Online::OnlineWorld world(Online::Fixture::Named("map_warps"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("the warpholes on the map",
                     [] { return MapIndicators::HasInstance() && MapIndicators::Instance()->HasOneOrMoreWarpHoles(); });

    player.Step("back to the camp by the world map");
    TakeTheButton(player, Button::ReturnToCamp, {76, 66}, "at_camp");

    player.Step("back home to another island, asked first about the unstable items that would be lost");
    const auto askHome = [&] {
        OpenTheMap(player);
        player.WaitUntil("the button home",
                         [] { return WorldMap().GetButtonTransform(Button::ReturnToHome) != nullptr; });
        player.Wait(0.4);
        player.ClickAt(Player::CenterOf(*WorldMap().GetButtonTransform(Button::ReturnToHome)));
        player.WaitUntil("the question about the unstable items", [&] {
            return player.Read("MessageBox/Box").find(L10N::T::_(UnstableItemsQuestion).substr(0, 20)) !=
                   std::string::npos;
        });
    };
    askHome();
    player.Look("unstable_items_question");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone("MessageBox/Box");
    player.Wait(1);
    player.Expect(world.TimesHeard("ReturnToHome") == 0, "no warp asked for once the question is turned down");
    askHome();
    player.Click("MessageBox/Box/Content/Button");
    WaitOutTheWarp(player, {63, 71}, "at_home");

    player.Step("dying, and asking to live again at a warphole while the server knows of none found");
    // The first ask is answered as by a server that has no warphole of this island on the player's record.
    int costsAsked = 0;
    world.Answer("GetWarpCosts", [&costsAsked](const Messages::RecordView&) {
        Messages::WarpCosts costs;
        if (costsAsked++ > 0) costs.Costs = {{.Tile = {84, 92}, .Cost = 40}, {.Tile = {96, 112}, .Cost = 75}};
        return std::vector{Messages::AnyRecord(Messages::WarpCosts::CompiledType(),
                                               std::make_shared<const Messages::WarpCosts>(std::move(costs)))};
    });
    world.Push(Messages::EntityDied{.EntityId = GameManager::PlayerId, .At = 0});
    player.WaitUntil("the player to die", [] { return !PlayerBehavior::LocalPlayer()->IsAlive(); });
    player.Wait(1);
    const Vector3 feet = MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->CurrentPosition());
    player.ClickAt(Vector2(feet) + Vector2(200, 120));
    player.WaitUntil("the ring's revival at a warphole",
                     [] { return StructureRing::Entry(Interaction::ReviveAtWarphole) != nullptr; });
    player.Wait(0.5);
    player.ClickAt(Player::CenterOf(*StructureRing::Entry(Interaction::ReviveAtWarphole)->GetNode()));
    const std::string noneFound = L10N::T::_("이 섬에서 워프홀을 발견한 적이 없어서, 워프홀에서 부활할 수 없습니다.");
    player.WaitUntil("the notice that no warphole was found",
                     [&] { return player.Read().find(noneFound.substr(0, 24)) != std::string::npos; });
    player.Look("revive_no_warphole");
    player.Expect(!WorldMap().IsOpened(), "the map to stay closed");
    player.WaitUntil("the notice gone",
                     [&] { return player.Read().find(noneFound.substr(0, 24)) == std::string::npos; });

    player.Step("choosing to live again at a warphole");
    player.ClickAt(Vector2(feet) + Vector2(200, 120));
    player.WaitUntil("the ring's revival at a warphole",
                     [] { return StructureRing::Entry(Interaction::ReviveAtWarphole) != nullptr; });
    player.Wait(0.5);
    player.Look("revive_ring");
    player.ClickAt(Player::CenterOf(*StructureRing::Entry(Interaction::ReviveAtWarphole)->GetNode()));

    player.Step("picking the warphole on the map, for its cost");
    player.WaitUntil("the map choosing a warphole to live again at", [] {
        return WorldMap().IsOpened() && WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::Revive;
    });
    const auto& markers = *MapIndicators::Instance();
    player.WaitUntil("a ring round each warphole", [&] {
        return std::ranges::count_if(markers.AreaEffectIndicators(), [](const Ref<AreaEffectIndicator>& ring) {
                   return ring && ring->GetNode()->IsActive();
               }) == 2;
    });
    player.Wait(0.5);
    player.Look("revive_choice");
    const MapIndicator& hole = *markers.GetIndicator("84, 92", Logic::Map::IndicatorType::Warphole);
    player.ClickAt(Player::CenterOf(*hole.GetNode()));
    player.WaitFor("MessageBox/Box");
    player.Look("revive_cost");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitUntil("the player alive on the warphole", [] {
        return PlayerBehavior::LocalPlayer()->IsAlive() && glm::distance(PlayerTile(), Vector2(84.5f, 92.5f)) <= 1.5f;
    });
    player.Expect(!WorldMap().IsOpened(), "the map closed");
    player.WaitUntilGone("MessageBox/Box");
    player.Wait(1);
    player.Look("revived_at_warphole");
}

/// In a safe house the world map leads back to the camp alone, though the player holds an estate in town.
JOURNEY(online_safehouse_map) {
    Online::OnlineWorld world(Online::Fixture::Named("safehouse_map"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the world map in a safe house");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    player.WaitUntil("the button back to the camp",
                     [] { return WorldMap().GetButtonTransform(Button::ReturnToCamp) != nullptr; });
    player.WaitUntil("the estates asked for", [&] { return world.TimesGranted("GetEstateLicenses") >= 1; });
    // The safe house's island shows the points the player explored on it: its two warpholes.
    const auto& markers = *MapIndicators::Instance();
    player.WaitUntil("the island's two explored warpholes on the map", [&] {
        return std::ranges::all_of(std::array{"84, 92", "96, 112"}, [&](const char* tile) {
            const MapIndicator* hole = markers.GetIndicator(tile, Logic::Map::IndicatorType::Warphole);
            return hole && hole->GetNode()->IsActive();
        });
    });
    // Of the island's three warpholes and its crater, the two explored.
    player.WaitUntil("the count of the points explored",
                     [&] { return player.Read("WorldMapGroup/Buttons/Explored").find("2/4") != std::string::npos; });
    player.Wait(0.4);
    for (const Button estate :
         {Button::ReturnToUrbanEstate, Button::ReturnToPersonalEstate, Button::ReturnToClanEstate})
        player.Expect(WorldMap().GetButtonTransform(estate) == nullptr,
                      Concat("no way to ", WorldMapGroup::ButtonName(estate), " from a safe house"));
    player.Look("safehouse_map");
}

} // namespace Tarvish::Testing
