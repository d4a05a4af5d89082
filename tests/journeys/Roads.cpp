// A dirt road on the creative island: two pieces laid side by side on the build panel join into one road that the
// ground walks as a road, and a piece taken up from the context bar, standing on it, leaves the grass again.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Mesh.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/roads/RoadGrid.h"
#include "world/roads/RoadManager.h"
#include "world/roads/RoadTile.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// Asks the terrain rather than the road manager, so it shows whether laying or removing a road has
// reached the ground that is walked on.
TerrainBase::TileMoveType MoveTypeAt(Point2 tile) {
    return TerrainBase::Instance()->GetTileMoveType(Terrain::Util::TilePositionToWorldPosition(tile, true));
}

/// Lays one piece of dirt road by the build panel with its origin on the tile, and waits until it lies there.
Artifact& LayDirtRoad(Player& player, Point2 tile, std::string_view look = {}) {
    StructureSteps::OpenBlueprint(player, "울타리와 길", "흙길");
    // A piece of road has no model to picture over its description.
    const Node* picture = player.Find("RecipeSelectorGroup/Content/Detail/BuildCheat/Body/View/Preview/Model");
    // A picture that is missing and one that is there but inactive both pass, and so with the
    // statue below.
    player.Expect(!picture || !picture->IsActive(), "no picture of a model over a road's description");
    const Node* statue = player.Find("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Statue");
    player.Expect(!statue || !statue->IsActive(), "no statue to paint among a road's actions");
    // Without a name no picture is taken, so just the first of the two pieces is pictured.
    if (!look.empty()) player.Look(look);
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    StructureSteps::PlaceAt(player, tile);
    // Counted before confirming, as the wait for the new piece goes by this number. For the second
    // piece the first already stands, and must not be taken for the new one.
    const size_t before = StructureSteps::Standing("road_dirt").size();
    StructureSteps::ConfirmPlacement(player);
    Artifact& piece = StructureSteps::AwaitBuilt(player, "road_dirt", before);
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    // The panel may still be open behind the grid; it is closed first, and the menu after it.
    if (player.Find("RecipeSelectorGroup/Title/Close")) {
        player.Click("RecipeSelectorGroup/Title/Close");
        player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    }
    Road::CloseMenu(player);
    // A reference to the piece in the world, not a copy: it must not be used once the piece is
    // taken up.
    return piece;
}

bool ShowsRoadIcon(const Node& button) {
    for (const UISprite* sprite : button.GetAllInChildren<UISprite>())
        if (sprite->GetSpriteName() == "act_remove_road") return true;
    return false;
}

} // namespace

JOURNEY(laying_a_road) {
    Road::ReachIsland(player);
    const Point2 site = StructureSteps::OpenTileNear(PlayerBehavior::LocalPlayer()->CurrentTile(), Point2(2, 1));

    player.Step("laying two pieces of a dirt road side by side");
    // Cleared before anything is laid, so that nothing standing near the site is in the way of the
    // two pieces.
    StructureSteps::ClearAround(player, site);
    const Artifact& first = LayDirtRoad(player, site, "road_panel");
    player.Expect(first.WorldTile == site,
                  Concat("the road at ", site.ToString(), ", not ", first.WorldTile.ToString()));
    const Artifact& second = LayDirtRoad(player, site + Point2::right);
    // Taken from the piece itself, so the checks below follow where it really lies.
    const Point2 next = second.WorldTile;
    player.WaitUntil("both tiles to be road", [&] { return RoadManager::HasRoad(site) && RoadManager::HasRoad(next); });
    const RoadTile* cell = RoadManager::GetRoad(site);
    // Without a cell the check fails and its message says "none", instead of reading through a
    // null pointer.
    player.Expect(cell && cell->Sprite == "road_dirt",
                  Concat("a dirt road's cell on the tile, not ", cell ? cell->Sprite : std::string("none")));
    // One link stands for the one neighbour. The same count on the other piece must be back at 0
    // once this one is taken up.
    player.Expect(cell && cell->LinkCount == 1, "the two pieces joined into one road");
    player.Expect(RoadManager::GetGrid(site)->RoadMesh().VertexCount() > 0, "the road drawn on its chunk");
    player.Expect(MoveTypeAt(site) == TerrainBase::TileMoveType::Road, "the ground under the road walked as a road");
    player.Wait(0.5);
    player.Look("road_laid");

    player.Step("taking a piece up, standing on it");
    // A copy, because the piece that the reference stands for goes away below, while the wait for
    // its removal still needs the id.
    const std::string id = first.EntityId;
    // The context bar offers the road under the player, so the player has to stand on it first.
    StructureSteps::WalkTo(player, site);
    Road::AwaitContextButton(player, Interaction::InteractionArtifact);
    player.Expect(ShowsRoadIcon(*Road::ContextButton(Interaction::InteractionArtifact)),
                  "the context bar to offer the road under the player by the road's own icon");
    player.Look("road_context");
    Road::ClickContextButton(player, Interaction::InteractionArtifact);
    const InteractionMenuWidgetBase* take = nullptr;
    // The condition also stores the entry it finds, so the pointer is not null once the wait is
    // over.
    player.WaitUntil("the road's ring to offer its removal",
                     [&] { return (take = StructureSteps::RingEntry(Interaction::DestructArtifact)) != nullptr; });
    // The ring gets time to settle, as the click goes to wherever the entry stands at that moment.
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*take->GetNode()));
    player.WaitUntil("the piece to be taken up", [&] { return !ArtifactManager::Instance()->Find(id); });
    player.Expect(!RoadManager::HasRoad(site), "no road left on the tile taken up");
    player.Expect(MoveTypeAt(site) != TerrainBase::TileMoveType::Road, "the tile taken up walked as grass again");
    // This may take a moment after the piece has gone, so it is waited for rather than checked at
    // once.
    player.WaitUntil("the context bar to offer no road once it is gone",
                     [] { return !Road::ContextButton(Interaction::InteractionArtifact); });
    // Looked up afresh on the second tile; the cell found earlier belonged to the tile that has
    // been taken up.
    const RoadTile* left = RoadManager::GetRoad(next);
    player.Expect(left && left->LinkCount == 0, "the piece left behind a road of its own");
    player.Wait(0.5);
    player.Look("road_taken_up");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
