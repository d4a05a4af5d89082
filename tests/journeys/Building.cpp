// Building on the creative island by the build panel: a house and a tent placed on the grid, by pointer and keys.
#include "net/messages/structures/Building.h"
#include "actors/model/props/DoorOpener.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Bounds.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/window/Screen.h"
#include "journeys/IslandClock.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/ArtifactAddonController.h"
#include "ui/screens/building/ArtifactAddonSelector.h"
#include "ui/screens/building/ArtifactGodModeGroup.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/building/BuildLocator.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/building/remodel/SelectModularPartTexturePopup.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionSubMenuWidget.h"
#include "ui/screens/structures/DecorationGroup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/NightLight.h"
#include "world/environment/NightLightGrid.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <functional>
#include <optional>
#include <set>

namespace Tarvish::Testing {
namespace {

/// Whether a model of that name is among those of the structure or of its parts.
bool ShowsModel(const ModelComponent& models, std::string_view name) {
    // The models held at this level are looked at first. An item that is not a
    // ModelComponent::Model, or whose path does not contain the name, is passed over.
    for (int index = 0; index < models.Count(); ++index)
        if (const auto* model = dynamic_cast<const ModelComponent::Model*>(&models.Item(index));
            model && Strings::Contains(model->ModelPath, name))
            return true;
    // Goes down into the child components depth first and stops at the first match, so a floor or
    // wall model counts however deep it hangs.
    for (int child = 0; child < models.ChildCount(); ++child)
        if (ShowsModel(models.GetChild(child), name)) return true;
    return false;
}

/// Whether every solid part of a preview model, its build grid aside, draws in the preview's one ghost material.
bool DrawnAsGhost(const Node& model) {
    // Both are counted so that a preview with nothing solid in it fails instead of passing: 3
    // solid with 3 ghosts is true, 3 with 2 is false, and 0 with 0 is false.
    int solid = 0, ghosts = 0;
    for (Renderer* renderer : model.GetAllInChildren<Renderer>()) {
        // The box of the build grid is coloured by whether the place is free, and a renderer
        // without materials draws nothing to judge. Counting either as solid would make a proper
        // ghost fail.
        if (renderer->GetNode()->GetInParents<BuildGrid>() || renderer->Materials().empty()) continue;
        ++solid;
        // The comparison adds 1 or 0. The size is tested first, so front() is read only when there
        // is exactly one material; a second material disqualifies the renderer even if the first
        // is the ghost's.
        ghosts += renderer->Materials().size() == 1 &&
                  renderer->Materials().front()->GetShader()->Name() == "Tarvish/World/Preview";
    }
    return solid > 0 && ghosts == solid;
}

/// The colour of the box under the preview's footprint.
Color FootprintColour() {
    // Takes the first box that has a mesh renderer with a material, and passes over those that
    // have none. It needs a preview to be up, as it goes through the preview's children.
    for (const BuildGrid* box : BuildLocator::Instance()->Preview()->GetAllInChildren<BuildGrid>())
        if (const auto* renderer = box->GetNode()->Get<MeshRenderer>(); renderer && !renderer->Materials().empty())
            return renderer->Materials().front()->MainColor();
    // Stands for no box found. Its alpha of 0 makes FootprintLooksRefused false, so a missing box
    // is not mistaken for a red one.
    return Color(0, 0, 0, 0);
}

/// The box says as the grid does whether the structure may stand there: red where it may not, not the estate's amber.
bool FootprintLooksRefused() {
    const Color box = FootprintColour();
    // Green tells the red from the amber: a red of (0.9, 0.2, 0.2) passes, while an amber of (1,
    // 0.7, 0) fails because its green is not below 0.5.
    return box.a > 0 && box.r > 0.8f && box.g < 0.5f && box.b < 0.5f;
}

using StructureSteps::AwaitBuilt;
using StructureSteps::ChooseFromRing;
using StructureSteps::Obtain;
using StructureSteps::Standing;
using StructureSteps::WalkTo;
using StructureSteps::WallOnScreen;

} // namespace

/// Where the tent cannot stand near the screen's left edge, its reason under the greyed tick still shows whole.
void ExpectReasonWholeAtTheEdge(Player& player) {
    // Needs a placement in progress, since the size, the turn and the state of the tiles are those
    // of the structure in hand. It leaves the preview on the refused spot, so the caller has to
    // move it before confirming.
    const BuildLocator& locator = *BuildLocator::Instance();
    const Point2 me = PlayerBehavior::LocalPlayer()->CurrentTile();
    // A turned footprint swaps its sides: a structure of 2 by 3 covers 3 tiles along x and 2 along
    // y when it is perpendicular.
    const Point2 size = locator.IsPerpendicular() ? Point2(locator.Size.y, locator.Size.x) : locator.Size;
    // One invalid tile under the footprint is enough to refuse the whole place. The origin is the
    // footprint's corner with the lowest x and y, from which the tiles are counted up.
    const auto refused = [&](Point2 origin) {
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (locator.GetTileBuildState(origin + Point2(x, y)) == BuildLocator::BuildGridState::Invalid)
                    return true;
        return false;
    };
    // Stays empty until a spot is found, and both loops test it, so the search stops at the first
    // fitting origin.
    std::optional<Point2> edge;
    // Walks away from the player along falling x, from 0 to 59 tiles, and tries 121 places along
    // y, from -60 to 60, for each of those steps.
    for (int across = 0; across < 60 && !edge; ++across)
        for (int along = -60; along <= 60 && !edge; ++along) {
            const Point2 origin = me + Point2(-across, along);
            // The spot is judged by where the middle tile of the footprint shows on the screen,
            // not by its origin, which for a larger structure lies elsewhere.
            const Vector2 at = StructureSteps::ScreenOf(origin + locator.GetCenterTile());
            // The band leaves out the outermost 24 pixels and keeps to the middle of the height.
            // On a screen of 1000 by 500, x must lie between 24 and 100 and y between 150 and 350.
            // The refusal is tested last, so the tiles are looked at only for spots inside the
            // band.
            if (at.x > 24 && at.x < 0.1f * Screen::Width() &&
                std::abs(at.y - Screen::Height() / 2.f) < Screen::Height() / 5.f && refused(origin))
                edge = origin;
        }
    player.Expect(edge.has_value(), "a refused spot by the screen's left edge");
    // The spot is dereferenced from here on, so nothing more can be tried without one.
    if (!edge) return;
    StructureSteps::PlaceAt(player, *edge);
    player.WaitFor("BuildGridGroup/Buttons/Refusal");
    player.Wait(0.3);
    const Node& reason = player.WaitFor("BuildGridGroup/Buttons/Refusal/Text/Back");
    // These are two opposite corners of the reason's backing. Taking the minimum and the maximum
    // of them next makes the bounds right whichever way the axes of the node run.
    const Vector2 a = Player::PointOn(reason, Vector2(0)), b = Player::PointOn(reason, Vector2(1));
    const Vector2 low = glm::min(a, b), high = glm::max(a, b);
    player.Look("tent_refused_at_the_edge");
    player.Expect(low.x >= 0 && high.x <= Screen::Width() && low.y >= 0 && high.y <= Screen::Height(),
                  Concat("the reason whole on the screen, not from ", low.x, ",", low.y, " to ", high.x, ",", high.y));
}

/// A pavilion stands only outdoors: over the house's floor the grid refuses it and says what stands there.
void ExpectNoPavilionIn(Player& player, Point2 tile, std::string_view shot) {
    // Runs the whole way from the build panel to the placing grid and back. The panel and the menu
    // are closed again at the end, so the caller's next step starts from the world, with no
    // preview in hand.
    StructureSteps::OpenBlueprint(player, "주거", "정자");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    StructureSteps::PlaceAt(player, tile);
    player.Wait(0.3);
    player.Look(shot);
    player.Expect(BuildLocator::CurrentGridMinState == BuildLocator::BuildGridState::Invalid,
                  "the pavilion refused on the house's floor");
    // The house's name goes through the same translation as the text on the screen, so the check
    // does not depend on the language the game runs in.
    player.Expect(Strings::Contains(BuildLocator::CurrentRefusal, L10N::T::_("조립식 집")),
                  Concat("the refusal to name the house, not \"", BuildLocator::CurrentRefusal, "\""));
    // Read only for the numbers in the failure message; the check itself asks for the colour
    // again.
    const Color box = FootprintColour();
    player.Expect(FootprintLooksRefused(),
                  Concat("the footprint red where the pavilion is refused, not ", box.r, ",", box.g, ",", box.b));
    // Cancelling puts away only the grid. The recipe panel lies behind it and has a button of its
    // own, and the menu is closed last, so the order of these steps follows the order in which the
    // screens lie.
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::CloseMenu(player);
}

/// A board stands indoors or out, but not across a wall: half on the house's floor and half on the grass beside it,
/// the tick greys before it is tapped and says why.
void ExpectNoBoardAcross(Player& player, Point2 houseTile) {
    // Goes through the menu and the list by hand rather than by OpenBlueprint, because a search by
    // the board's name would meet other labels that contain it.
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    player.Click(Player::Label("장식"));
    player.Wait(0.5);
    // The board's name is also its sub-list's title and a part of the camp's pinboard's: the entry named just so.
    const Node& list = player.WaitFor("RecipeSelectorGroup/Content/Recipes/List");
    // Becomes the parent of the matching label, that is the list entry itself, because the entry
    // is what has to be clicked.
    const Node* board = nullptr;
    // The first match is kept. A label must be called "Name" and its text, with the symbols
    // stripped, must equal the board's name, so a title or a longer name that merely contains it
    // does not match.
    for (const UILabel* label : list.GetAllInChildren<UILabel>())
        if (!board && label->GetNode()->Name == "Name" &&
            TesselText::StripSymbols(label->GetText()) == L10N::T::_("게시판"))
            board = label->GetNode()->Parent();
    player.Expect(board != nullptr, "the message board among the decorations");
    if (!board) return;
    player.ClickAt(Player::CenterOf(*board));
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    // The origin is one tile outside the house along x, so a footprint that reaches on to the next
    // tile has one part on the grass and one on the floor. The check on IsAreaInAndOut confirms
    // that the ghost really lies across the wall.
    StructureSteps::PlaceAt(player, houseTile + Point2(-1, 1));
    player.Wait(0.3);
    player.Expect(BuildLocator::IsAreaInAndOut, "the board's ghost across the house's wall");
    const std::string straddling = L10N::T::_("실내외 경계에는 설치할 수 없습니다.");
    // The refusal may be missing or inactive at first, so both are tested before its text is read.
    // Waiting instead of checking once gives the grid time to write the reason.
    player.WaitUntil("the greyed tick to say why the board cannot stand across the wall", [&] {
        const Node* refusal = player.Find("BuildGridGroup/Buttons/Refusal");
        return refusal && refusal->IsActive() &&
               Strings::Contains(player.Read("BuildGridGroup/Buttons/Refusal"), straddling);
    });
    player.Look("board_refused_across_the_wall");
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::CloseMenu(player);
}

JOURNEY(building) {
    // The steps of this journey build on each other: the house placed first is decorated,
    // patterned, raised, entered and found again after the restart, so a step cannot be taken out
    // or moved without looking at those that follow.
    Road::ReachIsland(player);
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    // On a phone held upright the open grass beside the landing may lie past the screen's edge.
    StructureSteps::SeeFirstPlot(player, here, "주거", "조립식 집");

    player.Step("choosing a house on the build panel");
    StructureSteps::OpenBlueprint(player, "주거", "조립식 집");
    player.Look("panel");
    // Two tiles wide and three deep, on a stone floor.
    const std::string options = "RecipeSelectorGroup/Content/Detail/BuildCheat/Body/View/";
    // The first option is the width. It starts at 3, and the click on its left arrow below brings
    // it to the 2 that the finished house's Size of (2, 3) is checked against.
    player.Expect(player.Read(options + "Option_0/Choice") == "3", "the sizes to start at the house's own");
    // Reads the models only from a viewer that exists, and gives false for a hidden picture too,
    // so the waits that use it cannot pass on a model that nobody can see.
    const auto pictured = [&](std::string_view model) {
        const Node* viewer = player.Find(options + "Preview/Model");
        const ModelComponent* models = viewer ? viewer->Get<UIModelViewer>()->ArtifactModels() : nullptr;
        return viewer && viewer->IsActive() && models && ShowsModel(*models, model);
    };
    player.WaitUntil("the house pictured over its description", [&] { return pictured("tile_plank"); });
    // Favourites are an online server's to keep, and this island would leave the heart unanswered.
    player.Expect(!player.Find("RecipeSelectorGroup/Content/Detail/Info/Head/Like"), "no favourite's heart offline");
    player.Click(options + "Option_0/Choice/Left");
    // The picture stands over the rows: the list is pushed up to reach the floor's, which on an upright phone lies
    // farther down.
    Road::ScrollIntoView(player, "RecipeSelectorGroup/Content/Detail/BuildCheat/Body/View",
                         options + "Option_2/Choice/Right");
    // Moves the floor from plank to stone. The wait that follows proves that the picture is made
    // again from the options, not only from the blueprint.
    player.Click(options + "Option_2/Choice/Right");
    player.WaitUntil("the picture to take the stone floor", [&] { return pictured("tile_stone"); });
    player.Look("panel_chosen");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");

    player.Step("placing the house");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    // An absent or hidden comment is as good as one that speaks of something else. The check fails
    // only when the comment is active and holds the sentence about the estate.
    const Node* comment = player.Find("BuildGridGroup/Comment/Text");
    player.Expect(!comment || !comment->IsActive() ||
                      !Strings::Contains(comment->Get<UILabel>()->GetText(),
                                         L10N::T::_("건물이 온전히 사유지 안에 있어야 보호를 받습니다.")),
                  "the grid to speak of no estate on an island that has none");
    player.Look("placing");
    // Held by reference and read live by the later placing steps, where the turn, the blueprint in
    // hand and the end of the placement are asked of it.
    auto& locator = *BuildLocator::Instance();
    // A structure pictured by its look stands as a ghost in the colour of the ground it would take, not as a house
    // already built.
    player.Expect(DrawnAsGhost(*locator.Preview()), "the house's preview drawn in the preview's one material");
    // The house faces one way, its width and depth chosen on the panel: no turn is offered that would do nothing.
    const Node* rotate = player.Find("BuildGridGroup/Buttons/Rotate");
    player.Expect(!rotate || !rotate->IsActive(), "no rotate button for a house that does not turn");

    player.Step("moving the preview up under the word at the top");
    const Node& word = player.WaitFor("BuildGridGroup/Comment");
    const auto* card = word.Get<UIWidget>();
    player.Expect(card && card->GetAlpha() == 1, "the word at the top shown plainly while the preview is clear of it");
    // The y of the screen grows upwards, so this clicks 24 pixels below the lower edge of the
    // word. The house stands up from that point and reaches in under the card.
    player.ClickAt(Player::PointOn(word, Vector2(0.5f, 0)) - Vector2(0, 24));
    player.Wait(0.3);
    player.Expect(card && card->GetAlpha() == 0,
                  "the word at the top to fade away over the preview, not to stay faint");
    player.Look("placing_under_the_word");
    // At 320 pixels below the card the house no longer reaches it, so the card must come back to
    // full alpha.
    player.ClickAt(Player::PointOn(word, Vector2(0.5f, 0)) - Vector2(0, 320));
    player.Wait(0.3);
    player.Expect(card->GetAlpha() == 1, "the word at the top again once the preview has left it");

    // A newcomer looks for the open grass beside the landing and clicks its middle, once.
    const Point2 site = StructureSteps::FirstPlot(player, here) - locator.GetCenterTile();
    // The site is the middle of the plot less the centre tile, which gives the origin that
    // WorldTile is later compared with: for a middle at (10, 20) and a centre tile of (1, 1) it is
    // (9, 19).
    StructureSteps::PlaceAt(player, site);
    player.Expect(BuildLocator::CurrentGridMinState != BuildLocator::BuildGridState::Invalid,
                  Concat("the first click to find a place to build on, not \"", BuildLocator::CurrentRefusal, "\""));
    player.Look("placing_moved");
    // Counted before confirming. Taken afterwards, the number could already include the new house,
    // and AwaitBuilt would then wait for one more that does not come.
    const size_t houses = Standing("house_modular").size();
    if (player.IsMobile()) {
        player.Click("BuildGridGroup/Buttons/Confirm");
    } else {
        player.Press(KeyCode::E);
    }
    // The reference serves the steps up to the restart. Checks that must hold beyond it find the
    // house again by its tile.
    const Artifact& house = AwaitBuilt(player, "house_modular", houses);
    player.Expect(house.Size == Point2(2, 3), Concat("a house of 2 by 3, not ", house.Size.ToString()));
    player.Expect(house.WorldTile == site,
                  Concat("the house at ", site.ToString(), ", not ", house.WorldTile.ToString()));
    // Built at once, the house stands shut on its floor, which covers its levelled ground: the pad is not laid under
    // it.
    player.WaitUntil("the house's floor over its ground, with no pad drawn under it",
                     [&] { return house.GetNode()->Find("site") == nullptr; });
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.3);
    player.Look("house_finishing");
    player.Wait(1);
    player.Look("house");

    player.Step("hanging a door and a window on the house");
    // From inside, a house offers itself as a context action instead: its ring is had from outside.
    WalkTo(player, house.WorldTile + Point2(1, -2));
    // Obtain gives back the id of the item it put in the bag, and hang finds the entry on the
    // strip by that id, since the name of the item would not tell two alike apart.
    const std::string door = Obtain(player, "door_02_plank");
    const std::string window = Obtain(player, "window_02_shutter");
    const std::string lattice = Obtain(player, "window_01_lattice");
    ChooseFromRing(player, house, InteractionData::Interaction::AddOnManage);
    player.WaitFor("ArtifactGodModeGroup/Strip/Items/Entry_0");
    player.Wait(0.5);
    player.Look("decorating");
    // The view looks at the house rather than at the player beside it, so that its far walls show on a narrow screen.
    const Vector2 middle(MainCamera::WorldToScreenPos(house.Center()));
    const Vector2 centre = Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / 2.f;
    // The distance allowed is a twentieth of the screen's width: on a screen 1000 pixels wide, the
    // middle of the house may be up to 50 pixels off.
    player.Expect(glm::distance(middle, centre) < 0.05f * static_cast<float>(Screen::Width()),
                  Concat("the house in the middle of the screen, not at ", middle.x, ", ", middle.y));
    // The area about the house is marked in yellow: no dark line runs across the ground.
    const auto& marks = GridAreaViewer::Instance()->Geometry().Colors;
    // none_of is true of an empty list, so the marks must first be shown to exist. A mark counts
    // as a dark line when it is more than half opaque and its channels add up to less than 1.5:
    // black gives 0 and fails, a yellow of (1, 0.9, 0.2) gives 2.1 and passes.
    player.Expect(!marks.empty() &&
                      std::ranges::none_of(
                          marks, [](const Color& mark) { return mark.a > 0.5f && mark.r + mark.g + mark.b < 1.5f; }),
                  "the area about the house marked in yellow, without dark lines");
    // Both references belong to the decorating screen and are read only until it is closed further
    // down.
    const auto& editor = *UIManager::FindScript<ArtifactAddonController>();
    const auto& strip = *Ref(player.Find("ArtifactGodModeGroup/Strip"))->Get<ArtifactAddonSelector>();
    // Drags the item's entry of the strip onto the wall slot; with a look, holds it over the slot for that first.
    const auto hang = [&](const std::string& item, int slot, const std::function<void()>& held = {}) {
        // Looks on the strip's current page only, so an item that lies on another page makes the
        // expectation below fail.
        const auto& page = strip.CurrentPage();
        const auto entry =
            std::ranges::find(page, item, [](const auto& shown) { return shown ? shown->Id : std::string(); });
        player.Expect(entry != page.end(), Concat("the item ", item, " on the strip"));
        // The nodes are numbered by place on the page from 0, so the distance from the page's
        // beginning is the number: the third entry is Entry_2.
        const std::string node = Concat("ArtifactGodModeGroup/Strip/Items/Entry_", entry - page.begin());
        const Vector2 from = Player::CenterOf(*player.Find(node)), to = WallOnScreen(house, slot);
        if (held) {
            // The pointer first comes to the entry with the button up, so that the press at frame
            // 0 begins on the entry and is taken as the start of a drag.
            player.Point(from, false);
            constexpr int DragFrames = 10;
            // Runs through 11 positions, both ends included: frame 0 presses on the entry, frame 5
            // is halfway and frame 10 is on the wall. The button stays down afterwards, which
            // keeps the item in hand.
            for (int frame = 0; frame <= DragFrames; ++frame)
                player.Point(glm::mix(from, to, static_cast<float>(frame) / DragFrames), true);
            // Waits for the editor to take this very slot as its target, so that the look shows
            // the item over the right wall and the release below drops it there.
            player.WaitUntil(Concat(item, " in hand over its wall"),
                             [&] { return editor.IsSelectAddon() && editor.SelectIndex == slot; });
            held();
            // Letting go over the slot is what hangs the item; until here it was only held.
            player.Point(to, false);
        } else {
            player.Drag(from, to, 0.3);
        }
        player.Wait(0.3);
        // This is the editor's own list of changes. The building itself is checked only after the
        // screen is closed, by doorStands.
        const ModularAddon* hung = editor.ModifyAddons().Get(slot);
        player.Expect(hung && hung->Item && hung->Item->Id == item, Concat(item, " on the wall slot ", slot));
    };
    // The door goes on slot 1 and the windows on slots 0 and 7. The tiles by which the player
    // later walks in and out lie in front of the door, so moving it means changing those too.
    hang(door, 1, [&] {
        player.Wait(0.3);
        player.Look("door_in_hand");
        // The door in hand is a ghost, not a door that already hangs on the house.
        Node* held = editor.AddonPreview().GetObject();
        player.Expect(held && DrawnAsGhost(*held), "the door in hand drawn in the preview's one material");
    });
    hang(window, 0);
    hang(lattice, 7);
    player.Expect(editor.IsModified, "the building to be edited");
    player.Look("decorated");
    player.Click("ArtifactGodModeGroup/Close");
    player.WaitUntilGone("ArtifactGodModeGroup/Strip");
    // Copied, so that the lambdas below can ask for the building by id on each call instead of
    // holding on to an object.
    const std::string houseId = house.EntityId;
    // Passes only when both slots are filled with the right type on the building itself. Each link
    // from the building to its addon may be missing, and a missing one counts as not yet hung.
    const auto doorStands = [&] {
        const Artifact* building = ArtifactManager::Instance()->Find(houseId);
        const ModularArtifact* modular = building ? building->GetArtifactComponent<ModularArtifact>() : nullptr;
        const ModularAddon* addon = modular ? modular->GetAddons().Get(1) : nullptr;
        const ModularAddon* beside = modular ? modular->GetAddons().Get(0) : nullptr;
        return addon && addon->Type == "door" && beside && beside->Type == "window";
    };
    player.WaitUntil("the server to hang the door and the window", doorStands);
    player.Wait(0.5);
    player.Look("door");

    player.Step("placing a chair inside the house");
    StructureSteps::OpenBlueprint(player, "가구", "나무 의자");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    // The house covers x from 0 to 1 and y from 0 to 2 from its origin, so (1, 1) is a tile of its
    // floor.
    StructureSteps::PlaceAt(player, house.WorldTile + Point2(1, 1));
    player.Wait(0.5);
    // The house opens round the chair's ghost, as it does round a player inside, so that the ghost shows.
    const auto opened = [&] {
        // The state is called PlayerInside, but it is expected here while only the ghost is in the
        // house and the player stands outside.
        return house.GetArtifactComponent<EnterableArtifact>()->Visible ==
               EnterableArtifact::VisibleState::PlayerInside;
    };
    player.Expect(opened(), "the house opened round the chair's ghost");
    player.Look("chair_ghost");
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    // The state must not stick once the cause is gone. It is checked with the player still
    // outside, so nothing else can be holding the house open.
    player.Expect(!opened(), "the house closed again once the ghost is gone");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::CloseMenu(player);

    player.Step("refusing a pavilion on the house's floor");
    ExpectNoPavilionIn(player, house.WorldTile + Point2(1, 1), "pavilion_refused");

    player.Step("covering the house's walls with a pattern");
    ChooseFromRing(player, house, InteractionData::Interaction::RemodelArtifact);
    const std::string popup = "SelectModularPartTexturePopup/";
    player.Click(Concat(popup, "Content/Parts/", Player::Label("벽 교체")));
    player.Look("remodel_parts");
    player.Click(Concat(popup, "Footer/Confirm"));
    // The patterns after the plain one, in the popup's order: the marble is the thirty-eighth, further down the grid.
    const Vector2 grid = Player::CenterOf(player.WaitFor(Concat(popup, "Content/Patterns")));
    // Dragging the grid up by 300 pixels pushes its rows up and brings the later patterns into
    // view, where they can be clicked.
    player.Drag(grid, grid + Vector2(0, 300), 0.3);
    player.Wait(0.5);
    player.Click(Concat(popup, "Content/Patterns/View/Pattern_38"));
    player.Wait(0.5);
    player.Look("remodel_patterns");
    // Taken while the popup is open, yet read again in the tent's step, even after the popup has
    // closed. This works only as long as the same popup object serves the later openings.
    const auto& chooser = *UIManager::Popup()->FindTooltip<SelectModularPartTexturePopup>();
    // The entry was clicked by its number, so this check by name is what notices a change in the
    // order of the patterns.
    player.Expect(chooser.SelectedTexture() == "stone_marble_01", "the marble to be chosen");
    player.Click(Concat(popup, "Footer/Confirm"));
    // Copied, because the lambda below is called again after the restart, when the house must be
    // found by its tile alone.
    const Point2 patternedTile = house.WorldTile;
    // Goes through the standing houses anew on each call. A missing house and a wall without a
    // texture both give an empty string, so neither can pass for the marble.
    const auto wallPattern = [patternedTile]() -> std::string {
        for (const Artifact* building : Standing("house_modular")) {
            if (building->WorldTile != patternedTile) continue;
            const auto found = building->Display.Textures.find("wall");
            return found == building->Display.Textures.end() ? std::string() : found->second;
        }
        return {};
    };
    player.WaitUntil("the house to wear marble walls", [&] { return wallPattern() == "stone_marble_01"; });
    player.Wait(1);
    player.Look("remodelled");

    player.Step("raising the house a storey from its ring");
    // A house that has no number of storeys set counts as one storey, and a missing building as 0,
    // so the wait for 2 cannot pass on a house that has vanished.
    const auto stories = [&] {
        const Artifact* building = ArtifactManager::Instance()->Find(houseId);
        return building ? building->Stories.Value().value_or(1) : 0;
    };
    ChooseFromRing(player, house, InteractionData::Interaction::ExtendFloor);
    // The ring opens a second row of choices for this action, and the entry can be dereferenced
    // for the click only once it is there.
    player.WaitUntil("the choice of a roof",
                     [] { return StructureSteps::SubEntry(InteractionData::Interaction::ExtendFloorWithRoof); });
    player.Wait(0.4);
    player.ClickAt(
        Player::CenterOf(*StructureSteps::SubEntry(InteractionData::Interaction::ExtendFloorWithRoof)->GetNode()));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the house two storeys high", [&] { return stories() == 2; });
    player.Wait(1);
    player.Look("storey");

    player.Step("walking into the house, up its stairs and down, and out again");
    // Inside, the roof fades away and the indoor mask darkens the room; outside both come back.
    const auto roofAlpha = [&] {
        // A roof that is missing or switched off reads as 0, the same as one that has faded away.
        // Both mean that the room can be seen, so the check for the roof's going takes either.
        const Artifact* building = ArtifactManager::Instance()->Find(houseId);
        const ModelComponent* roof = building ? building->Models->GetCategory(ModularArtifact::Roof, false) : nullptr;
        return roof && roof->GetActive() ? roof->GetColor().a : 0.0f;
    };
    // The other end of the fade: the roof must be active and all but opaque, so a roof still on
    // its way back does not count.
    const auto roofShows = [&] { return roofAlpha() > 0.99f; };
    const auto maskShows = [&] {
        const Artifact* building = ArtifactManager::Instance()->Find(houseId);
        const auto* modular = building ? building->GetArtifactComponent<ModularArtifact>() : nullptr;
        // The mask may not have been made yet, which counts as not showing.
        return modular && modular->IndoorMask() && modular->IndoorMask()->IsActive();
    };
    const Point2 inside = house.WorldTile + Point2(1, 1);
    // The door swings out of the player's way as they come to it, and wobbles shut behind them.
    const auto opener = [&]() -> const Node* {
        // Takes the first opener in the building and gives null where there is none. The house of
        // this journey has one door, so the first is the one that was hung.
        const Artifact* building = ArtifactManager::Instance()->Find(houseId);
        const auto openers =
            building ? building->GetNode()->GetAllInChildren<DoorOpener>() : std::vector<DoorOpener*>();
        return openers.empty() ? nullptr : openers.front()->GetNode();
    };
    const auto doorYaw = [&]() -> std::optional<float> {
        // The leaf hangs beside the opener under the same parent, so it is found by going up one
        // level. An empty result, for no door, stays distinct from the 0 of a shut one.
        const Node* leaf = opener() ? opener()->Parent()->Find("Leaf") : nullptr;
        if (!leaf) return std::nullopt;
        // Folds the angle into a signed one about 0, so a leaf swung the other way by 80 degrees
        // reads as -80 and not as 280, and its size can be compared with a limit.
        return DeltaAngle(0, ToEuler(leaf->LocalRotation()).y);
    };
    StructureSteps::WalkByClickTo(player, house.WorldTile + Point2(1, -1));
    // The sign is dropped because the door may swing either way. A missing door counts as shut, so
    // the wait cannot pass without one.
    player.WaitUntil("the door to open before the player", [&] { return std::abs(doorYaw().value_or(0)) > 79.9f; });
    {
        // The wait above has found the door's leaf, so the opener is there to be dereferenced. The
        // test belongs at this point, with the door standing open and the player still on the
        // outer side.
        const Node& door = *opener();
        const auto side = [&](Vector3 point) { return glm::dot(point - door.Position(), door.Right()); };
        const Vector3 panel = door.Parent()->Find("Leaf/Panel")->Position();
        // Each side is a signed distance along the door's own right axis, so the product is
        // negative just when panel and player are on opposite sides: 40 and -30 give -1200, while
        // 40 and 30 give 1200 and fail.
        player.Expect(side(panel) * side(PlayerBehavior::LocalPlayer()->CurrentPosition()) < 0,
                      "the door to swing away from the player");
    }
    player.Look("door_open");
    StructureSteps::WalkInBy(player, house.WorldTile + Point2(1, -1), inside);
    player.WaitUntil("the player inside", [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() == inside; });
    // Collects the widest opening seen while the wait below polls, since the door is shut again by
    // the time it can be checked.
    float widest = 0;
    player.WaitUntil("the door to swing shut behind the player", [&] {
        widest = std::max(widest, std::abs(doorYaw().value_or(0)));
        // Compares the optional with 0, so a door that is missing does not count as shut, and the
        // wobble has to come to rest at exactly 0.
        return doorYaw() == 0.0f;
    });
    // Without this the wait could be met by a door that had not moved at all, for such a door is
    // also at 0.
    player.Expect(widest > 5, Concat("the door to have swung open for the player, not ", widest, " degrees"));
    player.WaitUntil("the roof to go", [&] { return roofAlpha() < 0.01f; });
    player.WaitUntil("the indoor mask", maskShows);
    player.Wait(0.5);
    player.Look("inside");
    const auto floor = [] { return PlayerBehavior::LocalPlayer()->Floor.Value(); };
    Road::AwaitContextButton(player, InteractionData::Interaction::ToUpstair);
    // Asked only after the button up has appeared. Earlier, the absence of the button down might
    // mean no more than that the actions were not yet listed.
    player.Expect(!Road::ContextButton(InteractionData::Interaction::ToDownstair), "no stairs down on the ground");
    Road::ClickContextButton(player, InteractionData::Interaction::ToUpstair);
    // Floors are counted from 0, unlike the storeys above: the upper floor of a house with 2
    // storeys is floor 1.
    player.WaitUntil("the player upstairs", [&] { return floor() == 1; });
    player.Wait(0.6);
    player.Look("upstairs");
    Road::AwaitContextButton(player, InteractionData::Interaction::ToDownstair);
    Road::ClickContextButton(player, InteractionData::Interaction::ToDownstair);
    player.WaitUntil("the player downstairs", [&] { return floor() == 0; });
    const Point2 outside = house.WorldTile + Point2(1, -2);
    // Goes by the floor tile just within the door first, because the walls let the player through
    // only there.
    StructureSteps::WalkInBy(player, house.WorldTile + Point2(1, 0), outside);
    player.WaitUntil("the player outside", [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() == outside; });
    player.WaitUntil("the roof to come back", roofShows);
    player.WaitUntil("the indoor mask to go", [&] { return !maskShows(); });

    player.Step("turning a tent before placing it");
    StructureSteps::OpenBlueprint(player, "주거", "천막");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Rotate");
    if (player.IsMobile()) {
        player.Click("BuildGridGroup/Buttons/Rotate");
    } else {
        player.Press(KeyCode::T);
    }
    player.Wait(0.3);
    // Checked on the locator before the tent is placed, and on the tent itself once it stands, so
    // a turn lost on the way to the server would show as a failure of the second check alone.
    player.Expect(locator.Rotation == Shared::Etc::Rotation::Quarter, "the tent to turn a quarter");
    // On the house the tick greys, and the grid says why, naming what stands in the way.
    StructureSteps::PlaceAt(player, house.WorldTile);
    // Put together from the sentence the game uses and the blueprint's own name, both translated,
    // so that the whole text is compared and not just the name within it.
    const std::string refusal =
        L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.", std::string(house.Blueprint.Name()));
    player.WaitUntil("the reason that the tent cannot stand on the house",
                     [&] { return Strings::Contains(player.Read("BuildGridGroup/Buttons/Refusal"), refusal); });
    player.Look("tent_refused");
    ExpectReasonWholeAtTheEdge(player);
    // The preview still lies on the refused spot by the edge and has to be moved to free ground,
    // or the tick would stay grey. The search starts three tiles along falling x from the player.
    StructureSteps::PlaceAt(
        player, StructureSteps::FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(-3, 0)));
    player.WaitUntilGone("BuildGridGroup/Buttons/Refusal");
    player.Look("tent_turned");
    const size_t tents = Standing("tent").size();
    player.Click("BuildGridGroup/Buttons/Confirm");
    const Artifact& tent = AwaitBuilt(player, "tent", tents);
    player.Expect(tent.Rotation == Shared::Etc::Rotation::Quarter, "the tent to stand turned");
    player.Wait(1);
    player.Look("tent");

    player.Step("covering the whole tent with a pattern");
    // Copied for the lambda below, which outlives the use of the tent reference and is called
    // again after the restart.
    const Point2 furTile = tent.WorldTile;
    const auto tentPatterns = [furTile] {
        for (const Artifact* standing : Standing("tent"))
            if (standing->WorldTile == furTile) return standing->Display.Textures;
        // With no tent on the tile an empty map is returned, in which none of the parts is found,
        // so wearsAll is then false.
        return decltype(Artifact::Display.Textures){};
    };
    std::set<std::string> tentParts;
    // Fills the set with the names of the parts that can take a pattern. It is kept, and the same
    // parts are asked about after the restart.
    tent.Models->GetPatternCategory(tentParts);
    // all_of is true of an empty set, so without this expectation the checks by wearsAll would
    // prove nothing.
    player.Expect(!tentParts.empty(), "the tent's models to take a pattern");
    const auto wearsAll = [&](std::string_view pattern) {
        const auto patterns = tentPatterns();
        // Each part must have an entry of its own with this pattern: a tent with the fur on one
        // part only, or on none, fails.
        return std::ranges::all_of(tentParts, [&](const std::string& part) {
            const auto found = patterns.find(part);
            return found != patterns.end() && found->second == pattern;
        });
    };
    // A structure of one piece has no parts to choose among: the popup opens on its patterns, under the one title.
    ChooseFromRing(player, tent, InteractionData::Interaction::RemodelArtifact);
    const Vector2 patterns = Player::CenterOf(player.WaitFor(Concat(popup, "Content/Patterns")));
    player.Expect(chooser.IsPatternPage() && player.Read(Concat(popup, "Heading")) == L10N::T::_("개조"),
                  "the tent's patterns at once, titled as a remodelling");
    // No choice and an empty name are treated alike, as both mean the plain entry.
    player.Expect(chooser.SelectedTexture().value_or("").empty(), "the plain choice for a tent without a pattern");
    // The grid is where the house's marble left it.
    player.Drag(patterns, patterns - Vector2(0, 600), 0.3);
    // Lets the grid come to rest after the drag, so that the click on the entry does not land on a
    // row still moving.
    player.Wait(0.5);
    player.Click(Concat(popup, "Content/Patterns/View/Pattern_1"));
    player.Expect(chooser.SelectedTexture() == "fur_common_01", "the first pattern after the plain one chosen");
    player.Look("tent_patterns");
    player.Click(Concat(popup, "Footer/Confirm"));
    player.WaitUntil("every part of the tent to wear the fur", [&] { return wearsAll("fur_common_01"); });
    player.Wait(0.5);
    player.Look("tent_in_fur");
    // What it wears already is offered again; taking it changes nothing and only closes the popup.
    ChooseFromRing(player, tent, InteractionData::Interaction::RemodelArtifact);
    player.WaitFor(Concat(popup, "Content/Patterns/View/Pattern_1"));
    player.Expect(chooser.SelectedTexture() == "fur_common_01", "the tent's own pattern chosen on opening");
    player.Click(Concat(popup, "Footer/Confirm"));
    player.WaitUntil("the popup closed", [&] { return !chooser.IsVisible(); });
    // Read after the popup has closed, so that a confirmation which took the pattern off again
    // would be seen.
    player.Expect(wearsAll("fur_common_01"), "the tent to keep its fur");

    player.Step("putting up a second tent by repeating the last placement");
    // The menu's repeat button, or its key, opens the grid again on the same blueprint without the panel.
    if (player.IsMobile()) {
        player.Click("MenuListGroup/QuickArea/Quick/Repeat");
    } else {
        player.Press(KeyCode::R);
    }
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.3);
    // The arguments may hold no blueprint, so it is tested before its id is read. This is the
    // proof that the repeat took the tent, the last structure placed, and not the house.
    player.Expect(locator.CurrentArguments().Blueprint && locator.CurrentArguments().Blueprint->Id == "tent",
                  "the tent's grid again");
    // Searches from another corner than the first tent did, three tiles along x and two down in y
    // from where the player now stands.
    StructureSteps::PlaceAt(
        player, StructureSteps::FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(3, -2)));
    // Counted again, as the first tent is now among the standing ones and the old number would be
    // met at once.
    const size_t tentsBefore = Standing("tent").size();
    StructureSteps::ConfirmPlacement(player);
    AwaitBuilt(player, "tent", tentsBefore);
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    player.Look("tent_repeated");

    player.Step("cancelling a placement, after trying to zoom in while placing");
    const auto zoom = [] { return CameraController::Instance()->CurrentZoom(); };
    // Taken before the panel opens, so it is the zoom of ordinary play that has to come back after
    // the cancelling.
    const float zoomBefore = zoom();
    StructureSteps::OpenBlueprint(player, "주거", "천막");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Cancel");
    player.Wait(0.5);
    player.ZoomIn({Screen::Width() * 0.5f, Screen::Height() * 0.5f}, 3);
    player.Wait(0.5);
    // The attempt to zoom in just above must have no effect: the camera is expected at the grid's
    // own zoom, within a hundredth.
    player.Expect(std::abs(zoom() - BuildGridGroupBase::GridZoom) < 0.01f, "the camera held out while placing");
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Cancel");
    player.Expect(!locator.IsPlacing(), "placement to end");
    player.Wait(0.5);
    // Checked after a pause, because the camera needs time to return to its earlier distance.
    player.Expect(std::abs(zoom() - zoomBefore) < 0.01f, "the zoom of before the placement back");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");

    player.Step("finding both again after quitting, at night");
    // Copied before the restart. The checks after it go by these tiles, and neither the house nor
    // the tent reference is used any more.
    const Point2 houseTile = house.WorldTile, tentTile = tent.WorldTile;
    // Set before the restart, so that the island the player comes back to is already dark.
    SetIslandHour(22);
    player.Restart();
    Road::ReachIsland(player);
    const auto standsAt = [](std::string_view blueprint, Point2 tile) {
        // Goes by blueprint and tile, not by id, so it holds for objects that were made anew.
        return std::ranges::any_of(Standing(blueprint),
                                   [&](const Artifact* artifact) { return artifact->WorldTile == tile; });
    };
    player.WaitUntil("the house and the tent",
                     [&] { return standsAt("house_modular", houseTile) && standsAt("tent", tentTile); });
    // The wait above is needed first: wallPattern and wearsAll read the structures on those tiles,
    // and would report them bare while the island is still filling.
    player.Expect(wallPattern() == "stone_marble_01", "the house's walls to stay marble");
    player.Expect(wearsAll("fur_common_01"), "the tent to keep its fur");
    player.Expect(std::ranges::any_of(Standing("house_modular"),
                                      [&](const Artifact* building) {
                                          // A house without a number of storeys is not equal to 2
                                          // here, so a storey forgotten in saving fails the check.
                                          return building->WorldTile == houseTile && building->Stories.Value() == 2;
                                      }),
                  "the house to keep its second storey");
    player.Look("after_quitting");
    // In by the door: the walls keep the player out.
    StructureSteps::WalkInBy(player, houseTile + Point2(1, -1), houseTile + Point2(1, 1));
    player.WaitUntil("the player inside",
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() == houseTile + Point2(1, 1); });
    player.Wait(1);
    player.Look("inside_at_night");

    player.Step("refusing a board across the house's wall");
    ExpectNoBoardAcross(player, houseTile);

    player.Step("putting a bed in the house and taking it away again");
    // The same pattern as for the house: the count must be taken before the bed is confirmed.
    const size_t beds = Standing("bed_wood").size();
    StructureSteps::OpenBlueprint(player, "가구", "나무 침대");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    StructureSteps::PlaceAt(player, houseTile + Point2(0, 1));
    player.Click("BuildGridGroup/Buttons/Confirm");
    const Artifact& bed = AwaitBuilt(player, "bed_wood", beds);
    // The bed is about to be destroyed, so what is needed afterwards, its id and its tiles, is
    // copied while the reference is still good.
    const std::string bedId = bed.EntityId;
    // Lists the whole footprint: a bed at (10, 20) of size 1 by 2 gives (10, 20) and (10, 21).
    std::vector<Point2> bedTiles;
    for (int x = 0; x < bed.Size.x; ++x)
        for (int y = 0; y < bed.Size.y; ++y) bedTiles.push_back(bed.WorldTile + Point2(x, y));
    ChooseFromRing(player, bed, InteractionData::Interaction::DestructArtifact);
    player.WaitUntil("the bed to be taken away", [&] { return !ArtifactManager::Instance()->Find(bedId); });
    player.Wait(0.5);
    // The floor the bed stood on is the house's again.
    for (const Point2 tile : bedTiles) {
        // The tile may have no object, and the object no artifact. Either leaves the holder null,
        // which fails the check and is reported as "nothing".
        const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
        const Artifact* holder = object ? object->GetArtifact() : nullptr;
        player.Expect(holder && holder->BlueprintId == "house_modular",
                      Concat("the house on the bed's tile ", tile.x, ",", tile.y, ", not ",
                             holder ? holder->BlueprintId : std::string("nothing")));
    }
    // The same refusal as before the bed, now on a tile it has left: the ground must count as the
    // house's floor again, not as free.
    ExpectNoPavilionIn(player, bedTiles.front(), "pavilion_refused_after_the_bed");

    player.Step("decorating, and again after the link came back, then walking off");
    // Leaves by way of the door before going on to the tile from which the ring was opened
    // earlier, as the house offers it from outside.
    StructureSteps::WalkInBy(player, houseTile + Point2(1, 1), houseTile + Point2(1, -1));
    WalkTo(player, houseTile + Point2(1, -2));
    // Finds the house by its tile on each call, because the link's return replaces the objects.
    // The result is dereferenced unchecked, so it may be called only while a house stands there;
    // the wait by standsAt sees to that after the link returns.
    const auto houseNow = [&]() -> const Artifact& {
        const std::vector<Artifact*> standing = Standing("house_modular");
        return **std::ranges::find_if(standing,
                                      [&](const Artifact* building) { return building->WorldTile == houseTile; });
    };
    ChooseFromRing(player, houseNow(), InteractionData::Interaction::AddOnManage);
    player.WaitFor("ArtifactGodModeGroup/Strip/Items/Entry_0");
    player.Click("ArtifactGodModeGroup/Close");
    player.WaitUntilGone("ArtifactGodModeGroup/Strip");
    // Coming back makes the player's figure and the buildings anew; the screen follows the figure that walks now.
    const Ref<PlayerBehavior> before(PlayerBehavior::LocalPlayer());
    // Cuts the link from the client's side. The reference to the old figure was taken just before,
    // so that its passing can be noticed.
    Connections::Frontend().Close();
    // The old figure must be gone, a new one present and the game ready. The first condition
    // matters because the other two could still hold in the moment before the old figure is taken
    // down.
    player.WaitUntil("the player made anew on the island",
                     [&] { return !before && PlayerBehavior::LocalPlayer() && GameManager::IsReady; });
    player.WaitUntilGone("ReconnectCurtain");
    player.WaitUntil("the house again", [&] { return standsAt("house_modular", houseTile); });
    ChooseFromRing(player, houseNow(), InteractionData::Interaction::AddOnManage);
    player.WaitFor("ArtifactGodModeGroup/Strip/Items/Entry_0");
    // Walks straight away from the door side, to three tiles beyond the size of the near area:
    // were that 5, to 8 tiles below the house's origin along y.
    WalkTo(player, houseTile + Point2(1, -(ArtifactGodModeGroup::NearAreaTileSize + 3)));
    // Nothing is clicked here. The strip has to go by itself because the player went too far, also
    // for a figure made after the link was cut.
    player.WaitUntilGone("ArtifactGodModeGroup/Strip");
    player.Look("walked_off_decorating");
    Road::ReturnToTitle(player);
}

JOURNEY(online_site) {
    Online::OnlineWorld world(Online::Fixture::Named("building"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing a tent to build");
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    player.Click(Player::Label("주거"));
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("천막")));
    // Online the button belongs to the ordinary details. The journeys on the creative island click
    // the one under BuildCheat instead.
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");

    player.Step("placing its site");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    // Kept for the server's answer, which has to put its site on the tile the player chose.
    const Point2 site = StructureSteps::FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 1));
    StructureSteps::PlaceAt(player, site);
    player.Look("online_placing");
    player.Click("BuildGridGroup/Buttons/Confirm");
    const auto heard = [&](std::string_view name) {
        return std::ranges::find(world.FrontendHeard(), name) != world.FrontendHeard().end();
    };
    player.WaitUntil("the site to be asked for, beside it", [&] { return heard("OccupyArtifactSite"); });

    player.Step("seeing the site become a tent");
    // Not constant, because the same message is changed and pushed again to finish the building.
    // Its EntityId stays the same, so the second push speaks of the same site.
    Messages::AppearArtifact appear = StructureSteps::OccupiedSite("online-site-1", site);
    world.Push(appear);
    player.WaitUntil("the site", [] { return ArtifactManager::Instance()->Find("online-site-1") != nullptr; });
    player.WaitUntil("the site's slots to be opened", [] {
        const Artifact* open = BuildSystem::Instance()->SlotContainer().Artifact.Get();
        return open && open->EntityId == "online-site-1";
    });
    // The founder's site marker shows after a second.
    const auto marker = [] {
        // Looks up everything anew on each call and gives null in three cases: no such artifact,
        // no decoration on it, or a decoration that is switched off.
        const Artifact* founded = ArtifactManager::Instance()->Find("online-site-1");
        const Node* node = founded ? founded->GetSiteDecoration() : nullptr;
        return node && node->IsActive() ? node->Get<UIWidget>() : nullptr;
    };
    // Longer than the second after which the marker shows, so a marker missing now is really
    // missing.
    player.Wait(1.5);
    player.Expect(marker() && marker()->GetAlpha() == 1, "the founder's site marker shown over the site");
    player.Look("online_site");
    // With the slots put away, the marker stands over the site in the world.
    player.Press(KeyCode::Escape);
    player.Wait(1.5);
    player.Expect(marker() && marker()->GetAlpha() == 1, "the site marker over the site, the slots put away");
    player.Look("online_site_marker");
    appear.States.BuildingState = Shared::Building::BuildingState::Completed;
    appear.Display = Yaml::BlueprintDict::GetDefaultDisplay("tent");
    // The assignment above replaced the whole display, its id included, so the id has to be put
    // back for the display to belong to this site.
    appear.Display.EntityId = appear.EntityId;
    world.Push(appear);
    // The finished state goes out first and the word of the completion after it, so the artifact
    // is already complete when that word arrives.
    world.Push(Messages::ArtifactCompleted{.EntityId = appear.EntityId});
    player.WaitUntil("the tent", [] {
        const Artifact* tent = ArtifactManager::Instance()->Find("online-site-1");
        return tent && tent->BuildCompleted();
    });
    player.Wait(0.4);
    // A hidden marker would also make marker() null, so the count of the group is asked for as
    // well: it must hold nothing at all.
    player.Expect(!marker() && UIManager::FindScript<DecorationGroup>()->Count() == 0,
                  "the site marker gone once the tent stands");
    player.Look("online_tent");
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// A sign and a campfire put up where the player stands: the player steps off each footprint as it goes up, rather
/// than have the sign's post rise through them or stand in the fire.
JOURNEY(building_where_standing) {
    Road::ReachIsland(player);
    // Id is the blueprint by which the standing ones are counted, Name is the label looked for on
    // the panel, and Picture begins the names of the pictures.
    struct Structure {
        std::string_view Id, Name, Picture;
    };
    for (const Structure structure :
         {Structure{"signpost", "표지판", "sign"}, Structure{"campfire", "모닥불", "campfire"}}) {
        player.Step(Concat("placing a ", structure.Id, " on the player's own tile"));
        // The player stands on open ground first, where nothing that grows there takes the tile.
        StructureSteps::WalkTo(player,
                               StructureSteps::OpenTileNear(PlayerBehavior::LocalPlayer()->CurrentTile(), {1, 1}));
        // Read after the walk, since the tile where the player has arrived is the one to be built
        // on and then left.
        const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
        const size_t before = StructureSteps::Standing(structure.Id).size();
        StructureSteps::OpenBlueprint(player, "전체", structure.Name);
        player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
        player.WaitFor("BuildGridGroup/Buttons/Confirm");
        player.Wait(0.5);
        StructureSteps::PlaceAt(player, here);
        // The player's own presence must not make the tile invalid; otherwise there would be no
        // stepping aside to see.
        player.Expect(BuildLocator::CurrentGridMinState != BuildLocator::BuildGridState::Invalid,
                      Concat("the player's own tile open to the ", structure.Id));
        player.Look(Concat(structure.Picture, "_under_the_player"));
        StructureSteps::ConfirmPlacement(player);
        player.WaitUntil(Concat("the ", structure.Id),
                         [&] { return StructureSteps::Standing(structure.Id).size() == before + 1; });
        player.Step("stepping aside");
        // Nothing here tells the player to walk, so leaving the tile has to come from the game
        // itself.
        player.WaitUntil(Concat("the player off the ", structure.Id, "'s tile"),
                         [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() != here; });
        player.Wait(1);
        // Checked again a second later, so that a player who is drawn back onto the tile does not
        // pass.
        player.Expect(PlayerBehavior::LocalPlayer()->CurrentTile() != here,
                      Concat("the player to stay off the ", structure.Id, "'s tile"));
        // Nor in what is drawn of it beyond its tile, such as a campfire's logs.
        std::optional<Bounds> drawn;
        // The last of the standing ones is taken for the one just put up. Its renderers are joined
        // into one box, which can reach beyond the tile.
        for (const Renderer* renderer :
             StructureSteps::Standing(structure.Id).back()->GetNode()->GetAllInChildren<Renderer>()) {
            // The box starts from the first renderer's bounds. Starting from an empty box at the
            // origin would stretch it from there to the structure.
            if (drawn)
                drawn->Include(renderer->WorldBounds());
            else
                drawn = renderer->WorldBounds();
        }
        const Vector3 feet = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        // Only x and z count, seen from above. For a box from 100 to 200 in x and 50 to 150 in z,
        // feet at (150, 100) fail and at (210, 100) pass. A structure that draws nothing fails
        // too.
        player.Expect(drawn && !(feet.x > drawn->Min.x && feet.x < drawn->Max.x && feet.z > drawn->Min.z &&
                                 feet.z < drawn->Max.z),
                      Concat("the player's feet clear of the ", structure.Id, " as it is drawn"));
        player.Look(Concat(structure.Picture, "_beside_the_player"));
    }
    // The campfire burns as a lit one does online: in flames, with a light for the night about it.
    const Artifact* campfire = StructureSteps::Standing("campfire").back();
    player.WaitUntil("the campfire's flames and their light", [&] {
        // The grid of lights is asked for only if it exists, so that the poll itself does not call
        // for an instance. The nearest light must also reach the campfire, since some other light
        // farther off could be the nearest.
        const NightLight* light =
            NightLightGrid::HasInstance() ? NightLightGrid::Instance()->GetNearestLight(campfire->Center()) : nullptr;
        return campfire->Display.Effect && *campfire->Display.Effect == "fire" && light &&
               light->Reaches(campfire->Center());
    });

    player.Step("seeing a signpost that someone else put up under the preview refuse the place");
    {
        // The island tells every game what anyone builds: the preview over that place is refused as soon as the
        // signpost stands, as it would be had the player moved it there, not only when the host refuses the order.
        const Point2 spot =
            StructureSteps::OpenTileNear(PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(3, 0), {1, 1});
        // Counted with the signpost of the earlier step already standing, so the wait below looks
        // for exactly one more.
        const size_t before = StructureSteps::Standing("signpost").size();
        StructureSteps::OpenBlueprint(player, "전체", "표지판");
        player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
        player.WaitFor("BuildGridGroup/Buttons/Confirm");
        player.Wait(0.5);
        StructureSteps::PlaceAt(player, spot);
        // The place must be free to begin with, or the refusal after the other signpost went up
        // would prove nothing.
        player.Expect(BuildLocator::CurrentGridMinState != BuildLocator::BuildGridState::Invalid,
                      "the open tile free for the signpost");
        // As another player's game sends it.
        Connections::Frontend().Send(Messages::Cheat{Concat("prop 6050 position:", spot.x, ",", spot.y)});
        player.WaitUntil("the other signpost",
                         [&] { return StructureSteps::Standing("signpost").size() == before + 1; });
        // The preview has not been moved since the tile was free, so the refusal can come only
        // from a change on the ground beneath it.
        player.WaitFor("BuildGridGroup/Buttons/Refusal");
        player.Look("preview_over_another_signpost");
        player.Expect(BuildLocator::CurrentGridMinState == BuildLocator::BuildGridState::Invalid,
                      "the place refused once a signpost stands there");
        player.Expect(Strings::Contains(BuildLocator::CurrentRefusal, L10N::T::_("표지판")),
                      Concat("the refusal to name the signpost, not \"", BuildLocator::CurrentRefusal, "\""));

        player.Step("seeing an oak that the host plants under the preview refuse the place");
        // What grows there takes the tile as a structure does: the preview moved to open ground beside the signpost
        // is refused once the tree stands, not only when the host refuses the order.
        const Point2 ground = StructureSteps::OpenTileNear(spot + Point2(2, 0), {1, 1});
        // Moving to open ground must lift the refusal that the other signpost caused, which gives
        // the oak a clean start.
        StructureSteps::PlaceAt(player, ground);
        player.Expect(BuildLocator::CurrentGridMinState != BuildLocator::BuildGridState::Invalid,
                      "the open ground free for the signpost");
        Connections::Frontend().Send(Messages::Cheat{Concat("natural ", ground.x, " ", ground.y, " 10001")});
        // The tile's own object is watched, as the tree must have been entered there before the
        // preview can be expected to answer to it.
        player.WaitUntil("the oak on that tile", [&] {
            const TileObject* tile = TerrainBase::Instance()->GetTileObject(ground);
            return tile && tile->NaturalObject;
        });
        // Gives the grid a few frames to judge the tile again; the expectation below reads its
        // state once and does not wait.
        player.Wait(0.2);
        player.Look("preview_over_a_planted_oak");
        player.Expect(BuildLocator::CurrentGridMinState == BuildLocator::BuildGridState::Invalid,
                      "the place refused once an oak grows there");
        player.Expect(Strings::Contains(BuildLocator::CurrentRefusal, L10N::T::_("참나무")),
                      Concat("the refusal to name the oak, not \"", BuildLocator::CurrentRefusal, "\""));
        player.Click("BuildGridGroup/Buttons/Cancel");
        player.WaitUntilGone("BuildGridGroup/Buttons/Cancel");
        player.Click("RecipeSelectorGroup/Title/Close");
        player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    }
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

/// The pixels of the picture, game time stopped, that differ from the same picture without the preview.
int PixelsOfThePreview(Player& player, Renderer& ghost) {
    // The caller must have stopped the game time, or the pulse and whatever else moves would
    // differ between the two pictures and be counted as part of the preview.
    const Image shown = player.Look();
    ghost.GetNode()->SetActive(false);
    // Lets a frame be drawn without the preview before the second picture. It has to pass even
    // though the callers hold the time scale at 0.
    player.Wait(0.05);
    const Image hidden = player.Look();
    // The preview is switched on again, since the caller takes further pictures of it and measures
    // it a second time.
    ghost.GetNode()->SetActive(true);
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            const Color a = shown.Pixel(x, y), b = hidden.Pixel(x, y);
            // Adds 1 where the three channels together differ by more than 0.1: a difference of
            // 0.04 in each gives 0.12 and counts, one of 0.03 gives 0.09 and does not.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
        }
    }
    return differing;
}

} // namespace

/// A house is placed seen whole: its preview keeps its walls and roof while it pulses, faded or not.
JOURNEY(placing_a_cottage) {
    Road::ReachIsland(player);
    // Both the view of the plot and the search for it start from this tile, so they agree on which
    // plot is meant.
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    StructureSteps::SeeFirstPlot(player, here, "주거", "오두막");
    player.Step("choosing a cottage");
    StructureSteps::OpenBlueprint(player, "주거", "오두막");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    player.Step("moving its preview beside the landing, under the pointer");
    const Point2 site = StructureSteps::FirstPlot(player, here) - BuildLocator::Instance()->GetCenterTile();
    StructureSteps::PlaceAt(player, site);
    Renderer* ghost = nullptr;
    // Only the node named "preview" is the cottage itself. The preview's other renderers, such as
    // a footprint's box, would add pixels that do not fade with it.
    for (Renderer* renderer : BuildLocator::Instance()->Preview()->GetAllInChildren<Renderer>())
        if (renderer->GetNode()->Name == "preview") ghost = renderer;
    player.Expect(ghost != nullptr, "the cottage's own preview");
    // Reads the alpha anew on each call, which is how the waits follow the pulse.
    const auto faded = [&] { return ghost->Materials().front()->GetColor("_Color").a; };

    player.Step("seeing the preview whole at the height of its pulse and faded");
    player.WaitUntil("the preview at the height of its pulse", [&] { return faded() >= 1; });
    // Stopped as soon as the wait ends, so that the alpha just seen holds for both pictures of the
    // measurement.
    Time::SetScale(0);
    const int whole = PixelsOfThePreview(player, *ghost);
    player.Look("cottage_preview_solid");
    // The pulse needs game time to move on: left at 0, the alpha would stay at its height and the
    // next wait could not end.
    Time::SetScale(1);
    player.WaitUntil("the preview faded", [&] { return faded() < 0.75f; });
    Time::SetScale(0);
    const int fading = PixelsOfThePreview(player, *ghost);
    player.Look("cottage_preview_faded");
    Time::SetScale(1);
    // Compares in whole numbers that the faded preview covers at least 97 percent of the solid
    // one: of 10000 pixels, 9700 must still differ.
    player.Expect(fading * 100 >= whole * 97, Concat("the faded preview drawn over as much as the solid one (", fading,
                                                     " pixels, not ", whole, "), not cut away"));
}

/// The player's feet are held while placing: a house taken to the screen's top edge draws the camera after it to the
/// ground past that edge, and cancelling brings the camera back to the player.
JOURNEY(building_past_the_top_edge) {
    Road::ReachIsland(player);
    StructureSteps::OpenBlueprint(player, "주거", "조립식 집");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);

    player.Step("dragging the house's preview to the screen's top edge and holding it there");
    const Vector2 size{float(Screen::Width()), float(Screen::Height())};
    // Since y grows upwards, this is 2 pixels short of the upper edge, still on the screen.
    const Vector2 top(size.x / 2, size.y - 2);
    // Taken before the drag, because the camera moves during it. This point on the ground is the
    // zero from which both distances below are measured.
    const Vector3 middle = MainCamera::ScreenPosToWorldPos(size / 2.f);
    // Up the screen on the ground, and how far the ground at the top edge lay when the drag began.
    const Vector3 edge = MainCamera::ScreenPosToWorldPos(top) - middle;
    // The height is dropped and the length made 1, so that the products with it give distances
    // along the ground.
    const Vector3 up = glm::normalize(Vector3(edge.x, 0, edge.z));
    // How far the top edge showed the ground before the camera moved. With a camera that stood
    // still, the preview could not get beyond it.
    const float reach = glm::dot(edge, up);
    player.Drag(size / 2.f, top, 1.0);
    // Time for the camera to follow the preview and settle before the places are read.
    player.Wait(1);
    const Node& preview = *BuildLocator::Instance()->Preview();
    // Only the part of the way that leads up the screen counts; a drift to the side adds nothing.
    const float went = glm::dot(preview.Position() - middle, up);
    player.Look("house_past_the_top_edge");
    constexpr float Tile = Terrain::Util::SingleTileSize;
    // Two whole tiles more than the edge are asked for, so that snapping to the grid is not taken
    // for the camera's following: with the edge 8 tiles up, the preview must be more than 10 tiles
    // up.
    player.Expect(went > reach + 2 * Tile, Concat("the preview taken past the ground that the top edge showed (",
                                                  went / Tile, " tiles up, the edge at ", reach / Tile, ")"));
    const Vector3 drawn = MainCamera::WorldToScreenPos(preview.Position());
    // The upper tenth does not count as brought back: on a screen 1000 pixels high, the preview
    // must lie below 900.
    player.Expect(drawn.y > 0 && drawn.y < size.y * 0.9f && drawn.x > 0 && drawn.x < size.x,
                  Concat("the preview's middle brought back inside the screen, not at ", drawn.x, ", ", drawn.y));

    player.Step("cancelling, the camera back on the player");
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    const Node& feet = *PlayerBehavior::LocalPlayer()->GetNode();
    player.WaitUntil("the camera back on the player", [&] {
        // The height is left out of the comparison, since the camera may look at a point above the
        // feet. Along the ground it must be back within half a tile.
        const Vector3 looked = CameraController::Instance()->LastTargetPosition() - feet.Position();
        return glm::length(Vector3(looked.x, 0, looked.z)) < Terrain::Util::SingleTileSize / 2;
    });
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
}

} // namespace Tarvish::Testing
