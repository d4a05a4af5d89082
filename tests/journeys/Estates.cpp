// Estates against the online test world: the estate screen's pages, declaring a town estate on the grid, its lines and
// the owner's banner on stepping in, the mark beside the name of a structure on it that the player may use, growing it
// by a cell with the confirmation and its cost and shrinking it again, extending its period, the personal island's
// pioneer grade with its rewards, and another tribe's territory whose banner shows inside and goes, with its lines,
// outside.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/estates/EstateSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "ui/screens/map/estate/EstateGridGroup.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/Util.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

// The grid's cells name their estate by this id and the licence carries it too; the two must agree
// for the cells to belong to the licence.
constexpr const char* EstateId = "estate-town";
constexpr uint16_t StorageBox = 6032;

/// The licence the fixture answers with, at that many cells.
Messages::EstateLicense Town(int size) {
    // The owner is read from GameManager at the moment of the call, so this is for use once the
    // player is known. The paid period ends at 1872800000 and the licence expires 259200 seconds,
    // three days, later.
    return {.EstateId = EstateId,
            .Type = Shared::Estate::OwnerType::Player,
            .OwnerId = GameManager::PlayerId,
            .ActivatedAt = 1700000000,
            .DepositRunsOutAt = 1872800000,
            .ExpiresAt = 1873059200,
            .Deposit = std::pair(100000, 1700000000.0),
            .Size = size,
            .RegionId = "1",
            .Tile = {40, 40}};
}

// The size is passed apart from the cells, so callers keep the two in step: one cell with 1, two
// cells with 2. The chunks are left empty, and the shrinking step fills them in itself.
Messages::EstateGrids Grid(const std::vector<Point2>& cells, int size) {
    Messages::EstateGrids grids;
    for (const Point2 cell : cells) grids.Cells[Messages::BytePoint2(cell)] = EstateId;
    grids.EstateLicenses.push_back(Town(size));
    return grids;
}

/// How often the world granted that request: the grid it then sends follows only a request asked rightly.
int Granted(const Online::OnlineWorld& world, std::string_view record) {
    // The count runs over the whole life of the world, so waiting for exactly 1 suits requests
    // that the journey makes once.
    return static_cast<int>(world.TimesGranted(record));
}

/// Of the grid's shrink buttons, the one farthest on the screen from the player, who stands in the first cell.
const Node* FarthestShrink() {
    // Projected once, so that every button is measured on the screen against the same point.
    const Vector3 feet = MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->CurrentPosition());
    const Node* farthest = nullptr;
    // Starts below any real distance, so the first fitting button is taken even if it lies right
    // on the player. Null is returned only when none fits.
    float distance = -1;
    for (const SelectableButton* button : Scene::FindAll<SelectableButton>()) {
        const Node* node = button->GetNode();
        // Buttons with the same caption stand elsewhere too, such as in the confirmation box, so
        // only active ones directly under GridAreaButtons count. The parent is tested before its
        // name is read.
        if (!node->IsActive() || button->GetText() != L10N::T::_("축소") || !node->Parent() ||
            node->Parent()->Name != "GridAreaButtons")
            continue;
        const float away = glm::distance(Player::CenterOf(*node), Vector2(feet));
        if (away > distance) {
            distance = away;
            farthest = node;
        }
    }
    return farthest;
}

// The path of a page's tab in the estate screen, found by its caption.
std::string Tab(std::string_view caption) {
    return Concat("EstateGroup/", Player::Label(caption));
}

} // namespace

JOURNEY(online_estate) {
    Online::OnlineWorld world(Online::Fixture::Named("estates"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the estate screen on the town island's page");
    Road::ChooseFromMenu(player, "Estate");
    // Without an estate each page shows its Empty variant; the Main variant is what appears once
    // there is one.
    player.WaitFor("EmptyUrban/Stack/Declare");
    player.Look("town_page_empty");

    player.Step("reading the other pages");
    player.Click(Tab("개인섬"));
    player.WaitFor("EmptyPersonal/Choose");
    player.Look("personal_page");
    player.Click(Tab("부족 영토"));
    player.WaitFor("EmptyClan/Stack/Button");
    player.Look("clan_page");
    // Back to the town's page, since the button that declares the estate is there.
    player.Click(Tab("도시섬"));

    player.Step("declaring an estate on the grid");
    player.Click("EmptyUrban/Stack/Declare");
    player.WaitFor("EstateGridGroup/Bar");
    const auto* grid = UIManager::FindScript<EstateGridGroup>();
    const Point2 cell = grid->SelectedUnit();
    // A cell is four tiles a side, so a player on tile (42, 41) is in cell (10, 10).
    player.Expect(cell == PlayerBehavior::LocalPlayer()->CurrentTile() / 4, "the player's own cell chosen at first");
    player.WaitFor(Concat("GridAreaButtons/", Player::Label("선언")));
    player.Wait(0.5);
    player.Look("declare_grid");
    player.Click(Concat("GridAreaButtons/", Player::Label("선언")));
    // The request is waited for before any grid is pushed, so the estate that follows answers a
    // declaration that was really made.
    player.WaitUntil("the declaration", [&] { return Granted(world, "DeclareEstate") == 1; });
    player.WaitUntilGone("EstateGridGroup/Bar");

    player.Step("the owner's banner on standing in the new estate");
    // The grant alone does not put the cell on the map here; the journey sends the grid itself, as
    // it does after growing and shrinking.
    world.Push(Grid({cell}, 1));
    // Checks the id as well as the lines, so another estate under the player would not pass for
    // the new one.
    player.WaitUntil("standing in the estate", [] {
        const auto& estate = EstateSystem::Instance()->CurrentEstate();
        return estate && estate->Id == EstateId && estate->IsShowEstateLines();
    });
    player.WaitFor("EstateOwner/'Robin'");
    player.Look("owner_banner");

    player.Step("the names of what is near: a chest on the estate with the mark that the player may use it");
    {
        const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
        constexpr int Side = EstateSystem::EstateGridSize;
        // One at the far side of the estate's cell from the player, and one in the free cell past it, both in view.
        const Point2 corner = cell * Side + Point2(Side - 1, 1);
        // If the player already stands there the chest moves one tile along y, to (43, 42), which
        // is still in the same cell.
        const Point2 inside = corner == here ? corner + Point2(0, 1) : corner;
        // Two tiles further along x, (45, 41) falls in cell (11, 10), which nobody holds yet.
        const Point2 outside = inside + Point2(2, 0);
        world.Push(Ring::Structure("estate-chest", StorageBox, "storage_box", inside));
        world.Push(Ring::Structure("free-chest", StorageBox, "storage_box", outside));
        player.WaitUntil("both chests", [] {
            return ArtifactManager::Instance()->Find("estate-chest") && ArtifactManager::Instance()->Find("free-chest");
        });
        // A phone held upright sees less to the sides: the player turns to have both in view.
        StructureSteps::BringIntoView(player, (ArtifactManager::Instance()->Find("estate-chest")->Center() +
                                               ArtifactManager::Instance()->Find("free-chest")->Center()) *
                                                  0.5f);
        // The button is a toggle: this click shows the names and the same click at the end of the
        // step hides them.
        player.Click("InteractionHelperGroup/Search");
        auto* helpers = UIManager::FindScript<InteractionHelperGroupBase>();
        // Gives the label's Permission node only when the label points at that chest, is shown, is
        // in view and has fully faded in. Null therefore means no readable label, while an
        // inactive node means a label without the mark.
        const auto mark = [&](const char* id) -> const Node* {
            const Artifact* chest = ArtifactManager::Instance()->Find(id);
            for (const InteractionHelperLabel* label : helpers->HelperList().Helpers)
                if (chest && label->Target.Get() == chest->GetNode() && label->IsShow && label->InView &&
                    label->GetAlpha() >= 1)
                    return label->GetNode()->Find("Permission");
            return nullptr;
        };
        // Both labels must be there first, because the lines below dereference the result.
        player.WaitUntil("the chests named", [&] { return mark("estate-chest") && mark("free-chest"); });
        player.WaitUntil("the mark beside the estate's chest", [&] { return mark("estate-chest")->IsActive(); });
        player.Wait(0.5);
        // Asked only after the estate chest's mark has come and a pause has passed, so a mark that
        // was merely late would have had time to show.
        player.Expect(!mark("free-chest")->IsActive(), "no mark beside the chest on no one's land");
        player.Look("permission_mark");
        player.Click("InteractionHelperGroup/Search");
        // The list is switched off before it has faded, so its alpha is waited for too; otherwise
        // the names could still be in the way of the next step.
        player.WaitUntil("the names to fade", [&] {
            return !helpers->HelperList().IsShow && helpers->HelperList().GetNode()->Get<UIWidget>()->GetAlpha() <= 0;
        });
    }

    player.Step("reading the estate's page, opened from the context bar where the player stands in it");
    Road::AwaitContextButton(player, Road::Interaction::EstateMenu);
    Road::ClickContextButton(player, Road::Interaction::EstateMenu);
    player.WaitFor(Concat("Main/Menu/", Player::Label("사유지 확장/축소")));
    player.WaitFor("Main/Info/'Saltmarsh Harbour'");
    player.Wait(0.5);
    player.Look("town_page");

    player.Step("growing the estate by a cell, with its cost");
    player.Click(Concat("Main/Menu/", Player::Label("사유지 확장/축소")));
    player.WaitFor("EstateGridGroup/Bar");
    player.WaitFor(Concat("GridAreaButtons/", Player::Label("축소")));
    player.Wait(0.5);
    player.Look("expand_grid");
    // The button for a free cell is captioned with its price, so the path is built with the same
    // number format that the screen uses.
    const std::string expand = Concat("GridAreaButtons/'", L10N::T::Format("{0}", 100), "'");
    player.Click(expand);
    player.WaitFor(Concat("MessageBox/", Player::Label("1일 유지비")));
    player.Look("expand_confirmation");
    player.Click(Concat("MessageBox/", Player::Label("확장")));
    player.WaitUntil("the expansion", [&] { return Granted(world, "ExpandEstate") == 1; });
    // Which cell is added is settled by this grid, the next one along x, and not by which priced
    // button was clicked.
    world.Push(Grid({cell, cell + Point2(1, 0)}, 2));
    player.WaitUntil("two cells in the estate", [] {
        const auto estate = EstateSystem::Instance()->GetEstateInfo(std::string(EstateId));
        return estate && estate->Units.size() == 2;
    });
    player.Wait(0.5);
    player.Look("expanded_grid");

    player.Step("shrinking it by the new cell again, after asking");
    // Both cells now offer a shrink button with the same caption. The player stands in the first,
    // so the farther button belongs to the new cell.
    const Node* away = FarthestShrink();
    player.Expect(away != nullptr, "a shrink button away from the player's own cell");
    // Clicked by position, because a path by caption could not tell the two buttons apart.
    player.ClickAt(Player::CenterOf(*away));
    player.WaitFor(Concat("MessageBox/", Player::Label("1일 유지비")));
    player.Look("shrink_confirmation");
    player.Click(Concat("MessageBox/", Player::Label("축소")));
    player.WaitUntil("the shrinking", [&] { return Granted(world, "ShrinkEstate") == 1; });
    Messages::EstateGrids shrunk = Grid({cell}, 1);
    // The chunks that the record covers are drawn afresh: the cell given up is no longer among them.
    for (const Point2 each : {cell, cell + Point2(1, 0)}) {
        // Cell to tile to chunk. With 16 tiles to a chunk, cells (10, 10) and (11, 10) start at
        // tiles 40 and 44 along x and share chunk 2, while cells 11 and 12 start at 44 and 48 and
        // fall in chunks 2 and 3.
        const Messages::BytePoint2 chunk((each * EstateSystem::EstateGridSize) / Terrain::Util::NumTilesInChunkX);
        // Two cells in one chunk would list it twice, so it is added only when not yet there.
        if (std::ranges::find(shrunk.Chunks, chunk) == shrunk.Chunks.end()) shrunk.Chunks.push_back(chunk);
    }
    world.Push(shrunk);
    // The estate must still exist with its one cell: shrinking gives up a cell, not the licence.
    player.WaitUntil("one cell in the estate again", [] {
        const auto estate = EstateSystem::Instance()->GetEstateInfo(std::string(EstateId));
        return estate && estate->Units.size() == 1;
    });
    player.Wait(0.5);
    player.Look("shrunk_grid");
    player.Click("EstateGridGroup/Bar/Back");
    player.WaitUntilGone("EstateGridGroup/Bar");

    player.Step("extending the estate's period by a week");
    // The menu runs past its foot on a phone held upright.
    Road::ScrollIntoView(player, "Main/Menu", Concat("Main/Menu/", Player::Label("사유지 기간 연장")));
    player.Click(Concat("Main/Menu/", Player::Label("사유지 기간 연장")));
    player.WaitFor(Concat("MessageBox/", Player::Label("연장 시 만료일")));
    player.Look("extend_confirmation");
    player.Click(Concat("MessageBox/", Player::Label("연장")));
    player.WaitUntil("the extension", [&] { return Granted(world, "ExtendEstateActivation") == 1; });
    player.WaitUntil("the later period on the page", [] {
        const auto* screen = UIManager::FindScript<EstateGroup>();
        // A week past the date in Town: 1872800000 + 7 * 86400 = 1873404800. The screen and its
        // licence are tested first, as either may be absent while the page reloads.
        return screen && screen->Licenses().UrbanEstate &&
               screen->Licenses().UrbanEstate->DepositRunsOutAt == 1873404800;
    });
    player.Look("extended");

    player.Step("reading the pioneer grade on the personal island's page");
    player.Click(Tab("개인섬"));
    player.WaitFor("Main/Info/Pioneer/Badge/'2'");
    player.Wait(0.5);
    player.Look("personal_estate");
    player.Click("Main/Info/Pioneer");
    player.WaitFor(Concat("PioneerGradeRewardsPopup/", Player::Label("개척도 보상")));
    player.Wait(0.3);
    player.Look("pioneer_grades");
    {
        Node& popup = player.WaitFor("PioneerGradeRewardsPopup");
        auto* list = popup.FindDescendant("List")->Get<QScrollView>();
        const auto* track = popup.FindDescendant("Track")->Get<UIWidget>();
        // The length is also required to pass 200, since an empty list would let a track of any
        // height through.
        player.Expect(track->Height() >= static_cast<int>(list->ContentsLength()) && list->ContentsLength() > 200,
                      "the grades' track running the length of their list");
    }
    player.Click("PioneerGradeRewardsPopup/Close");
    player.WaitUntilGone("PioneerGradeRewardsPopup/Heading");
    // With the popup gone, Escape closes the estate screen beneath it; only then is the menu
    // closed.
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("Main/Menu");
    Road::CloseMenu(player);

    player.Step("the banner of another tribe's territory, with its name and emblem");
    Messages::EstateGrids tribe;
    // Starts from the town's licence and replaces the id, the type and the owner; the dates,
    // region and tile stay as they were.
    Messages::EstateLicense territory = Town(1);
    territory.EstateId = "estate-stonefang";
    territory.Type = Shared::Estate::OwnerType::ClanEstate;
    territory.OwnerId = "c3";
    // The chunk's estates as the server now knows them: the tribe holds the cell that the town estate held.
    tribe.Chunks.push_back(Messages::BytePoint2(cell / 4));
    // The very cell the player stands in changes hands, so the tribe's banner must come without
    // the player moving.
    tribe.Cells[Messages::BytePoint2(cell)] = territory.EstateId;
    tribe.EstateLicenses.push_back(territory);
    world.Push(tribe);
    player.WaitFor("EstateOwner/'Stonefang'");
    player.WaitFor("EstateOwner/Emblem/Badge/Picture");
    player.Wait(0.5);
    player.Look("tribe_banner");

    player.Step("walking out of the territory: its lines and banner go");
    // Kept in a local because CurrentEstate is empty once the player is outside, and this estate
    // must still be asked whether its lines are gone.
    const auto territoryInfo = EstateSystem::Instance()->CurrentEstate();
    player.Expect(territoryInfo && territoryInfo->IsShowEstateLines(), "the territory's lines while inside");
    const Point2 inside = PlayerBehavior::LocalPlayer()->CurrentTile();
    // Out by the cell's nearer side along x, by the keys or the stick.
    constexpr int Side = EstateSystem::EstateGridSize;
    // For cell 10 with sides of 4, x = 41 is one tile in, less than half, so the goal is 38; x =
    // 42 is past that, so the goal is 45. Either way one whole tile lies between the goal and the
    // cell, whose tiles run from 40 to 43.
    const int outX = inside.x - cell.x * Side < Side / 2 ? cell.x * Side - 2 : (cell.x + 1) * Side + 1;
    const Vector3 out = Terrain::Util::TilePositionToClientPosition(Point2(outX, inside.y), true);
    // The position is read again before each short stretch, so the heading follows where the
    // player really is. It stops on leaving the estate or after 30 stretches, and the wait below
    // reports a player who never got out.
    for (int stretch = 0; stretch < 30 && EstateSystem::Instance()->CurrentEstate(); ++stretch)
        Road::StepToward(player, PlayerBehavior::LocalPlayer()->CurrentPosition(), out, 0.25);
    player.WaitUntil("out of the territory", [] { return !EstateSystem::Instance()->CurrentEstate(); });
    player.Expect(!territoryInfo->IsShowEstateLines(), "the territory's lines gone outside");
    player.WaitUntilGone("EstateOwner/'Stonefang'");
    player.Wait(0.5);
    player.Look("outside_territory");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
