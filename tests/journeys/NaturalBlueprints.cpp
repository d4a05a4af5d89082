// On the creative island the build panel offers the island's natural objects after the structures, under their own
// heading: a cherry tree chosen there and placed on the grid grows on its tile.
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "support/client/journey/Road.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish::Testing {

JOURNEY(natural_blueprints) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");

    player.Step("choosing a cherry tree on the build panel");
    StructureSteps::OpenBlueprint(player, "자연물", "벚나무");
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("자연물")));
    player.Wait(0.5);
    player.Look("nature_panel");

    player.Step("planting it beside the player");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    const Point2 site = StructureSteps::FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 1));
    StructureSteps::PlaceAt(player, site);
    player.Look("nature_placing");
    StructureSteps::ConfirmPlacement(player);
    player.WaitUntil("a cherry tree on the tile", [&] {
        const TileObject* tile = TerrainBase::Instance()->GetTileObject(site);
        return tile && tile->NaturalObject && tile->NaturalObject->EntityType == 10004;
    });
    player.Wait(1);
    player.Look("nature_planted");
}

} // namespace Tarvish::Testing
