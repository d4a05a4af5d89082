// The structure information against the online world: a neighbour's storage box tells the player how many items are
// left to take this period, and when the count comes back; choosing a storage box on the player's own estate opens the
// panel with its durability and who may use it, whose help mark explains the rest; the owner lets outsiders take one
// item a period, the server is told, and the panel names outsiders. A furnished house shows its interior's mood and
// sets.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/structures/InteriorEffects.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "logic/estates/EstateSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/repair/RepairGroup.h"
#include "ui/screens/repair/RepairKitsWidget.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/structures/AccessRightsPage.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/structures/ArtifactInfoManageRights.h"
#include "ui/screens/structures/ArtifactInfoManageRightsNode.h"
#include "ui/screens/structures/ArtifactInfoRights.h"
#include "ui/screens/structures/ArtifactInventoryAccessWidget.h"
#include "ui/screens/structures/interior/InteriorMood.h"
#include "ui/screens/structures/interior/InteriorSet.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish::Testing {
namespace {

// Two journeys play the client against a served online world: they push records of structures and
// estates, choose the structure on the screen, and read the information panel through its nodes
// and widgets. The helpers build the same record for the same tile on each call, so a journey can
// change one value of a fresh copy and push it again as the structure's new state. Structures are
// looked up by id and the panel by type whenever a wait asks, as they appear some frames after the
// push or click. The steps build on each other: the panel, the chosen target and the folded
// sections carry over from one to the next.
constexpr uint16_t StorageBox = 6032;
constexpr const char* Panel = "ArtifactInfoGroup/Frame";

// Builds a finished box with 150 of 200 durability that lets no outsider in. The journey later
// opens it to outsiders through the panel, so these closed rights are the starting point its
// checks count from.
Messages::AppearArtifact Storage(Point2 tile) {
    Messages::AppearArtifact box{.EntityId = "storage-1", .EntityType = StorageBox, .IsAlive = true, .Tile = tile};
    box.Display = Yaml::BlueprintDict::GetDefaultDisplay("storage_box");
    // Set after the default display is assigned, which replaces the whole Display and its id with
    // it.
    box.Display.EntityId = box.EntityId;
    box.States.EntityId = box.EntityId;
    box.States.BuildingState = Shared::Building::BuildingState::Completed;
    box.States.Level = 3;
    box.States.Durability = Gauge::Constant(200, 0, 150);
    // The factor 0.25 is what the panel is later expected to show as 25 %.
    box.States.Inventory =
        Messages::InventoryState{.StorableTags = {}, .UnstorableTags = {}, .ReduceDurabilityVelocity = 0.25f};
    box.States.Access =
        Messages::ArtifactAccess{.Others = false, .InventoryAccess = Messages::InventoryAccess{.Others = 0}};
    return box;
}

// Builds an estate owned by the local player around the tile. Cells are four tiles wide: tile (10,
// 5) lies in cell (2, 1), so the estate names the cells from (1, 0) to (3, 2). The id in the cells
// must match the licence's, which ties the ground to its owner.
Messages::EstateGrids OwnEstate(Point2 tile) {
    Messages::EstateLicense license{.EstateId = "estate-1",
                                    .Type = Shared::Estate::OwnerType::Player,
                                    .OwnerId = GameManager::PlayerId,
                                    .Size = 1,
                                    .Tile = tile};
    Messages::EstateGrids grids;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) grids.Cells[Point2(tile.x / 4 + dx, tile.y / 4 + dy)] = "estate-1";
    grids.EstateLicenses.push_back(license);
    return grids;
}

/// A house of two by two tiles whose furniture reached the cosy mood and the bedroom set.
Messages::AppearArtifact FurnishedHouse(Point2 tile) {
    Messages::AppearArtifact house = StructureSteps::FinishedHouse("house-1", tile);
    house.States.Level = 2;
    house.States.Durability = Gauge::Constant(400, 0, 380);
    house.States.Stats = Messages::ArtifactStats{.Comfort = {.Factor = 20}, .Antibacterial = {.Factor = 20}};
    // At 60 the cosy mood is full, while at 10 the lively one is not. The journey raises the
    // second to 40 to fill it too.
    house.States.InteriorMood = Messages::ArtifactMood{.TagLevels = {{"cozy", 60}, {"lively", 10}}};
    // The bedroom has its three pieces, the dining set only a chair, which gives one complete row
    // and one with a single box ticked.
    house.States.InteriorSet =
        Messages::ArtifactSet{.TagSlots = {{"bedroom", {"bed", "table", "chair"}}, {"dining", {"chair"}}}};
    return house;
}

// Gives null both before the panel exists and while it is closed, so waits test the result before
// using it.
ArtifactInfoGroup* InfoPanel() {
    auto* group = UIManager::FindScript<ArtifactInfoGroup>();
    return group && group->IsOpened() ? group : nullptr;
}

} // namespace

// A furnished house's information shows its mood and its sets; a mood that fills as well mixes the space, and the
// server's word that a set took effect names the room.
JOURNEY(online_interior) {
    Online::OnlineWorld world(Online::Fixture::Named("structure_info"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a furnished house beside the player");
    // Taken once and kept: each later record of the house is built from this tile, so a new state
    // never comes with another place.
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    world.Push(FurnishedHouse(here + Point2(2, 1)));
    // Looks the house up anew at each call; it gives null until the pushed record has become a
    // structure.
    const auto house = [] { return ArtifactManager::Instance()->Find("house-1"); };
    player.WaitUntil("the house", [&] { return house() != nullptr; });
    player.Wait(1);

    player.Step("choosing it shows the interior");
    // With a mouse the pointer rests on the house for a moment before the click; a phone has no
    // pointer to rest and taps at once.
    if (!player.IsMobile()) {
        player.Point(StructureRing::OnScreen(*house()->GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(StructureRing::OnScreen(*house()->GetNode()));
    player.WaitUntil("the information panel", [] { return InfoPanel() != nullptr; });
    const std::string moods = Concat(Panel, "/Main/List/View/Mood/Header");
    player.WaitFor(moods);
    // This reference is used to the end of the journey, across several pushes, so it counts on the
    // panel keeping the same widget and refilling it in place.
    auto& mood = InfoPanel()->MainWidget().InteriorMood();
    player.Expect(!mood.IsExpanded, "one full mood to leave the section folded");
    // An unfolded section comes into the card's sight: its header and the notice of the effect in force under it.
    const auto unfoldedInSight = [&](std::string_view section) {
        return Road::IsReachable(player.Find(Concat(Panel, "/Main/List/View/", section, "/Header"))) &&
               Road::IsReachable(player.Find(Concat(Panel, "/Main/List/View/", section, "/Body/Current")));
    };
    player.Click(moods);
    // The flag turns first and the layout may follow later, so being in sight is waited for on its
    // own.
    player.WaitUntil("the moods unfolded", [&] { return mood.IsExpanded; });
    player.WaitUntil("the moods in sight", [&] { return unfoldedInSight("Mood"); });
    // Read from the effects table, so a reworded description does not break the check.
    const std::string cosy = Yaml::ArtifactSetEffectsYaml::Instance()->InteriorMood.at("cozy").SummaryDescription;
    player.Expect(mood.IsCurrentShown() && mood.CurrentText() == cosy,
                  Concat("the cosy mood in force, not ", mood.CurrentText()));
    // The record gives levels for two moods only; the third row is a mood it does not mention.
    player.Expect(mood.Rows().Count() == 3 && mood.Rows()[0]->IsFullGauge() && !mood.Rows()[1]->IsFullGauge(),
                  "the full mood first of the three");
    player.Wait(0.5);
    player.Look("interior mood");

    player.Step("a second mood fills and mixes the space");
    // A fresh copy repeats all the other values, so the lively mood's level is the only
    // difference. Just the states are pushed, as the house already stands.
    auto state = FurnishedHouse(here + Point2(2, 1)).States;
    // Cosy stays full at 60, so now two moods are full at once, which is what mixes the space.
    state.InteriorMood->TagLevels["lively"] = 40;
    world.Push(state);
    player.WaitUntil("the mixed-space notice", [&] {
        // The whole text is compared, colour and icon marks included, so it must match the game's
        // string to the letter.
        return mood.CurrentText() ==
               L10N::T::_("[FFD85B][icon=icon_caution:1.2][-]\n공간의 분위기가 혼란하여 효과가 발동되지 않습니다.");
    });
    player.Expect(mood.IsExpanded, "the mixed moods shown");
    player.Wait(0.5);
    player.Look("interior mixed");

    player.Step("the server names the room that took effect");
    // The lively mood has to fall below full again, or two full moods would go on mixing the space
    // whatever the server selects.
    state.InteriorMood->TagLevels["lively"] = 10;
    state.InteriorMood->SelectedId = "cozy";
    state.InteriorSet->SelectedId = "bedroom";
    world.Push(Messages::InteriorSetEffectChanged{.ModularEntityId = "house-1", .ModularArtifactState = state});
    const auto& table = *Yaml::ArtifactSetEffectsYaml::Instance();
    // The notice joins the mood's name and the set's, in that order: names A and B are looked for
    // as 'A B', between single quotes.
    player.WaitFor(Concat("'",
                          L10N::T::Format("{0} {1}", std::string(table.InteriorMood.at("cozy").Name),
                                          std::string(table.InteriorSet.at("bedroom").Name)),
                          "'"));
    // The record carries the building's new state: the mood it names is the one in force.
    player.WaitUntil("the cosy mood in force again", [&] { return mood.CurrentText() == cosy; });
    player.Look("interior notice");

    player.Step("the furniture sets");
    // The second click on the header folds the section, which shortens the list above the sets.
    player.Click(moods);
    player.WaitUntil("the moods folded", [&] { return !mood.IsExpanded; });
    auto& sets = InfoPanel()->MainWidget().InteriorSet();
    // Upright the narrower card's rows run longer, and the sets lie below the end of its list until it is scrolled.
    const std::string setsHeader = Concat(Panel, "/Main/List/View/Set/Header");
    Road::ScrollIntoView(player, Concat(Panel, "/Main/List/View"), setsHeader);
    player.Click(setsHeader);
    player.WaitUntil("the sets unfolded", [&] { return sets.IsExpanded; });
    player.WaitUntil("the sets in sight", [&] { return unfoldedInSight("Set"); });
    player.Expect(sets.Rows().Count() == 3 && sets.Rows()[0]->IsFullChecked(), "the bedroom complete, first");
    const auto& dining = *sets.Rows()[1];
    // Counts the ticked boxes without asking which one is ticked: the record places only a chair,
    // so exactly one of the three must be.
    player.Expect(dining.Tags().Count() == 3 &&
                      std::ranges::count_if(dining.Tags(), [](const auto& tag) { return tag->IsChecked(); }) == 1,
                  "one chair of the dining room's three pieces placed");
    // An exact comparison: a piece even slightly narrower or wider than its row fails.
    player.Expect(dining.Tags()[0]->Width() == dining.Width(), "the pieces as wide as their row, their boxes in it");
    player.Wait(0.5);
    player.Look("interior sets");

    player.Step("too little comfort for a mood, and the page that explains them");
    player.Click(setsHeader);
    player.WaitUntil("the sets folded", [&] { return !sets.IsExpanded; });
    // Scrolled back before the header's place is measured below; scrolling after that would itself
    // move the header and spoil the comparison.
    Road::ScrollIntoView(player, Concat(Panel, "/Main/List/View"), moods);
    auto bare = FurnishedHouse(here + Point2(2, 1)).States;
    // Comfort drops from 20 to 1 while the mood levels stay as they were, so the empty list of
    // moods below comes from the comfort alone.
    bare.Stats->Comfort.Factor = 1;
    // The change fills the house's ring again; the panel, whose rows the change itself filled, stays where it stands
    // under the player's pointer, and the moods' header with it.
    const Vector2 header = Player::CenterOf(player.WaitFor(moods));
    // Counted before the push. Counted after it, a quick answer could already be in the number,
    // and the wait for one more would never end.
    const long touches = world.TimesGranted("Touch");
    world.Push(bare);
    // The section is still folded here, so the notice has to show without being unfolded, and the
    // mood rows have to be gone.
    player.WaitUntil("the comfort notice", [&] { return mood.IsCurrentShown() && mood.Rows().Count() == 0; });
    player.WaitUntil("the house touched again", [&] { return world.TimesGranted("Touch") > touches; });
    player.Wait(0.3);
    const Vector2 after = Player::CenterOf(player.WaitFor(moods));
    // The two places must be equal, not just close, so any shift of the header under the pointer
    // fails.
    player.Expect(after == header,
                  Concat("the moods' header to stay at ", header.x, ",", header.y, ", not ", after.x, ",", after.y));
    player.Click(moods);
    player.WaitUntil("the moods unfolded", [&] { return mood.IsExpanded; });
    player.Wait(0.4);
    // The notice itself is what is clicked: it opens the page that explains the moods.
    player.Click(Concat(Panel, "/Main/List/View/Mood/Body/Current"));
    player.WaitUntil("the page on moods", [] {
        const auto* page = UIManager::Popup()->FindTooltip<CardNewsPopup>();
        return page && page->IsVisible();
    });
    player.Wait(0.5);
    player.Look("interior card news");
    UIManager::Popup()->FindTooltip<CardNewsPopup>()->Hide();
    // The player quits to the menu unless the run is meant to stay on the island.
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_structure_info) {
    Online::OnlineWorld world(Online::Fixture::Named("structure_info"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    player.Step("a neighbour's box tells what is left of the day's taking, and when it comes back");
    // Up the screen from the player, in an estate cell of its own: the player's estate comes into the cells around
    // two tiles right of the player, and the estate that came first keeps the cells that both name.
    const auto cell = [](Point2 tile) { return Point2(tile.x / 4, tile.y / 4); };
    Point2 next = here + Point2(1, 2);
    // A candidate is replaced only while it shares the cell of the player's own box. From tile (8,
    // 4) that box stands at (10, 5) in cell (2, 1); (9, 6) and (8, 6) lie in that cell too, so (7,
    // 6) in cell (1, 1) is taken.
    for (const Point2 step : {Point2(0, 2), Point2(-1, 2)})
        if (cell(next) == cell(here + Point2(2, 1))) next = here + step;
    Messages::EstateGrids grids;
    grids.Cells[cell(next)] = "estate-2";
    grids.EstateLicenses.push_back({.EstateId = "estate-2",
                                    .Type = Shared::Estate::OwnerType::Player,
                                    .OwnerId = "online-oskar",
                                    .Size = 1,
                                    .Tile = next});
    // The estate goes out before the box that stands on it, and well before the player's own
    // estate, which names cells around it.
    world.Push(grids);
    auto neighbours = Storage(next);
    // All three ids are changed together. One left as it was would still name storage-1, the
    // player's own box that is pushed later.
    neighbours.EntityId = neighbours.Display.EntityId = neighbours.States.EntityId = "storage-2";
    // Outsiders may take five a day; the player has taken three, counted for five hours yet.
    neighbours.States.Access = Messages::ArtifactAccess{
        .Others = true,
        .InventoryAccess = Messages::InventoryAccess{
            .Others = 5,
            .TakenCounts = OrderedMap<std::string, int>{{GameManager::PlayerId, 3}},
            .TakenCountsValidUntil = Connections::Frontend().GetPredictedServerTime() + 5 * 3600}};
    world.Push(neighbours);
    const auto other = [] { return ArtifactManager::Instance()->Find("storage-2"); };
    player.WaitUntil("the neighbour's box", [&] {
        // Waits for the owner as well as the box, since the panel is meant to be opened on a box
        // already known to be a neighbour's.
        return other() != nullptr && other()->GetEstateInfo() != nullptr &&
               other()->GetEstateInfo()->License.OwnerId == "online-oskar";
    });
    player.Wait(1);
    if (!player.IsMobile()) {
        player.Point(StructureRing::OnScreen(*other()->GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(StructureRing::OnScreen(*other()->GetNode()));
    // Compares the shown structure too, so a panel open on something else does not pass.
    player.WaitUntil("its information", [&] { return InfoPanel() && InfoPanel()->ShownArtifact() == other(); });
    player.WaitFor(Concat(Panel, "/Main/List/View/Rights/Take"));
    // The text is compared with its emphasis marks, which wrap only the number left.
    player.Expect(InfoPanel()->GetNode()->Find("Frame/Main/List/View/Rights/Take")->Get<KeyValueLabel>()->ValueText() ==
                      "<em>2</em>/5",
                  "two of five left to take");
    player.Click(Concat(Panel, "/Main/List/View/Rights/Take"));
    player.WaitUntil("when the taking comes back", [] {
        const auto* help = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return help && help->IsVisible();
    });
    player.Wait(0.5);
    player.Look("structure_take_left");
    // Clicking the tooltip puts it away; the click after it then goes to the box, which is still
    // chosen and is let go by it.
    player.Click(*UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->GetNode());
    player.ClickAt(StructureRing::OnScreen(*other()->GetNode()));
    // With no target left, the click on the next box starts a new choice.
    player.WaitUntil("the neighbour's box to be let go", [] { return !InteractionSystem::Instance()->Target(); });
    player.Wait(0.5);

    player.Step("a storage box on the player's own estate");
    const Point2 tile = here + Point2(2, 1);
    world.Push(OwnEstate(tile));
    world.Push(Storage(tile));
    const auto box = [] { return ArtifactManager::Instance()->Find("storage-1"); };
    // Both records have to have arrived: the box alone is not enough, as its rights hang on the
    // estate it stands on.
    player.WaitUntil("the storage box", [&] { return box() != nullptr && box()->GetEstateInfo() != nullptr; });
    player.Wait(1);

    player.Step("choosing it opens the information");
    if (!player.IsMobile()) {
        player.Point(StructureRing::OnScreen(*box()->GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(StructureRing::OnScreen(*box()->GetNode()));
    player.WaitUntil("the information panel", [] { return InfoPanel() != nullptr; });
    player.WaitFor(Concat(Panel, "/Main/List/View/Rights/Manage"));
    player.WaitUntil("the ring to offer repairing at once beside repairing", [] {
        return StructureRing::Entry(InteractionData::Interaction::RepairArtifactImmediately) != nullptr;
    });
    player.Wait(0.6);
    const auto rows = InfoPanel()->MainWidget().ShownRows();
    // Each row is a caption and its value. Only the value is searched, and it may be written with
    // or without a space before the sign.
    player.Expect(
        std::ranges::any_of(rows, [](const auto& row) { return row.second == "25%" || row.second == "25 %"; }),
        "the storage's slower wear to be shown");
    player.Look("structure_info");

    player.Step("letting outsiders take one item a period");
    player.Click(Concat(Panel, "/Main/List/View/Rights/Manage"));
    player.WaitUntil("the manage page", [] {
        return InfoPanel() && InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::ManageRights;
    });
    player.Wait(0.5);
    player.Look("structure_rights");

    player.Step("the help mark that ends the page's title tells who else may use it");
    {
        // Where the mark is drawn, at the end of the title, which otherwise takes the player back.
        Node& title = *InfoPanel()->GetNode()->Find("Frame/Manage/Title/Text");
        const Box2 box = title.Get<UIRect>()->LocalBox();
        // Aims 12 units inside the right edge at half height: a box from (0, 0) to (200, 40) gives
        // (188, 20), which is then turned from the title's own space into a screen point.
        player.ClickAt(NodeSpace::ToScreen(title, {box.Max.x - 12, box.Center().y}));
    }
    player.WaitUntil("the help", [] {
        const auto* help = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return help && help->IsVisible();
    });
    // A click on the rest of the title would have left the page, so the unchanged phase proves
    // that the mark took it.
    player.Expect(InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::ManageRights, "the page to stay");
    player.Wait(0.5);
    player.Look("structure_rights_help");
    player.Click(*UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->GetNode());
    player.WaitUntil("the help to close",
                     [] { return !UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->IsVisible(); });
    // Rows count from zero, so Node_2 is the third row, the same outsiders' row that Row(2) reads
    // afterwards.
    player.Click(Concat(Panel, "/Manage/List/View/Node_2/Toggle"));
    player.WaitUntil("the take-limit page", [] {
        return InfoPanel() && InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::InventoryAccess;
    });
    // The box came with a limit of 0, so a single step must give 1.
    player.Click(Concat(Panel, "/Access/Stepper/Next"));
    player.Expect(InfoPanel()->InventoryAccess().Value() == 1, "the limit to step from none to one");
    player.Wait(0.5);
    player.Look("structure_take_limit");
    // The title leads back one page, from the limit to the rights; the Back button below then
    // leaves the rights page.
    player.Click(Concat(Panel, "/Access/Title"));
    player.WaitUntil("the manage page again", [] {
        return InfoPanel() && InfoPanel()->CurrentPhase() == ArtifactInfoGroup::Phase::ManageRights;
    });
    player.Expect(InfoPanel()->ManageRights().Row(2)->InventoryAccessCount() == 1, "the outsiders' row to take one");
    player.Click(Concat(Panel, "/Manage/Title/Back"));

    player.Step("the server gets the rights, and the panel names outsiders");
    // The panel shows the new access once the server has granted it.
    player.WaitUntil("the access shown to let outsiders in", [] {
        const auto* panel = InfoPanel();
        // The access may be unset, so it is tested before it is read; until then the wait simply
        // goes on.
        if (!panel || !panel->MainWidget().Access) return false;
        const auto& access = *panel->MainWidget().Access;
        return access.Others && access.InventoryAccess && access.InventoryAccess->Others == 1;
    });
    // A separate wait from the one for the access: that reads the stored value, this the sentence
    // the player sees.
    player.WaitUntil("the panel to name outsiders", [] {
        return InfoPanel() &&
               InfoPanel()->MainWidget().Rights().Sentence().find(L10N::T::_("외부인")) != std::string::npos;
    });
    player.Wait(0.6);
    player.Look("structure_rights_sent");

    player.Step("letting outsiders onto the whole estate");
    player.Click(Concat(Panel, "/Main/List/View/Rights/Manage"));
    player.WaitFor(Concat(Panel, "/Manage/Move"));
    player.Wait(0.4);
    player.Click(Concat(Panel, "/Manage/Move"));
    // Three tabs have to be there before the click, because Tab_2 counts from zero and is the last
    // of them.
    player.WaitUntil("the estate rights", [] {
        const auto* screen = UIManager::FindScript<AccessRightsManageGroup>();
        return screen && screen->IsOpened() && screen->TabCount() == 3;
    });
    player.Click("AccessRightsManageGroup/Content/Tabs/View/Tab_2");
    player.Click("AccessRightsManageGroup/Content/Page/Head/Toggle");
    player.Wait(0.6);
    // The rights have to equal the preset exactly; one more or one fewer fails.
    player.Expect(UIManager::FindScript<AccessRightsManageGroup>()->Page().Rights == EstateSystem::RightsOnPreset,
                  "switching outsiders on to give the first rights");
    player.Look("estate_rights");
    player.Click("AccessRightsManageGroup/Title/Close");
    // The estate's rights show nowhere once the screen is closed: what the player sees is that nothing is refused.
    Road::ExpectNotRefused(player, world, "SetEstateLicense");

    // The box is still the chosen one behind the screens it opened: a first tap would only let it go.
    const auto letGo = [&] {
        // Without a target the click must not be made, because it would choose the box instead of
        // letting it go.
        if (!InteractionSystem::Instance()->Target()) return;
        player.ClickAt(StructureRing::OnScreen(*box()->GetNode()));
        player.WaitUntil("the box to be let go", [] { return !InteractionSystem::Instance()->Target(); });
        player.Wait(0.5);
    };

    player.Step("choosing repair opens the repair screen on the box");
    letGo();
    StructureRing::Choose(player, *box(), InteractionData::Interaction::RepairArtifact);
    // The repair screen serves more than one kind of target, so being open is not enough: it has
    // to stand on a structure.
    player.WaitUntil("the repair screen on the box", [] {
        const auto* screen = UIManager::FindScript<RepairGroup>();
        return screen && screen->IsOpened() && screen->Target() == RepairGroup::TargetType::Artifact;
    });
    player.WaitFor("RepairGroup/Content/Kits/Missing/Market");
    // The box is at 150 of 200, so there is wear to mend and the value asked for must be above
    // zero.
    player.Expect(UIManager::FindScript<RepairGroup>()->Kits().RequiredValue() > 0,
                  "the box's repair to ask for a kit value");
    player.Wait(0.5);
    player.Look("structure_repair_screen");
    player.Click("RepairGroup/Title/Close");
    // Closing the screen leaves its script to be found, so the wait reads its state without
    // testing for null.
    player.WaitUntil("the repair screen to close", [] { return !UIManager::FindScript<RepairGroup>()->IsOpened(); });

    player.Step("repairing the box at once for warp gems");
    letGo();
    // Opens a message box that has to be confirmed first; the request is sent only after the
    // button below.
    StructureRing::Choose(player, *box(), InteractionData::Interaction::RepairArtifactImmediately);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.3);
    player.Look("structure_repair_price");
    player.Click("MessageBox/Box/Content/Button");
    // Exactly one request is expected in all. The repair screen above was closed without
    // repairing, so a request from there would show up here as a second one.
    player.WaitUntil("the repair request",
                     [&] { return std::ranges::count(world.FrontendHeard(), std::string("RepairArtifact")) == 1; });
    // The gauge counts as shown once the group has one among its children, which proves that the
    // repair has started on the client too.
    player.WaitUntil("the repair's gauge", [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group && group->GetNode()->GetInChildren<IconProgressGauge>();
    });
    player.Wait(0.3);
    player.Look("structure_repairing");

    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
