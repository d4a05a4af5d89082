/*
 * Plays the part of a player who builds, furnishes, uses and walks to structures, and waits after
 * each act until the game shows its result. Structures come about by two paths: a cheat message
 * that sets one on a tile, or the craft menu followed by the placement preview. A target is turned
 * from a tile or node into a screen point, the point is clicked, dragged to or walked towards, and
 * singletons such as ArtifactManager, InteractionSystem and BuildLocator are polled for the
 * outcome. Screen points hold only for the camera as it stands, so they are computed afresh after
 * a walk. Tile states and footprints come from BuildLocator, so the steps that search for a site
 * need the placement preview open first. The two message makers at the end only fill in data and
 * send nothing.
 */
#include "journeys/StructureSteps.h"
#include "support/client/journey/Ring.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/world/Terrain.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/ArtifactAddonSelector.h"
#include "ui/screens/building/BuildLocator.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionSubMenuWidget.h"
#include "ui/toolkit/events/EventCamera.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

namespace Tarvish::Testing::StructureSteps {

// True within the middle 80% of both axes and where no interface takes the pointer. On a screen of
// 1000 by 2000, x must lie between 100 and 900 and y between 200 and 1800, the limits themselves
// excluded.
bool InTheOpen(Vector2 at) {
    const Vector2 screen(Screen::Width(), Screen::Height());
    return glm::all(glm::greaterThan(at, screen * 0.1f)) && glm::all(glm::lessThan(at, screen * 0.9f)) &&
           !EventCamera::Raycast(at);
}
namespace {

using Interaction = InteractionData::Interaction;

// Looked up afresh at each call, so no pointer outlives a change of screen. An InteractionGroup
// with a menu must already exist, since both are dereferenced here.
InteractionMenuListWidgetBase& Ring() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

/// The footprint that the options ask for ("size:3,3"), or else the kind's own.
Point2 FootprintOf(int entityType, std::string_view options) {
    // Both numbers must parse: "size:3,3" gives 3 by 3, while "size:3" falls through to the
    // prototype. The tail is copied into a string because sscanf needs a terminating null, which a
    // string_view does not promise.
    const auto asked = options.find("size:");
    Point2 size;
    if (asked != std::string_view::npos &&
        std::sscanf(std::string(options.substr(asked + 5)).c_str(), "%d,%d", &size.x, &size.y) == 2)
        return size;
    // A dimension that is absent or below 1 counts as 1, so a prototype size of {3} gives 3 by 1
    // and an unknown kind with no size gives 1 by 1.
    const auto& tiles = Yaml::ArtifactPrototypeDict::GetOrEmpty(entityType).size;
    return {std::max(1, tiles.size() > 0 ? tiles[0] : 1), std::max(1, tiles.size() > 1 ? tiles[1] : 1)};
}

} // namespace

// An entry counts only while it is valid and its node is active, as the list can hold others. Null
// means the ring does not offer the action now; Use polls on that. The pointer still belongs to
// the menu, so fetch it again rather than keep it.
const InteractionMenuWidgetBase* RingEntry(Interaction code) {
    for (const auto& menu : Ring().Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu.Get();
    }
    return nullptr;
}

// Submenu entries are sought among the nodes below the ring, not in its Menus list, and hidden
// ones are passed over. Null when none matches.
const InteractionSubMenuWidget* SubEntry(Interaction code) {
    for (const InteractionSubMenuWidget* entry : Ring().GetNode()->GetAllInChildren<InteractionSubMenuWidget>()) {
        if (entry->Code == code && entry->GetNode()->IsActive()) return entry;
    }
    return nullptr;
}

// Prefers the centre of the first box collider on a child node, since that is a body a click can
// hit. The object's own box is skipped. Center is local to the collider's node, hence ToWorld on
// that node and not on the object. With no such child, the interaction position serves.
Vector2 OnScreen(const Node& object) {
    for (const BoxCollider* box : object.GetAllInChildren<BoxCollider>()) {
        if (box->GetNode() != &object)
            return Vector2(MainCamera::WorldToScreenPos(box->GetNode()->ToWorld(box->Center)));
    }
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&object)));
}

// Finds the lowest corner of a footprint of the given size. How well the place can be seen
// outranks how near it is: all distances are tried for one standard before the next, so a
// well-centred tile 11 away wins over a barely visible one 2 away.
Point2 OpenTileNear(Point2 around, Point2 size) {
    // Dry ground under the footprint and a tile round it, with nothing built there, and nothing growing under the
    // footprint itself.
    const auto free = [size](Point2 tile) {
        // Running from -1 to size inclusive adds the one-tile margin: a 3 by 3 footprint has 5 by
        // 5 tiles checked.
        for (int dy = -1; dy <= size.y; ++dy) {
            for (int dx = -1; dx <= size.x; ++dx) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(tile + Point2(dx, dy));
                const bool under = dx >= 0 && dy >= 0 && dx < size.x && dy < size.y;
                // A tile with no object counts as taken. An artifact rules the place out even in
                // the margin, but other contents do so only under the footprint.
                if (!object || object->GetArtifact() || (under && !object->IsEmpty())) return false;
                const uint8_t raw = TerrainBase::Instance()->TilePositionToRawBiome(tile + Point2(dx, dy));
                if (Terrain::Util::IsWater(Terrain::Util::GetUnmaskedBiome(raw)) ||
                    Terrain::Util::IsCollidableMasked(raw))
                    return false;
            }
        }
        return true;
    };
    // Every tile of the footprint shows on the screen, and nothing of the interface, such as the minimap, covers it
    // and so takes the click meant for what stands there. An upright screen shows few tiles across, so it is the
    // footprint that must show, not more.
    const auto seen = [&free, size](Point2 tile, bool centred) {
        if (!free(tile)) return false;
        for (int dy = 0; dy < size.y; ++dy) {
            for (int dx = 0; dx < size.x; ++dx) {
                const Vector2 ground = ScreenOf(tile + Point2(dx, dy));
                if (ground.x < 0 || ground.y < 0 || ground.x > float(Screen::Width()) ||
                    ground.y > float(Screen::Height()) || EventCamera::Raycast(ground))
                    return false;
            }
        }
        // The footprint's middle on the screen is the average of its two opposite corner tiles.
        // For 3 by 3 these are tile and tile + (2, 2), hence the minus one.
        const Vector2 middle = (ScreenOf(tile) + ScreenOf(tile + size - Point2(1, 1))) / 2.f;
        return !centred || (middle.x > Screen::Width() * 0.25f && middle.x < Screen::Width() * 0.75f &&
                            middle.y > Screen::Height() * 0.3f && middle.y < Screen::Height() * 0.75f);
    };
    // Ground well in view first, then any in view, then any at all that nothing stands on: the island builds nothing
    // on another, and the player walks up to what was built out of view.
    const std::function<bool(Point2)> choices[] = {[&](Point2 tile) { return seen(tile, true); },
                                                   [&](Point2 tile) { return seen(tile, false); }, free};
    for (const auto& fits : choices) {
        // Starting at 2 keeps the corner tile off the starting tile and its eight neighbours; the
        // farthest tried is 11.
        for (int reach = 2; reach < 12; ++reach) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // Only the rim of the square is tested, because smaller reaches have covered
                    // the inside. At reach 2 that is 16 of the 25 tiles.
                    if (std::max(std::abs(dx), std::abs(dy)) == reach && fits(around + Point2(dx, dy)))
                        return around + Point2(dx, dy);
                }
            }
        }
    }
    // The last resort is unchecked: nothing has confirmed that this tile is free, dry or in view.
    return around + Point2(2, 0);
}

// Removes natural objects from 6 by 7 tiles, x from -2 to 3 and y from -3 to 3 about the tile. The
// removal is asked for by message, so the same scan is repeated until it finds nothing; returning
// sooner would let the next step meet things still standing.
void ClearAround(Player& player, Point2 tile) {
    const auto naturals = [tile] {
        std::vector<Point2> found;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -2; dx <= 3; ++dx) {
                const TileObject* object = TerrainBase::Instance()->GetTileObject(tile + Point2(dx, dy));
                if (object && object->NaturalObject) found.push_back(tile + Point2(dx, dy));
            }
        }
        return found;
    };
    for (const Point2 natural : naturals())
        Connections::Frontend().Send(Messages::DisappearEntityOnTile{.Tile = natural});
    player.WaitUntil("the ground cleared", [&] { return naturals().empty(); });
}

Artifact* Find(const std::string& id) {
    return ArtifactManager::Instance()->Find(id);
}

// Sets up a structure by cheat and returns its id, which stays usable where a pointer might not. A
// given tile is used as it is, with neither a search for open ground nor a walk to see it; without
// one, both are done.
std::string Build(Player& player, int entityType, std::string_view options, std::optional<Point2> at) {
    const Point2 tile =
        at ? *at : OpenTileNear(PlayerBehavior::LocalPlayer()->CurrentTile(), FootprintOf(entityType, options));
    ClearAround(player, tile);
    // Type 6001 at (12, 7) with "size:3,3" sends "prop 6001 position:12,7 size:3,3". FootprintOf
    // reads the same options, so the ground searched matches the size asked for.
    Connections::Frontend().Send(
        Messages::Cheat{Concat("prop ", entityType, " position:", tile.x, ",", tile.y, " ", options)});
    Artifact* built = nullptr;
    player.WaitUntil(Concat("a structure of type ", entityType, " at ", tile.ToString()), [&] {
        // The match is by tile alone, not by type. A caller who passes a tile must therefore know
        // that no artifact has its WorldTile there, or that older one would end the wait at once.
        for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
            if (artifact->WorldTile == tile) built = artifact;
        }
        return built != nullptr;
    });
    const std::string id = built->EntityId;
    // Where no open ground showed, it stands out of view, and the player goes to see it.
    if (!at) BringIntoView(player, built->Center());
    player.Wait(1);
    return id;
}

// The id must name an artifact the manager holds now, since the result of Find is dereferenced
// directly.
void Use(Player& player, const std::string& id, Interaction code, std::string_view look) {
    Use(player, *Find(id)->GetNode(), code, look);
}

// Opens the object's ring with a click, chooses the entry for the code and returns once the ring
// has closed. It does not wait for what the action brings about; that is left to the caller.
void Use(Player& player, const Node& object, Interaction code, std::string_view look) {
    const Vector2 point = Ring::PointOn(player, object, OnScreen(object));
    if (!player.IsMobile()) {
        player.Point(point, false);
        player.Wait(0.2);
    }
    // Three things must hold together: a ring is shown, it belongs to this very node, and it has
    // the entry. Without the second, a neighbour's ring with the same action would be taken for
    // the right one.
    const auto offered = [&] {
        const InteractionObject* target = InteractionSystem::Instance()->Target();
        return InteractionMenuListWidgetBase::IsShow && target && target->Target() == &object && RingEntry(code);
    };
    player.ClickAt(point);
    // A click that met nothing, as one may while the last ring's close still holds the press, or that met an animal
    // grazing in front of the structure, is clicked again once the way is clear, as a player does.
    constexpr int ChecksBeforeAgain = 30;
    // The first click is counted, so up to three more follow. Each is preceded by as many as 30
    // waits of 0.1, cut short as soon as the ring offers the action.
    constexpr int Clicks = 4;
    for (int again = 1; again < Clicks && !offered(); ++again) {
        for (int check = 0; check < ChecksBeforeAgain && !offered(); ++check) player.Wait(0.1);
        if (offered()) break;
        // A ring still shown at this point is another thing's or lacks the entry, so it is closed
        // before the next click.
        if (InteractionMenuListWidgetBase::IsShow) player.Press(KeyCode::Escape);
        player.Wait(0.3);
        // The point is worked out again because the object or the camera may have moved since the
        // last click.
        player.ClickAt(Ring::PointOn(player, object, OnScreen(object)));
    }
    try {
        player.WaitUntil(Concat("the ring to offer ", EnumName(code)), offered);
    } catch (const std::runtime_error& failure) {
        // What the clicks reached instead: the ring's thing and its entries, and what the island answered last.
        const InteractionSystem& interaction = *InteractionSystem::Instance();
        // The target may be null here, or have no node of its own, which the message reports as
        // "nothing". The original failure text stays at the front, so the step that failed can
        // still be recognised.
        const InteractionObject* target = interaction.Target();
        std::string shown;
        for (const Interaction entry : Ring::Shown()) shown += Concat(shown.empty() ? "" : " ", EnumName(entry));
        std::string answered;
        for (const int entry : interaction.LastTouched.Interactions)
            answered += Concat(answered.empty() ? "" : " ", entry);
        throw std::runtime_error(
            Concat(failure.what(), "; the ring ", InteractionMenuListWidgetBase::IsShow ? "shown" : "hidden", " on ",
                   target && target->Target() ? target->Target()->Name : std::string("nothing"), " offering '", shown,
                   "'; the last touch answered for '", interaction.LastTouched.EntityId, "' with '", answered, "'"));
    }
    player.Wait(0.6);
    if (!look.empty()) player.Look(look);
    // The entry is fetched again after the pauses, so the click goes to where it stands now and
    // not to where it was while the ring was opening.
    player.ClickAt(Player::CenterOf(*RingEntry(code)->GetNode()));
    player.WaitUntil("the ring to close", [] { return !InteractionMenuListWidgetBase::IsShow; });
}

// Grants one item by cheat and returns its id. The ids held beforehand are set aside, so an older
// item of the same prototype is not mistaken for the new one: with "a" in the bag and "b"
// arriving, the answer is "b". The grant must come as an item with a new id; a higher count on an
// old one would not end the wait.
std::string Obtain(Player& player, std::string_view prototype) {
    std::set<std::string> held;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) held.insert(item->Id);
    const auto arrived = [&]() -> std::string {
        // An empty string stands for "not arrived yet", which the wait below relies on.
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            if (item->PrototypeId == prototype && !held.contains(item->Id)) return item->Id;
        }
        return {};
    };
    Connections::Frontend().Send(Messages::Cheat{Concat("it ", prototype, " 1")});
    player.WaitUntil(Concat("a ", prototype, " in the bag"), [&] { return !arrived().empty(); });
    return arrived();
}

// The wall position is an offset from the building's node. The extra 100 on the y axis aims above
// that point, at the wall itself. The result holds only until the camera moves.
Vector2 WallOnScreen(const Artifact& building, int slot) {
    const auto [position, angle] = ModularArtifact::GetWallPosition(slot, building.Size);
    const Vector3 world = building.GetNode()->Position() + position + Vector3(0, 100, 0);
    return Vector2(MainCamera::WorldToScreenPos(world));
}

void ChooseFromRing(Player& player, const Artifact& artifact, Interaction code) {
    // A function and not a value, because BringIntoView walks the player and so shifts where the
    // artifact shows. The click must use the position after that walk.
    const auto at = [&] {
        return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(artifact.GetNode())));
    };
    // Past the edge of a phone held upright, the player turns to see it first.
    if (!InTheOpen(at())) BringIntoView(player, artifact.Center());
    ChooseFromRingAt(player, at(), code);
}

// Simpler than Use: it clicks once, accepts whichever ring offers the code without asking whose it
// is, and returns without waiting for the ring to close. The caller must pick a point where only
// the wanted thing can answer.
void ChooseFromRingAt(Player& player, Vector2 at, Interaction code) {
    if (!player.IsMobile()) {
        player.Point(at, false);
        player.Wait(0.2);
    }
    player.ClickAt(at);
    InteractionMenuWidgetBase* entry = nullptr;
    player.WaitUntil(Concat("the ring to offer ", EnumName(code)), [&] {
        // Cleared at each poll so that an entry found earlier and since gone is not clicked. There
        // is no break below, so the last match is the one taken.
        entry = nullptr;
        for (const auto& menu : UIManager::FindScript<InteractionGroup>()->InteractionMenu()->Menus) {
            if (menu && menu->Valid && menu->Data.Action == code && menu->GetNode()->IsActive()) entry = menu.Get();
        }
        return entry != nullptr;
    });
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*entry->GetNode()));
}

// Leaves the add-on strip open and returns the path of the node that shows a newly obtained item;
// the caller drags from it and closes the strip. The item is obtained before the strip opens, so
// it is in the bag when the strip is read.
std::string OpenAddonStrip(Player& player, const Artifact& house, int slot, std::string_view prototype) {
    const std::string addon = Obtain(player, prototype);
    // Where the add-on goes, or as near there as nothing before the house covers it.
    ChooseFromRingAt(player, Ring::PointOn(player, *house.GetNode(), WallOnScreen(house, slot)),
                     Interaction::AddOnManage);
    player.WaitFor("ArtifactGodModeGroup/Strip/Items/Entry_0");
    player.Wait(0.5);
    const auto& strip = *Ref(player.Find("ArtifactGodModeGroup/Strip"))->Get<ArtifactAddonSelector>();
    const auto& page = strip.CurrentPage();
    // The item is sought by id, so another of the same prototype does not match. An empty place is
    // read as an empty id, which cannot equal that of an item Obtain has returned. Only the
    // current page is searched.
    const auto entry =
        std::ranges::find(page, addon, [](const auto& shown) { return shown ? shown->Id : std::string(); });
    player.Expect(entry != page.end(), Concat("the ", prototype, " on the strip"));
    // The place on the page is the node's number, counted from zero: the third item gives
    // "Entry_2".
    return Concat("ArtifactGodModeGroup/Strip/Items/Entry_", entry - page.begin());
}

// Drags a plank door from the strip to the wall slot and waits until the house's data holds it.
// The slot must have no door beforehand, or the last wait would pass at once and prove nothing.
void HangDoor(Player& player, const Artifact& house, int slot) {
    const std::string node = OpenAddonStrip(player, house, slot, "door_02_plank");
    player.Drag(Player::CenterOf(*player.Find(node)), WallOnScreen(house, slot), 0.3);
    player.Wait(0.3);
    player.Click("ArtifactGodModeGroup/Close");
    player.WaitUntilGone("ArtifactGodModeGroup/Strip");
    const std::string id = house.EntityId;
    // The house is looked up by id at each poll, so the wait does not lean on the reference passed
    // in. A missing building, component or add-on just means "not yet".
    player.WaitUntil("the server to hang the door", [&] {
        const Artifact* building = ArtifactManager::Instance()->Find(id);
        const ModularArtifact* modular = building ? building->GetArtifactComponent<ModularArtifact>() : nullptr;
        const ModularAddon* addon = modular ? modular->GetAddons().Get(slot) : nullptr;
        return addon && addon->Type == "door";
    });
    player.Wait(0.5);
}

// A tile out of view still gives a point, only one outside the screen's bounds, so callers check
// the bounds before they click.
Vector2 ScreenOf(Point2 tile) {
    const Vector3 client = Terrain::Util::TilePositionToClientPosition(tile, true);
    const Vector3 screen = MainCamera::WorldToScreenPos(client);
    return {screen.x, screen.y};
}

// The name is what the recipe list shows; the blueprint is the id that standing artifacts carry,
// and is used to recognise the new one. The two must describe the same building.
std::string BuildByPanel(Player& player, std::string_view name, std::string_view blueprint, Point2 near) {
    BringIntoView(player, Terrain::Util::TilePositionToClientPosition(near, true));
    OpenBlueprint(player, "주거", name);
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.3);
    // The search comes after the preview is up, since it reads the preview's size and tile states.
    const Point2 site = FreeSite(player, near);
    PlaceAt(player, site);
    player.Look(Concat("placing_", blueprint));
    // Counted before confirming: AwaitBuilt knows the new building only by the count rising above
    // this number.
    const size_t before = Standing(blueprint).size();
    ConfirmPlacement(player);
    const std::string id = AwaitBuilt(player, blueprint, before).EntityId;
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    // The artifact appears before it is complete, so its finish is a second wait, with the
    // artifact found anew by id each time.
    player.WaitUntil(Concat("the ", blueprint, " to be finished"), [&] {
        const Artifact* built = ArtifactManager::Instance()->Find(id);
        return built && built->BuildCompleted();
    });
    player.Wait(1);
    return id;
}

// Stops with the recipe chosen and its button showing but not pressed. Callers press it to open
// the placement preview.
void OpenBlueprint(Player& player, std::string_view category, std::string_view name) {
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    // The categories' column too runs past its foot on a phone held upright.
    Road::ScrollIntoView(player, "RecipeSelectorGroup/Content/Categories", Player::Label(category));
    player.Click(Player::Label(category));
    ClickRecipe(player, name);
    player.WaitFor("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
}

// Returns the lowest corner of the nearest spot, counted in square rings from 0 to 11, where every
// tile of the footprint is acceptable to BuildLocator. Needs the preview open.
Point2 FreeSite(Player& player, Point2 near) {
    const BuildLocator& locator = *BuildLocator::Instance();
    // A turned building covers its size with the axes swapped: 2 by 3 becomes 3 by 2.
    const Point2 size = locator.IsPerpendicular() ? Point2(locator.Size.y, locator.Size.x) : locator.Size;
    for (int ring = 0; ring < 12; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                // Tiles inside the ring were tried in earlier rounds, so only its rim is tested.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Point2 origin = near + Point2(dx, dy);
                bool free = true;
                for (int x = 0; x < size.x && free; ++x) {
                    for (int y = 0; y < size.y && free; ++y)
                        free =
                            locator.GetTileBuildState(origin + Point2(x, y)) != BuildLocator::BuildGridState::Invalid;
                }
                if (free) return origin;
            }
        }
    }
    player.Expect(false, Concat("room near ", near.ToString()));
    return near;
}

void ClickRecipe(Player& player, std::string_view name) {
    // On a phone held upright the list is short, and a recipe low in its category lies below its edge.
    const std::string recipe = Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label(name));
    player.WaitFor(recipe);
    Road::ScrollIntoView(player, "RecipeSelectorGroup/Content/Recipes/List", recipe);
    player.Click(recipe);
}

// Returns the middle tile of the free 6 by 6 plot nearest the landing, not its corner. Like
// FreeSite, it reads BuildLocator and needs the preview open.
Point2 FirstPlot(Player& player, Point2 landing) {
    // Six tiles on a side, no farther than a newcomer looks from where the raft left them.
    constexpr int Side = 6, Reach = 10;
    const BuildLocator& locator = *BuildLocator::Instance();
    std::optional<Point2> best;
    float nearest = 0;
    // The last start is 5, as -10 to 5 keeps the whole plot within reach: a plot starting at 5
    // ends at 5 + 5 = 10.
    for (int dx = -Reach; dx <= Reach - Side + 1; ++dx) {
        for (int dy = -Reach; dy <= Reach - Side + 1; ++dy) {
            const Point2 origin = landing + Point2(dx, dy);
            bool free = true;
            for (int x = 0; x < Side && free; ++x) {
                for (int y = 0; y < Side && free; ++y)
                    free = locator.GetTileBuildState(origin + Point2(x, y)) != BuildLocator::BuildGridState::Invalid;
            }
            // Distance runs from the landing to the plot's centre, so a start of (-3, -3) measures
            // 0 and is the best possible. On a tie the plot found first stays.
            const float away = glm::length(Vector2(float(dx) + Side / 2.f, float(dy) + Side / 2.f));
            if (free && (!best || away < nearest)) best = origin, nearest = away;
        }
    }
    player.Expect(best.has_value(),
                  Concat("open ground for a first house within ", Reach, " tiles of ", landing.ToString()));
    return best ? *best + Point2(Side / 2, Side / 2) : landing;
}

// Opens the placement preview only to read which tiles can be built on, then backs out through
// cancel, close and menu, building nothing. The walk to an unseen plot waits until those screens
// are gone.
Point2 SeeFirstPlot(Player& player, Point2 landing, std::string_view category, std::string_view name) {
    OpenBlueprint(player, category, name);
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    const Point2 plot = FirstPlot(player, landing);
    const bool seen = InTheOpen(ScreenOf(plot));
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::CloseMenu(player);
    if (!seen) BringIntoView(player, Terrain::Util::TilePositionToClientPosition(plot, true));
    return plot;
}

// Takes the building's corner but clicks its centre tile, since the preview centres on the click.
// If the centre offset is (1, 1), a corner of (10, 20) means a click on (11, 21), and the locator
// must then report (10, 20).
void PlaceAt(Player& player, Point2 origin) {
    const Vector2 at = ScreenOf(origin + BuildLocator::Instance()->GetCenterTile());
    // The preview's buttons go with it, and on a narrow screen they may stand over the place: the player first moves
    // the preview well away to the other half of the screen.
    if (EventCamera::Raycast(at)) {
        // On a screen 1000 high, a place at y 300 sends the preview to 750 and one at y 700 sends
        // it to 250; x stays the same.
        const float height = float(Screen::Height());
        player.ClickAt(Vector2(at.x, at.y < height / 2 ? height * 0.75f : height * 0.25f));
        player.Wait(0.3);
    }
    player.ClickAt(at);
    player.Wait(0.3);
    player.Expect(
        BuildLocator::Instance()->WorldTilePos == origin,
        Concat("the preview at ", origin.ToString(), ", not ", BuildLocator::Instance()->WorldTilePos.ToString()));
}

void ConfirmPlacement(Player& player) {
    if (player.IsMobile())
        player.Click("BuildGridGroup/Buttons/Confirm");
    else
        player.Press(KeyCode::E);
}

std::vector<Artifact*> Standing(std::string_view blueprint) {
    std::vector<Artifact*> found;
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact->BlueprintId == blueprint) found.push_back(artifact);
    }
    return found;
}

// Takes the last one listed as the new one, which relies on the manager listing newer artifacts
// after older ones. None of the same blueprint may vanish meanwhile, or the count would not rise.
Artifact& AwaitBuilt(Player& player, std::string_view blueprint, size_t before) {
    player.WaitUntil(Concat("one more ", blueprint), [&] { return Standing(blueprint).size() > before; });
    return *Standing(blueprint).back();
}

namespace {

/// One short step by the keys, or by the stick, towards where that point of the screen shows.
void StepTowards(Player& player, Vector2 onScreen, double seconds = 0.12) {
    // The target must differ from the player's own screen point, because normalizing a zero vector
    // gives no usable direction. WalkTo stops within one pixel for this reason.
    const Vector2 from = Vector2(MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->GetNode()->Position()));
    const Vector2 direction = glm::normalize(onScreen - from);
    if (player.IsMobile()) {
        const Vector2 stick{float(Screen::Width()) * 0.2f, float(Screen::Height()) * 0.25f};
        player.Drag(stick, stick + direction * 60.0f, seconds);
    } else if (std::abs(direction.x) > std::abs(direction.y)) {
        // Only the stronger axis is pressed: a direction of (0.8, -0.6) holds D. Screen y grows
        // upwards, so a positive y means W.
        player.Hold(direction.x > 0 ? KeyCode::D : KeyCode::A, seconds);
    } else {
        player.Hold(direction.y > 0 ? KeyCode::W : KeyCode::S, seconds);
    }
}

} // namespace

// True where a click would land on bare ground: on the screen, with no interface over it, and with
// the picking ray meeting no object. The out value passed is required by the call but not used.
bool ShowsGround(Vector2 point) {
    if (point.x < 0 || point.y < 0 || point.x > float(Screen::Width()) || point.y > float(Screen::Height()))
        return false;
    if (EventCamera::Raycast(point)) return false;
    bool passed = false;
    return !InteractionUtil::PickingObject(nullptr, MainCamera::Instance()->ScreenPointToRay(point), point, passed);
}

namespace {

// Asks for the tile's middle, within 20 units, and ignores height. That is a different test from
// CurrentTile, and WalkInBy depends on it to line up with a doorway.
bool IsOn(Point2 tile) {
    const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    const Vector3 middle = Terrain::Util::TilePositionToClientPosition(tile, true);
    return glm::distance(Vector2(at.x, at.z), Vector2(middle.x, middle.z)) < 20;
}

} // namespace

// Walks by clicking the ground. When the tile is covered it goes by way of a visible neighbour, up
// to three times, each move shifting the camera and perhaps uncovering the tile.
void WalkByClickTo(Player& player, Point2 tile) {
    ClearAround(player, tile);
    // Where a house stands before the tile, the player first walks to one beside it that shows, as a player would.
    for (int leg = 0; leg < 3 && !ShowsGround(ScreenOf(tile)); ++leg) {
        std::optional<Point2> beside;
        for (int ring = 1; ring <= 3 && !beside; ++ring) {
            for (int dx = -ring; dx <= ring && !beside; ++dx) {
                for (int dy = -ring; dy <= ring && !beside; ++dy) {
                    const Point2 near = tile + Point2(dx, dy);
                    const TileObject* object = TerrainBase::Instance()->GetTileObject(near);
                    // Not by the player, whose figure may be what covers the tile.
                    const Point2 away = near - PlayerBehavior::LocalPlayer()->CurrentTile();
                    // The neighbour must lie on this ring's rim, hold no artifact, be at least two
                    // tiles from the player and show bare ground.
                    if (std::max(std::abs(dx), std::abs(dy)) == ring && !(object && object->GetArtifact()) &&
                        std::max(std::abs(away.x), std::abs(away.y)) >= 2 && ShowsGround(ScreenOf(near)))
                        beside = near;
                }
            }
        }
        player.Expect(beside.has_value(), Concat("ground to click near ", tile.ToString()));
        player.ClickAt(ScreenOf(*beside));
        player.WaitUntil(Concat("the player on ", beside->ToString()), [&] { return IsOn(*beside); });
        player.Wait(0.5);
    }
    // After three detours the tile is clicked even if it is still covered; the wait that follows
    // then decides.
    player.ClickAt(ScreenOf(tile));
    player.WaitUntil(Concat("the player on ", tile.ToString()), [&] { return IsOn(tile); });
    player.Wait(0.5);
}

// Walks in straight steps, at most 60, and looks for no way round obstacles. It returns quietly
// even if the tile was not reached, so a caller that depends on arrival must check.
void WalkTo(Player& player, Point2 tile) {
    for (int step = 0; step < 60 && PlayerBehavior::LocalPlayer()->CurrentTile() != tile; ++step) {
        const Vector2 from =
            Vector2(MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->GetNode()->Position()));
        if (glm::length(ScreenOf(tile) - from) < 1) break;
        StepTowards(player, ScreenOf(tile));
    }
    player.Wait(0.5);
}

void WalkInBy(Player& player, Point2 before, Point2 beyond) {
    // A doorway is little wider than a body: from the middle of the tile before it, or of one farther out in line
    // with it, the way in runs straight. The nearest of those that a click can reach, past what stands before it.
    const Point2 inwards((beyond.x > before.x) - (beyond.x < before.x), (beyond.y > before.y) - (beyond.y < before.y));
    // With before at (5, 5) and beyond at (5, 7), the way in is (0, 1), and the starts tried are
    // (5, 5), (5, 4) and (5, 3). If none can be clicked, the last is kept.
    Point2 start = before;
    for (int out = 0; out < 3; ++out) {
        start = before - Point2(inwards.x * out, inwards.y * out);
        if (IsOn(start) || ShowsGround(ScreenOf(start))) break;
    }
    WalkByClickTo(player, start);
    // Keys lead along the diagonals of the screen: short steps by the two keys in turn zigzag along the way in, and
    // keep within the doorway.
    for (int step = 0; step < 120 && PlayerBehavior::LocalPlayer()->CurrentTile() != beyond; ++step) {
        // The stick can point in any direction, so on mobile each step heads straight for the goal
        // and no zigzag is needed.
        if (player.IsMobile()) {
            StepTowards(player, ScreenOf(beyond), 0.05);
            continue;
        }
        const Vector2 from =
            Vector2(MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->GetNode()->Position()));
        const Vector2 direction = ScreenOf(beyond) - from;
        // Even steps correct x and odd steps correct y, each for 0.05, with the signs read afresh
        // so that an overshoot is undone. The loop ends at the tile or after 120 steps, without
        // reporting which.
        if (step % 2 == 0)
            player.Hold(direction.x > 0 ? KeyCode::D : KeyCode::A, 0.05);
        else
            player.Hold(direction.y > 0 ? KeyCode::W : KeyCode::S, 0.05);
    }
    player.Wait(0.5);
}

// Walks until the point lies in the middle 60% of the screen, tighter than InTheOpen asks for,
// which leaves room around it. It does nothing if that already holds, and moves the player
// otherwise, so screen points taken earlier go stale.
void BringIntoView(Player& player, const Vector3& world) {
    const auto inView = [&] {
        const Vector2 at = Vector2(MainCamera::WorldToScreenPos(world));
        return at.x > Screen::Width() * 0.2f && at.x < Screen::Width() * 0.8f && at.y > Screen::Height() * 0.2f &&
               at.y < Screen::Height() * 0.8f;
    };
    if (inView()) return;
    for (int step = 0; step < 30 && !inView(); ++step)
        StepTowards(player, Vector2(MainCamera::WorldToScreenPos(world)));
    // The camera catches up with the player.
    player.WaitUntil("to see the place on the screen", inView);
}

// Takes the detail panel's own Next button, not the cheat one that BuildByPanel presses. It
// confirms by the button on every platform and returns at once with the corner tile, without
// waiting for the site to appear.
Point2 LayOutSite(Player& player, std::string_view category, std::string_view name) {
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    // The categories' column too runs past its foot on a phone held upright.
    Road::ScrollIntoView(player, "RecipeSelectorGroup/Content/Categories", Player::Label(category));
    player.Click(Player::Label(category));
    ClickRecipe(player, name);
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    const Point2 site = FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 1));
    PlaceAt(player, site);
    player.Click("BuildGridGroup/Buttons/Confirm");
    return site;
}

// Only fills in the message for a completed one-storey house of 2 by 2 with a roof; the caller
// delivers it. The id is written three times, since the display and state parts each carry their
// own.
Messages::AppearArtifact FinishedHouse(const std::string& id, Point2 tile) {
    Messages::AppearArtifact house{.EntityId = id,
                                   .EntityType = 6001,
                                   .IsAlive = true,
                                   .Tile = tile,
                                   .Size = {2, 2},
                                   .Stories = 1,
                                   .HasRoof = true};
    house.Display.EntityId = id;
    house.Display.Parts = {
        {"tile", "tile_plank"}, {"pillar", "pillar_wood"}, {"wall", "wall_wood"}, {"roof", "roof_leaf"}};
    house.States.EntityId = id;
    house.States.BuildingState = Shared::Building::BuildingState::Completed;
    return house;
}

// The same kind of message for a site in the Occupied state, with the local player as founder.
// GameManager::PlayerId must be set before the call, as it is read here. No display parts are
// given.
Messages::AppearArtifact OccupiedSite(const std::string& id, Point2 tile) {
    Messages::AppearArtifact appear{.EntityId = id,
                                    .EntityType = 6003,
                                    .IsAlive = true,
                                    .Tile = tile,
                                    .Size = {2, 2},
                                    .Height = 1,
                                    .FounderEntityId = GameManager::PlayerId};
    appear.States.EntityId = id;
    appear.States.BuildingState = Shared::Building::BuildingState::Occupied;
    appear.Display.EntityId = id;
    return appear;
}

} // namespace Tarvish::Testing::StructureSteps
