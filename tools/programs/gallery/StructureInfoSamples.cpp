// The structure information beside the game: a storage box on the player's own estate, a field, the manage-rights
// page, the take-limit editor and a building's comfort breakdown.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/estates/EstateSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/session/Options.h"
#include "net/messages/structures/Artifacts.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/structures/ArtifactInfoManageRights.h"
#include "ui/screens/structures/ArtifactInventoryAccessWidget.h"
#include "ui/screens/structures/ArtifactStatsInfo.h"
#include "ui/screens/structures/interior/InteriorMood.h"
#include "ui/screens/structures/interior/InteriorSet.h"

namespace Tarvish::Gallery {

namespace {

// Every record made by Record stands on this tile.
constexpr Point2 Tile{6, 6};
// A number here and the blueprint name passed to Record beside it have to describe the same
// structure, as Record takes both without comparing them. The storage box also serves for the
// samples that only need something to carry their states.
constexpr uint16_t StorageBox = 6032, SmallField = 6020, House = 6001, EstateMarker = 6220;

/// Protected until then, when one is given.
void OwnEstate(const std::string& owner, std::optional<double> protectedUntil = {}) {
    // Sends the estate system a grid of 4 by 4 cells that all belong to one estate, with one
    // licence that names its owner. The cells and the licence are joined by the estate id, so the
    // two have to be changed together.
    Messages::EstateGrids grids;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) grids.Cells[Point2(x, y)] = "gallery-estate";
    grids.EstateLicenses.push_back({.EstateId = "gallery-estate",
                                    .Type = Shared::Estate::OwnerType::Player,
                                    .OwnerId = owner,
                                    .Size = 16,
                                    .ProtectedUntil = protectedUntil});
    EstateSystem::Instance()->ReceiveEstateGrids(grids);
}

// Makes the base that all the structure samples build on: alive, finished, at level 3 and with a
// constant durability. The callers then add the states their page is to show.
Messages::AppearArtifact Record(const std::string& id, uint16_t type, const std::string& blueprint) {
    Messages::AppearArtifact record{.EntityId = id, .EntityType = type, .IsAlive = true, .Tile = Tile};
    // This replaces the whole display, so the entity id has to be written into it afterwards. The
    // same id goes into the record, its display and its states.
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay(blueprint);
    record.Display.EntityId = id;
    record.States.EntityId = id;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Level = 3;
    record.States.Durability = Gauge::Constant(200, 0, 150);
    return record;
}

/// On the player's own estate, unless another owns it.
ArtifactInfoGroup& ShowInfo(Node& screen, const Messages::AppearArtifact& record, std::string owner = {}) {
    // The order counts: the tables, the mode and the player's id come first, then the estate, the
    // option and the structure, and the group is shown last, when all it may read is in place.
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    // An id set earlier is kept, so the player may have another name than this one. Code that
    // needs the player's id should read GameManager::PlayerId and not repeat the text.
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "gallery-player";
    // With no owner given the estate is the player's; any other id makes the player a visitor.
    OwnEstate(owner.empty() ? GameManager::PlayerId : owner);
    // The server's welcome names the period of a take limit.
    OptionSystem::Instance()->SetValue(Messages::IntegerOption{.Key = "inventory_access_refresh_period", .Value = 24});
    // The group shows the manager's structure and not the record itself, so the record has to be
    // added before it is looked up. Changes to the caller's record after this point don't reach
    // the page.
    ArtifactManager::Instance()->AddArtifact(record);
    auto& group = *screen.Get<ArtifactInfoGroup>();
    group.Show(*ArtifactManager::Instance()->Find(record.EntityId));
    // Ten steps of 0.05 give the page half a second to open and settle.
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
    return group;
}

// A box holding items of two tags. Outsiders and best friends have access, and outsiders have a
// take limit of 1.
Messages::AppearArtifact Storage() {
    auto record = Record("gallery-storage", StorageBox, "storage_box");
    record.States.Inventory = Messages::InventoryState{.ReduceDurabilityVelocity = 0.25f};
    record.Tags = {.EntityId = record.EntityId, ._Tags = {{"wood", 3}, {"stone", 1}}};
    // The visitor sample reaches through Access into InventoryAccess and changes the limits there,
    // so both have to stay set.
    record.States.Access = Messages::ArtifactAccess{
        .Others = true,
        .Friends = OrderedMap<Shared::Player::FriendType, bool>{{Shared::Player::FriendType::BestFriend, true}},
        .InventoryAccess = Messages::InventoryAccess{.Others = 1}};
    return record;
}

/// A house whose interior reached one mood and one set of furniture, another piece of a second set placed.
Messages::AppearArtifact Interior(int comfort, int antibacterial, int lively) {
    // Comfort, antibacterial and the lively level vary between samples; the other two mood levels
    // and the furniture are fixed.
    auto record = Record("gallery-house", House, "house_modular");
    record.States.Stats =
        Messages::ArtifactStats{.Comfort = {.Factor = comfort}, .Antibacterial = {.Factor = antibacterial}};
    // Cozy leads with 60 and calm stays at 12. Lively is 10 in most of the samples and 40 in the
    // mixed one, where it comes closer to cozy.
    record.States.InteriorMood = Messages::ArtifactMood{
        .TagLevels = OrderedMap<std::string, int>{{"cozy", 60}, {"lively", lively}, {"calm", 12}}};
    // The chair counts in both sets: it is one of three pieces in the bedroom and the single piece
    // in the dining set.
    record.States.InteriorSet =
        Messages::ArtifactSet{.TagSlots = OrderedMap<std::string, std::vector<std::string>>{
                                  {"bedroom", {"bed", "table", "chair"}}, {"dining", {"chair"}}}};
    return record;
}

/// Opens the sections named, by their headers' clicks, and folds the others.
void ShowInterior(Node& screen, const Messages::AppearArtifact& record, bool moods, bool sets) {
    // Shows the page first, since the sections it opens and folds belong to the page's main
    // widget.
    auto& group = ShowInfo(screen, record);
    auto& page = group.MainWidget();
    const auto toggle = [](ItemContextBase& section, bool open) {
        // The event stands for a click on the header, which turns a section over. It is raised
        // only when the section isn't yet as wanted; otherwise an open section that should be open
        // would be folded.
        if (section.IsExpanded != open) section.OnExpandChanged.Raise(&section);
    };
    toggle(page.InteriorMood(), moods);
    toggle(page.InteriorSet(), sets);
    // Twelve steps of 0.05 leave 0.6 seconds for the folding. The layout is refreshed after that,
    // so that the furthest offset read below is taken from the new heights.
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
    group.RefreshLayout(true);
    // The interior comes last on the page: show it.
    auto& list = Part<QWidgetScrollView>(screen, "List");
    list.MoveTo(list.MaxOffset(), true);
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.05);
}

/// A crack that was never opened, whose finishing lacks one hand, in a home of two with room for one more.
Messages::AppearArtifact Sections() {
    // One storage box carries every state set here, so a single page shows all these sections
    // together.
    auto record = Record("gallery-home", StorageBox, "storage_box");
    // A reference into the record, so what is set through it is part of what the function returns.
    auto& state = record.States;
    state.Effector = Messages::Effector{.RemainCount = 4};
    state.Postprocess = Messages::Postprocess{.Helpers = {"gallery-helper"}, .MaxHelperCount = 2};
    state.Home = Messages::Home{.Capacity = 3, .ResidentEntityIds = {"gallery-a", "gallery-b"}};
    state.Crack =
        Messages::Crack{.RequiredInvestment = 12, .PotentialBiocoms = {L10N::T::_("온대림"), L10N::T::_("늪지")}};
    return record;
}

/// A sprinkler, a pen, a catapult and a defence at once, and an accelerator that may be set up again in an hour.
Messages::AppearArtifact Defences() {
    // Built like Sections, with a different group of states on the same kind of box.
    auto record = Record("gallery-tower", StorageBox, "storage_box");
    auto& state = record.States;
    // Most values differ from each other, so a number in the wrong place can be told on the
    // picture: 4 charges of 6, and 2 of fertilizer out of 5.
    state.Sprinkler = Messages::SprinklerState{.ChargeCapacity = 6,
                                               .ChargeCount = 4,
                                               .FertilizerInventory = 5,
                                               .FertilizerCount = 2,
                                               .ChargeDelay = 90,
                                               .SprinkleWaterCount = 3};
    // One place of four remains free.
    state.DomesticCage = Messages::DomesticCage{.Size = 4, .RemainSize = 1};
    state.Catapult = Messages::CatapultState{.RemainedProjectilesSize = 2, .MaxProjectilesSize = 5};
    state.Defensive = Messages::DefensiveState{.Atk = 12, .LoadTime = 2.5f, .AtkRange = 8};
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The 3725 seconds are one hour, two minutes and five seconds, so hours, minutes and seconds
    // are all filled.
    state.Warpaccelerator = Messages::WarpAccelerator{.Status = Shared::Accelerator::AcceleratorStatus::RiftInactivated,
                                                      .StatusUntil = now + 3725};
    return record;
}

/// The end of a page longer than the panel.
void ShowScrolled(Node& screen, const Messages::AppearArtifact& record) {
    // The frames that ShowInfo steps come before the scrolling, as the furthest offset depends on
    // the page being laid out.
    ShowInfo(screen, record);
    auto& list = Part<QWidgetScrollView>(screen, "List");
    list.MoveTo(list.MaxOffset(), true);
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.05);
}

// Lets a change of phase or content play for 0.6 seconds, then refreshes the layout. The samples
// that switch the page after ShowInfo end with it.
void Step(ArtifactInfoGroup& group) {
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
    group.RefreshLayout(false);
}

// All variants share one screen. Most build a record and pass it to ShowInfo; those for other
// pages then go on with the group that it returns.
const bool registered =
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup", [](Node& screen) { ShowInfo(screen, Storage()); }, "storage") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) {
            // The farming state is added to the base record before ShowInfo, which hands the
            // record to the manager.
            auto record = Record("gallery-field", SmallField, "field_small");
            const double now = Connections::Frontend().GetPredictedServerTime();
            record.States.Farming = Messages::Farming{.PlantName = L10N::T::_("옥수수"),
                                                      .GrowsUntil = now + 5400,
                                                      .Water = {1, 2.5f},
                                                      .BiomeFitness = Shared::Etc::Fitness::Good,
                                                      .FertilizedRatio = 0.4f,
                                                      .FertilizerAmount = 2.6f};
            ShowInfo(screen, record);
        },
        "field") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) {
            // A visitor who has taken three of the five items that outsiders may take a day.
            if (GameManager::PlayerId.empty()) GameManager::PlayerId = "gallery-player";
            auto record = Storage();
            // A reference into the record's access state, so the new limits replace those that
            // Storage set.
            auto& limits = *record.States.Access->InventoryAccess;
            limits.Others = 5;
            // The count is kept under the player's id, which is why the id is made sure of at the
            // start and not left to ShowInfo. Three taken of five leaves two.
            limits.TakenCounts = OrderedMap<std::string, int>{{GameManager::PlayerId, 3}};
            limits.TakenCountsValidUntil = Connections::Frontend().GetPredictedServerTime() + 5 * 3600;
            // The other owner is what makes the player a visitor here.
            ShowInfo(screen, record, "gallery-owner");
        },
        "visitor") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) {
            // An estate's marker while the estate is still protected, for two days and a few hours.
            const double now = Connections::Frontend().GetPredictedServerTime();
            // ShowInfo sends an estate without protection, so the protected one has to come after
            // it; sent before, it would be replaced.
            auto& group = ShowInfo(screen, Record("gallery-marker", EstateMarker, "estate_marker"));
            // Two days, three hours and 125 seconds come to 183725 seconds. The extra two minutes
            // and five seconds keep the time left from dropping below the three hours while the
            // frames run.
            OwnEstate(GameManager::PlayerId, now + 2 * 86400 + 3 * 3600 + 125);
            // The page was filled before the protection was known, so it has to read the estate
            // again.
            group.MainWidget().Refresh();
            Step(group);
        },
        "estate_marker") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup", [](Node& screen) { ShowInfo(screen, Sections()); }, "sections") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup", [](Node& screen) { ShowScrolled(screen, Sections()); },
        "sections_end") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup", [](Node& screen) { ShowInfo(screen, Defences()); }, "defences") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup", [](Node& screen) { ShowScrolled(screen, Defences()); },
        "defences_end") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) {
            auto& group = ShowInfo(screen, Storage());
            // The page for managing rights is reached from the information page, so that is shown
            // first and the phase changed on the same group.
            group.SetPhase(ArtifactInfoGroup::Phase::ManageRights, true);
            Step(group);
        },
        "manage") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) {
            auto& group = ShowInfo(screen, Storage());
            // The editor gets its title and its value of 10 before the phase turns to it, so it is
            // filled when it comes into view.
            group.InventoryAccess().Set(L10N::T::_("외부인"), 10, {});
            group.SetPhase(ArtifactInfoGroup::Phase::InventoryAccess, true);
            Step(group);
        },
        "take_limit") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) {
            auto record = Storage();
            // One part of the comfort is positive and the other negative, so the breakdown shows
            // both signs.
            record.States.Stats = Messages::ArtifactStats{.Comfort = {.Factor = 12, .Complexity = -3}};
            auto& group = ShowInfo(screen, record);
            // The two functions pick the factor and the complexity out of the same stats, so the
            // page itself needn't know that it is showing comfort. They have to read the stat that
            // the titles name.
            group.StatsInfo().Set(
                *group.ShownArtifact(), L10N::T::_("안락함"), L10N::T::_("총 안락함"),
                [](const Messages::ArtifactStats& stats) { return stats.Comfort.Factor; },
                [](const Messages::ArtifactStats& stats) { return stats.Comfort.Complexity; });
            group.SetPhase(ArtifactInfoGroup::Phase::StatsInfo, true);
            Step(group);
        },
        "stats") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) { ShowInterior(screen, Interior(20, 20, 10), true, false); }, "interior") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) { ShowInterior(screen, Interior(20, 20, 10), false, true); }, "interior_sets") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) { ShowInterior(screen, Interior(20, 20, 40), true, false); }, "interior_mixed") &&
    AddSample(
        "ui/screens/structures/ArtifactInfoGroup",
        [](Node& screen) { ShowInterior(screen, Interior(2, 3, 10), true, true); }, "interior_unavailable");

// Opens the rights page on a licence made here, at the tab asked for. Outsiders may only enter,
// while best friends may also use facilities, give and take.
void ShowEstateRights(Node& screen, int tab) {
    using Rights = Shared::Estate::AccessRights;
    Messages::EstateLicenses licenses;
    licenses.UrbanEstate =
        Messages::EstateLicense{.EstateId = "gallery-estate",
                                .Type = Shared::Estate::OwnerType::Player,
                                .OwnerId = GameManager::PlayerId,
                                .AccessRights = Messages::AccessRights{
                                    .ForOthers = Rights::Enter,
                                    .ForFriends = OrderedMap<Shared::Player::FriendType, Rights>{
                                        {Shared::Player::FriendType::BestFriend,
                                         Rights::Enter | Rights::UseFacility | Rights::Give | Rights::Take}}}};
    // The licences are passed in directly, so this page needs neither ShowInfo nor a structure in
    // the manager.
    screen.Get<AccessRightsManageGroup>()->OpenOn(licenses, Shared::Estate::OwnerType::Player, {}, {}, tab);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

// The index passed to ShowEstateRights picks the tab: 0 for best friends and 1 for friends. This
// chain stands apart from the one above, so neither depends on the other's result.
const bool estateRights =
    AddEntrySample(
        "ui/screens/structures/AccessRightsManageGroup", [](Node& screen) { ShowEstateRights(screen, 0); },
        "best_friends") &&
    AddEntrySample(
        "ui/screens/structures/AccessRightsManageGroup", [](Node& screen) { ShowEstateRights(screen, 1); }, "friends");

} // namespace

} // namespace Tarvish::Gallery
