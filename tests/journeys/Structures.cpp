// Building on the island by the server's requests, and seeing what stands there.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/parts/Farm.h"
#include "actors/structures/parts/MessageBoard.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <set>

namespace Tarvish::Testing {
namespace {

// Gives a fresh list on each call, in the manager's own order, and an empty one when nothing of
// that blueprint stands. Build leans on both: it compares the list's size before and after its
// request, and takes the last entry as the structure it asked for.
std::vector<Artifact*> Standing(std::string_view blueprint) {
    std::vector<Artifact*> found;
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact->BlueprintId == blueprint) found.push_back(artifact);
    }
    return found;
}

/// Asks the server to put it up, and waits until it stands.
Artifact& Build(Player& player, int entityType, std::string_view blueprint, Point2 tile,
                std::string_view options = {}) {
    // Counted before the request, so that structures of the same blueprint that already stand do
    // not end the wait. If no fence stood before, the third post starts from 2 and is waited for
    // until the list holds 3.
    const size_t before = Standing(blueprint).size();
    // Nothing stands where something grows, whoever builds.
    StructureSteps::ClearAround(player, tile);
    // The board at tile 10,20 is asked for as "prop 6051 position:10,20 ". The blueprint is not
    // part of the request, only of the wait that follows, so a caller has to pass an entity type
    // and a blueprint that belong together.
    Connections::Frontend().Send(
        Messages::Cheat{Concat("prop ", entityType, " position:", tile.x, ",", tile.y, " ", options)});
    player.WaitUntil(Concat("a ", blueprint, " at ", tile.ToString()),
                     [&] { return Standing(blueprint).size() > before; });
    // The list is made anew here. Once the wait has been met it holds at least one entry, which
    // back() needs.
    return *Standing(blueprint).back();
}

/// The models of a structure's parts whose names start so; `hiddenToo` also counts those loaded but not drawn, such as
/// the floor of a closed house's upper storey, which shows only once someone can see in.
int LoadedModels(const Artifact& artifact, std::string_view prefix, bool hiddenToo = false) {
    int count = 0;
    // Looks at the node's direct children only, and each match adds one. The slash that ends the
    // callers' prefixes matters: "tile/1/" does not match a name that starts with "tile/10/".
    for (const Node* child : artifact.GetNode()->Children())
        count += (hiddenToo || child->IsActive()) && child->Name.starts_with(prefix);
    return count;
}

/// Chooses the field's planting in its ring, then the seed in the item selector, by pointer.
void PlantFromTheRing(Player& player, const Artifact& field, const std::string& seedId) {
    player.Wait(0.5);
    StructureRing::Choose(player, field, InteractionData::Interaction::Plant);
    // Null until the popup is found, visible and has its grid, so one test covers all three. It
    // looks the popup up on each call, and no pointer to it is kept from one frame to the next.
    const auto selector = []() -> const PopupItemSelector* {
        const auto* popup = UIManager::Popup()->FindTooltip<PopupItemSelector>();
        return popup && popup->IsVisible() && popup->Grid() ? popup : nullptr;
    };
    player.WaitUntil("the seed in the item selector",
                     [&] { return selector() && selector()->Grid()->FindIcon(seedId) != nullptr; });
    player.Wait(0.3);
    player.Look("plant_selector");
    // The icon is looked up again and used without a check, which holds because the wait above has
    // already seen this seed in the grid.
    player.ClickAt(Player::CenterOf(*selector()->Grid()->FindIcon(seedId)->GetNode()));
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
}

} // namespace

// Later steps use what earlier ones built: the gate is opened and a post removed long after the
// fence was made. For that the ids are kept as strings, and the waits find the structure by its id
// each time, taking a missing one as not there yet.
JOURNEY(structures) {
    Road::ReachIsland(player);
    // Read once, before the player walks, so the offsets below keep meaning the same tiles to the
    // end. From 10,20 the fence posts stand at 14,17 to 14,20 and the gate at 14,16.
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    player.Step("building a house with a door, windows and a second storey");
    Artifact& house = Build(player, 6001, "house_modular", here + Point2(1, 1),
                            "size:3,2 tile:plank pillar:wood wall:wood roof:leaf");
    const std::string houseId = house.EntityId;
    // Obtain runs while the message is being filled in, so the items are asked for before anything
    // about them is sent. The window is obtained twice, once for each of its two placements.
    const Messages::PlaceAddOns addOns{.EntityId = houseId,
                                       .Tile = house.WorldTile,
                                       .AddOnPlacements = {{8, StructureSteps::Obtain(player, "door_02_plank")},
                                                           {2, StructureSteps::Obtain(player, "window_01_lattice")},
                                                           {9, StructureSteps::Obtain(player, "window_01_lattice")}}};
    Connections::Frontend().Send(addOns);
    // Sent straight after the add-ons, with no wait between. The one wait below covers both
    // requests: two storeys, and at least as many add-ons as the three placements.
    Connections::Frontend().Send(Messages::ExtendFloor{.EntityId = houseId, .Tile = house.WorldTile, .WithRoof = true});
    player.WaitUntil("the house to have two storeys", [&] {
        const Artifact* built = ArtifactManager::Instance()->Find(houseId);
        return built && built->Stories.Value() == 2 && built->Display.AddOns.size() >= 3;
    });
    player.Wait(1);
    const Artifact& twoStoreys = *ArtifactManager::Instance()->Find(houseId);
    // The house is 3 by 2, so a full floor has 6 tiles. Hidden models have to be counted here,
    // since the upper floor of a closed house is loaded but not drawn.
    player.Expect(LoadedModels(twoStoreys, "tile/1/", true) == 6, "six floor tiles on the upper storey");
    // The outline of a 3 by 2 plan has 2 * (3 + 2) = 10 wall edges. The check asks for at least
    // that many, so further wall models do not fail it.
    player.Expect(LoadedModels(twoStoreys, "wall/1/") >= 10, "walls around the upper storey");
    player.Expect(LoadedModels(twoStoreys, "wall/0/Southaddon/") >= 1, "a door on the south side");
    // The prefix names no storey, so the roofs of the whole house are counted. A lower roof still
    // drawn beneath the new storey would take the count above three.
    player.Expect(LoadedModels(twoStoreys, "roof/") == 3, "a roof of two ends and a middle");

    player.Step("fencing a field");
    std::vector<std::string> fences;
    // The order matters later: fences[0] is the post next to the gate, at z -3, and fences[1], the
    // one taken away near the end, is at z -2.
    for (int z = -3; z <= 0; ++z) fences.push_back(Build(player, 6010, "fence_wood", here + Point2(4, z)).EntityId);
    Artifact& gate = Build(player, 6011, "gate_wood", here + Point2(4, -4));
    const std::string gateId = gate.EntityId;
    Artifact& cornField = Build(player, 6020, "field_small", here + Point2(-1, 1));
    const std::string cornFieldId = cornField.EntityId;
    Build(player, 6020, "field_small", here + Point2(-1, 2));
    player.Step("looking for a seed in a bag that holds none");
    player.Wait(0.5);
    // This has to come before the seed is obtained below, because the helper text is expected only
    // while the bag has nothing to plant.
    StructureRing::Choose(player, cornField, InteractionData::Interaction::Plant);
    player.WaitFor(Concat("PopupItemSelector/Helper/'", L10N::T::_("가방에 심을 수 있는 씨앗이 없습니다."), "'"));
    player.Wait(0.4);
    player.Look("plant_selector_empty");
    player.Click("PopupItemSelector/Footer/Cancel");
    player.WaitUntilGone("PopupItemSelector/Footer/Cancel");
    // The argument is worked out before the function starts, so the seed is obtained before the
    // ring is opened. The id that comes back is the one looked for in the selector's grid.
    PlantFromTheRing(player, cornField, StructureSteps::Obtain(player, "seed_corn"));
    // Asks for the crop as it is drawn, not just for a planted state: the farm part, its sprite,
    // an active node and a corn sprite name. Each link may still be missing while the answer is on
    // its way, so each is tested before the next is used.
    player.WaitUntil("corn on the field", [&] {
        const Artifact* field = ArtifactManager::Instance()->Find(cornFieldId);
        const Farm* farm = field ? field->GetArtifactComponent<Farm>() : nullptr;
        return farm && farm->CropSprite() && farm->CropSprite()->GetNode()->IsActive() &&
               farm->CropSpriteName().starts_with("crop_corn");
    });
    const Artifact& board = Build(player, 6051, "message_board", here + Point2(0, -2));
    const std::string boardId = board.EntityId;
    const Point2 boardTile = board.WorldTile;
    Build(player, 6052, "mannequin_male", here + Point2(2, -2));
    player.Wait(1);
    // The walls between the gate and the posts are keyed by the upper tile of each pair.
    const auto fenceWalls = [&] {
        int walls = 0;
        // Starts at -3 and not at the gate's -4, since the lowest pair, gate and first post, is
        // keyed by the post's tile. The four values stand for the pairs -4/-3, -3/-2, -2/-1 and
        // -1/0.
        for (int z = -3; z <= 0; ++z) {
            const Point2 tile = here + Point2(4, z);
            // Asked for each tile, because the row may cross from one chunk into the next. A chunk
            // with no wall models gives a null tree and adds nothing to the count.
            Node* chunk = TerrainBase::Instance()->GetChunkFromTile(tile)->GetStaticObjectChunk()->GetNode();
            const ModelComponent* tree = WallJointGridManager::Instance()->GetWallModelManager(chunk, false);
            walls += tree && tree->IndexOf(WallJointGridManager::ToWallKey(tile, false)) >= 0;
        }
        return walls;
    };
    player.Expect(fenceWalls() == 4, Concat("four walls between five posts, not ", fenceWalls()));
    player.Look("structures");

    player.Step("writing on the board");
    const std::string words = "Welcome to the shore! [b]Mind[/b] the crabs. 환영합니다";
    // The text travels as its bytes, not as characters: in UTF-8 the five Korean syllables at the
    // end take fifteen. The tags and the Korean go in one message, so a single picture shows both.
    Connections::Frontend().Send(Messages::Scribble{.EntityId = boardId,
                                                    .Tile = boardTile,
                                                    .Type = Shared::MessageBoard::Drawing::Text,
                                                    .Data = Bytes(words.begin(), words.end())});
    // Met once the board's text part is enabled. It does not compare the words, which are left to
    // the picture taken next.
    player.WaitUntil("the words on the board", [&] {
        const Artifact* written = ArtifactManager::Instance()->Find(boardId);
        const auto* part = written ? written->GetArtifactComponent<MessageBoard>() : nullptr;
        return part && part->TextBoard() && part->TextBoard()->IsEnabled();
    });
    player.Look("structures_board");

    player.Step("winding up a music box");
    const std::string musicBox = Build(player, 6043, "music_box", here + Point2(1, -1)).EntityId;
    Connections::Frontend().Send(Messages::TurnOnMusic{.EntityId = musicBox, .Tile = here + Point2(1, -1)});
    player.WaitUntil("the music box to play", [&] {
        const Artifact* box = ArtifactManager::Instance()->Find(musicBox);
        return box && box->Display.Music.has_value();
    });
    player.Wait(6);

    player.Step("walking over to the fence");
    player.Hold(KeyCode::D, 1.2);
    player.Look("structures_fence");

    player.Step("swinging the gate open");
    Connections::Frontend().Send(Messages::OpenGate{.EntityId = gateId, .Tile = here + Point2(4, -4)});
    player.WaitUntil("the gate to open", [&] {
        const Artifact* opened = ArtifactManager::Instance()->Find(gateId);
        return opened && opened->ArtifactState.GateOpened;
    });
    player.Wait(1);
    // The wait above reads only the gate's state, while this reads the model. glm::angle gives the
    // size of the turn in radians without its direction, so the leaf passes whichever way it
    // swings, from 60 degrees, about 1.05 radians.
    const Node* leaf = ArtifactManager::Instance()->Find(gateId)->GetNode()->FindDescendant("leaf_left");
    player.Expect(leaf && glm::degrees(glm::angle(leaf->LocalRotation())) > 60, "the gate's leaves swung open");
    player.Look("structures_gate_open");

    player.Step("taking a fence post away");
    // This is the post at z -2, which shares a wall with each neighbour. With it go the walls
    // keyed -2 and -1, while those keyed -3, beside the gate, and 0, between the last two posts,
    // remain: two of the four.
    Connections::Frontend().Send(Messages::DestructArtifact{.EntityId = fences[1]});
    player.WaitUntil("the post to go", [&] { return !ArtifactManager::Instance()->Find(fences[1]); });
    player.Wait(0.2);
    player.Expect(fenceWalls() == 2, Concat("the walls on both sides of it gone, leaving ", fenceWalls()));
    player.Look("structures_post_removed");

    player.Step("walking round to see the house whole");
    // Held for as long as D was on the way to the fence, to walk back before going up to the
    // house.
    player.Hold(KeyCode::A, 1.2);
    player.Hold(KeyCode::W, 1.6);
    player.Look("structures_house");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
