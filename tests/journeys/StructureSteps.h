// Steps that journeys take with structures on the creative island: putting one up near the player and using it from
// its interaction ring.
#pragma once

#include "core/maths/Point2.h"
#include "logic/interaction/InteractionData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {
class Artifact;
class InteractionMenuWidgetBase;
class InteractionSubMenuWidget;
class Node;
} // namespace Tarvish

namespace Tarvish::Messages {
struct AppearArtifact;
}

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::StructureSteps {

/// The middle of what the pointer meets of it, for low furniture too.
Vector2 OnScreen(const Node& object);
/// The origin of dry ground for a footprint of that size with no structure on it or beside it: well inside the screen
/// where there is such, else anywhere in view, else out of view.
Point2 OpenTileNear(Point2 around, Point2 size = Point2(2, 2));
/// Takes away the trees and shrubs around a tile, which would stand in front of it on the screen.
void ClearAround(Player& player, Point2 tile);
Artifact* Find(const std::string& id);
/// Has the island's server put it up near the player, or on that tile, and waits until it stands; one put up near the
/// player and out of view, the player walks up to.
std::string Build(Player& player, int entityType, std::string_view options = {}, std::optional<Point2> at = {});
/// The ring's shown entry of that code, if it offers one.
const InteractionMenuWidgetBase* RingEntry(InteractionData::Interaction code);
/// The shown sub-entry of that code in the fan round a ring entry, if it offers one.
const InteractionSubMenuWidget* SubEntry(InteractionData::Interaction code);
/// Clicks or taps the structure, and then the ring's entry.
void Use(Player& player, const std::string& id, InteractionData::Interaction code, std::string_view look = {});
/// The same for any object of the world: a structure, a tree.
void Use(Player& player, const Node& object, InteractionData::Interaction code, std::string_view look = {});

// Building by the build panel, as a player does.
/// Where a tile's middle shows on the screen.
Vector2 ScreenOf(Point2 tile);
/// Whether a click there meets the ground, with nothing of the world or the interface in front.
bool ShowsGround(Vector2 point);

/// Asks the island for one of it, and waits until the new one is in the bag; its id.
std::string Obtain(Player& player, std::string_view prototype);
/// Where the middle of a wall slot of the ground storey shows on the screen.
Vector2 WallOnScreen(const Artifact& building, int slot);
/// Clicks the structure, and chooses that entry of the ring.
void ChooseFromRing(Player& player, const Artifact& artifact, InteractionData::Interaction code);
/// Clicks that point of the screen, and chooses that entry of the ring.
void ChooseFromRingAt(Player& player, Vector2 at, InteractionData::Interaction code);
/// Opens the add-on strip of a modular house from its ring at that wall slot of the ground storey, with one of that
/// prototype in the bag; the strip's entry for it.
std::string OpenAddonStrip(Player& player, const Artifact& house, int slot, std::string_view prototype);
/// Hangs a plank door on a wall slot of the ground storey of a modular house, from its ring as a player does, and
/// waits for the island to hang it: without a door a house's walls keep everyone out. The player stands outside it.
void HangDoor(Player& player, const Artifact& house, int slot);
/// Chooses a dwelling's blueprint on the build panel, puts it on a free site near the tile, and waits until it stands
/// finished; its id.
std::string BuildByPanel(Player& player, std::string_view name, std::string_view blueprint, Point2 near);
/// Opens the crafting screen from the menu, and the blueprint's build panel.
void OpenBlueprint(Player& player, std::string_view category, std::string_view name);
/// Clicks the recipe of that name on the crafting screen's list, scrolled to first where it lies beyond the list's
/// edge.
void ClickRecipe(Player& player, std::string_view name);
/// The origin of a free footprint near the tile, as the locator judges it.
Point2 FreeSite(Player& player, Point2 near);
/// The middle tile of the open ground that a newcomer finds beside the landing: a square wide enough that a click
/// anywhere near its middle places a first house. Expects one within a few steps.
Point2 FirstPlot(Player& player, Point2 landing);
/// Looks for the first plot in the building view of that blueprint, as FirstPlot finds it, and puts the view away
/// again; where it lay past the view's edge, as it may on a phone held upright, walks until it shows. Gives the plot.
Point2 SeeFirstPlot(Player& player, Point2 landing, std::string_view category, std::string_view name);
/// Clicks the ground so that the footprint's origin goes there.
void PlaceAt(Player& player, Point2 origin);
/// Confirms the placement, by the key on the PC and by the button on a phone.
void ConfirmPlacement(Player& player);
/// The structures of that blueprint that stand, in the order they came.
std::vector<Artifact*> Standing(std::string_view blueprint);
/// Waits until one more of it stands, and gives the newest.
Artifact& AwaitBuilt(Player& player, std::string_view blueprint, size_t before);
/// Online: opens the blueprint's build panel from the crafting screen, lays its site out near the player and
/// confirms it; gives the site's origin.
Point2 LayOutSite(Player& player, std::string_view category, std::string_view name);
/// The record of a finished wooden house of 2 x 2 tiles and one storey on the tile, as the server tells of it.
Messages::AppearArtifact FinishedHouse(const std::string& id, Point2 tile);
/// The record of a 2 x 2 tent site that the player has just occupied on the tile, as the server tells of it.
Messages::AppearArtifact OccupiedSite(const std::string& id, Point2 tile);
/// Walks by the keys, or by the stick, until the player stands on the tile.
void WalkTo(Player& player, Point2 tile);
/// Walks to the middle of the tile before a doorway, and on through it to the tile beyond, as a player must: walls
/// stop whoever walks into them.
void WalkInBy(Player& player, Point2 before, Point2 beyond);
/// Clicks or taps the middle of the tile, cleared of what grows there, and waits for the walk there: from inside a
/// house it leads out by the doorway.
void WalkByClickTo(Player& player, Point2 tile);
/// Whether that point of the screen lies away from its edges, where a click meets no widget: what the player sees to
/// click, on a narrow upright screen as on a wide one.
bool InTheOpen(Vector2 at);
/// Walks towards that point of the world until it shows well inside the screen, as a player does who would see
/// something that the edge of a narrow screen hides; where it shows so already, the player stays.
void BringIntoView(Player& player, const Vector3& world);

} // namespace Tarvish::Testing::StructureSteps
