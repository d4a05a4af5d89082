/*
 * Plays out, through developer commands and the interface, what a long-time player would own,
 * starting from wherever the player stands. Build and GrazePets send messages to the server and
 * then poll the client's own managers until the results show up there, while SaveSheet clicks
 * through the music editor. Settle runs the three in turn. They share no state of their own:
 * everything is read back from the game's singletons, which must already exist.
 */
#include "support/client/journey/Homestead.h"

#include "actors/ai/GrazingPetAI.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/world/Terrain.h"
#include "support/client/journey/Road.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainWater.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

namespace Tarvish::Testing::Homestead {

void Build(Player& player) {
    player.Step("building a homestead");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // Counted before the first message goes out, so that the wait below measures only what is
    // added from here on.
    const size_t before = ArtifactManager::Instance()->GetArtifacts().size();
    // The build grid lets nothing stand where something grows, so the homestead's ground is cleared first.
    const auto naturals = [&] {
        // The offsets built on below run from -2 to 5 across and from -1 to 4 in y, all inside
        // this rectangle of 9 by 7 tiles. Anything placed further out needs wider bounds here too.
        // The terrain is read afresh on each call, which is what lets the wait see the ground
        // empty.
        std::vector<Point2> found;
        for (int dy = -1; dy <= 5; ++dy)
            for (int dx = -2; dx <= 6; ++dx) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(here + Point2(dx, dy));
                if (object && object->NaturalObject) found.push_back(here + Point2(dx, dy));
            }
        return found;
    };
    for (const Point2 natural : naturals())
        Connections::Frontend().Send(Messages::DisappearEntityOnTile{.Tile = natural});
    player.WaitUntil("the homestead's ground cleared", [&] { return naturals().empty(); });
    // Offsets count from the tile the player stood on at the start: from 100,50 the offset {4, -1}
    // sends "prop 6010 position:104,49".
    const auto build = [&](std::string_view what, Point2 offset) {
        const Point2 tile = here + offset;
        Connections::Frontend().Send(Messages::Cheat{Concat("prop ", what, " position:", tile.x, ",", tile.y)});
    };
    build("6001 size:3,2 tile:plank pillar:wood wall:wood roof:leaf", {0, 2});
    for (int y = -1; y <= 3; ++y) build("6010", {4, y});
    build("6011", {4, 4});
    build("6021", {5, -1});
    build("6021", {5, 1});
    build("6033", {-2, 2});
    build("6043", {-1, 1});
    build("6042", {1, 1});
    build("6051", {-2, 0});
    // Thirteen is the number of build calls above: the house, five of 6010, one 6011, two of 6021,
    // and 6033, 6043, 6042 and 6051. Change it along with them.
    player.WaitUntil("the homestead to stand",
                     [&] { return ArtifactManager::Instance()->GetArtifacts().size() >= before + 13; });
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact->EntityType == 6051) {
            const std::string words = "Robin's farm - fresh corn!";
            Connections::Frontend().Send(Messages::Scribble{.EntityId = artifact->EntityId,
                                                            .Tile = artifact->WorldTile,
                                                            .Type = Shared::MessageBoard::Drawing::Text,
                                                            .Data = Bytes(words.begin(), words.end())});
        }
    }
    // No condition tells when the written text has arrived, so this pause is all the time it gets
    // before the look.
    player.Wait(2);
    player.Look("homestead");
}

const Node* GrazePets(Player& player) {
    player.Step("putting pets out to graze");
    for (const std::string_view reins : {"reins_mossback", "reins_reedrunner", "reins_tuftling"})
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", reins, " 1")});
    const auto reins = [] {
        std::vector<std::string> ids;
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            if (item->PrototypeId.starts_with("reins_")) ids.push_back(item->Id);
        }
        return ids;
    };
    // The count is exact, so the bag must hold no other reins_ items when this starts.
    player.WaitUntil("the reins in the bag", [&] { return reins().size() == 3; });
    for (const std::string& id : reins()) Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", id)});
    const auto dry = [](Point2 tile) {
        const float depth = TerrainBase::Instance()->GetTileDepth(tile.ToVector2());
        return TerrainWater::GetWaterDepthLevel(depth) == TerrainWater::WaterDepthLevel::Land;
    };
    const auto tileOf = [](const Node& node) {
        return Point2(Terrain::Util::ClientPositionToTilePosition(node.Position()));
    };
    // Null until the manager, its pasture and a pet's body all exist, so it can be polled from the
    // start. A pet at 10,8 counts only if 10,8 and 10,6 are both dry; 10,7 is not looked at. The
    // node stays the pet's, and the caller only borrows it.
    const auto ghost = [&]() -> const Node* {
        const GrazingPetManager* pasture = PetManager::HasInstance() ? PetManager::Instance()->Grazing() : nullptr;
        if (!pasture || !pasture->Pets()) return nullptr;
        for (const auto& pet : *pasture->Pets()) {
            const GrazingPetAI* body = pasture->GetGhost(pet.EntityId);
            if (body && dry(tileOf(*body->GetNode())) && dry(tileOf(*body->GetNode()) - Point2(0, 2)))
                return body->GetNode();
        }
        return nullptr;
    };
    player.WaitUntil("a pet grazing on dry ground", [&] { return ghost() != nullptr; }, 400);
    return ghost();
}

void SaveSheet(Player& player) {
    player.Step("writing a sheet of music");
    Road::ChooseFromMenu(player, "MusicOnMenu");
    player.WaitFor("MusicEditorGroup/Content/List/Head/Import");
    // The import takes its music from the clipboard, so this comes before the click. The line is
    // eight eighth notes at tempo 120, two seconds of a rising scale.
    Input::SetClipboard("MML@t120l8cdefgab>c;");
    player.Click("MusicEditorGroup/Content/List/Head/Import");
    player.Click("MessageBox/" + Player::Label("링크로 불러오기"));
    player.WaitFor("MusicEditorGroup/Content/Editor/Keyboard");
    player.Click(Concat("MusicEditorGroup/Content/Editor/Head/Play/", Player::Label("저장")));
    const auto& editor = player.WaitFor("MusicEditorGroup").Get<MusicEditorGroup>()->Editor();
    // Waited for while the screen is still open, since the editor belongs to it.
    player.WaitUntil("the sheet to be saved", [&] { return !editor.IsMusicDirty(); });
    player.Press(KeyCode::Escape); // to the list
    player.Press(KeyCode::Escape); // and out of the screen
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/Import");
}

void Settle(Player& player) {
    Build(player);
    GrazePets(player);
    SaveSheet(player);
}

} // namespace Tarvish::Testing::Homestead
