// Waits of the island that are no request: what they wait for never comes, and the screen is given back to the
// player, with a word of what went wrong, rather than held for good.
#include "actors/player/PlayerBehavior.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "net/messages/players/Movement.h"
#include "offline/world/TerrainLoader.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

/// Far enough from the landing that none of the chunks about it was loaded before.
constexpr int FarTiles = 3 * Terrain::Util::NumTilesInChunkX;

/// A tile that far from the player's, towards the middle of the island, so that it lies on land.
Point2 InlandFromPlayer() {
    const Offline::TerrainData island = Offline::TerrainLoader::Load("pe10gr_1");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const Point2 middle(island.Width / 2, island.Height / 2);
    const auto step = [](int from, int to) {
        return from < to ? std::min(to, from + FarTiles) : std::max(to, from - FarTiles);
    };
    return {step(here.x, middle.x), step(here.y, middle.y)};
}

/// The gateway holds back every chunk about that tile, as a gateway does that has stopped answering.
void StallChunksAbout(Online::OnlineWorld& world, Point2 tile) {
    const Point2 centre = Terrain::Util::TilePositionToChunkCoords(tile);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            world.SetWeb(Concat("/terrains/1/", centre.x + x, ",", centre.y + y),
                         JsonValue(JsonValue::Object{{"unanswered", true}}));
}

bool IsCurtainUp() {
    const auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
    return curtains && curtains->IsVisible();
}

} // namespace

JOURNEY(online_stalled_teleport) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("being moved by the server to a place whose land the gateway never sends");
    const Point2 far = InlandFromPlayer();
    StallChunksAbout(world, far);
    world.Push(Messages::Teleported{.Tile = far, .Type = Shared::Teleport::TeleportType::Unknown});
    player.WaitUntil("the curtain of the move", IsCurtainUp);
    player.Wait(2);
    player.Look("stalled_teleport_waiting");

    player.Step("the curtain lifting with a word of the land that did not come");
    const std::string failed = L10N::T::_("이곳의 땅을 불러오지 못했습니다.");
    player.WaitUntil("the curtain lifted", [] { return !IsCurtainUp(); }, 90);
    player.WaitUntil("the word of the land", [&] { return player.Read().find(failed) != std::string::npos; });
    player.Look("stalled_teleport");
    player.Expect(PlayerBehavior::LocalPlayer()->CurrentTile() == far, "the player moved as the server said");

    player.Step("opening the bag, as the menus work again");
    Road::ChooseFromMenu(player, "Inventory");
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
}

} // namespace Tarvish::Testing
