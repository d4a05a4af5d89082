/*
 * Feeds licences and grid records to EstateSystem and checks what it then answers for a tile, an
 * estate or the player. ReceiveEstateGrids joins cells with licences by estate id, and the tile
 * lookups and the current estate build on the result. A cell is 4 x 4 tiles and a chunk 4 x 4
 * cells, which the tile numbers in the tests rely on. The system and GameManager are shared state,
 * so a test sets the player id or region it depends on before asking.
 */
#include "logic/estates/EstateSystem.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using OwnerType = Shared::Estate::OwnerType;

// Times are left unset, which means active at once and without expiry.
Messages::EstateLicense License(std::string id, OwnerType type, std::string owner) {
    return {.EstateId = std::move(id), .Type = type, .OwnerId = std::move(owner), .Size = 1};
}

// Licence times are set as offsets from the predicted server time, not from the local clock.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// The ids of the estates of those tiles, "-" for a free one.
std::vector<std::string> IdsAt(std::initializer_list<Point2> tiles) {
    std::vector<std::string> ids;
    for (const Point2 tile : tiles) {
        const auto estate = EstateSystem::GetEstateInfo(tile);
        ids.push_back(estate ? estate->Id : "-");
    }
    return ids;
}

} // namespace

TEST(EstateSystem, MapsEachCellOfTheWindowToItsEstate) {
    EstateSystem& estates = *EstateSystem::Instance();
    Messages::EstateGrids grids;
    grids.Cells[Point2(1, 1)] = "mine";
    grids.Cells[Point2(2, 1)] = "theirs";
    grids.Cells[Point2(5, 5)] = "unlicensed";
    grids.EstateLicenses = {License("mine", OwnerType::Player, "me"), License("theirs", OwnerType::Player, "you"),
                            License("nobody named it", OwnerType::Player, "you")};
    estates.ReceiveEstateGrids(grids);

    // Dividing by 4 gives the cell: tile (5, 6) is in cell (1, 1), (8, 7) in cell (2, 1), and (21,
    // 21) in cell (5, 5), the one without a licence.
    EXPECT_THAT(IdsAt({{5, 6}, {8, 7}, {21, 21}}), testing::ElementsAre("mine", "theirs", "-"));
    // An estate whose licence never came is dropped with its cells, and a licence of no known estate is ignored.
    EXPECT_FALSE(estates.GetEstateInfo(std::string("unlicensed")));
    EXPECT_FALSE(estates.GetEstateInfo(std::string("nobody named it")));
    // Outside the 48 x 48 tiles of the window there is no answer at all; tile 47 is the last inside.
    std::shared_ptr<EstateSystem::EstateInfo> info;
    EXPECT_FALSE(EstateSystem::TryGetEstateInfo(Point2(48, 0), info));
    EXPECT_FALSE(EstateSystem::TryGetEstateInfo(Point2(-1, 3), info));
    // The return value tells whether the tile is in the window, and info whether it has an estate:
    // here true, with a null info.
    EXPECT_TRUE(EstateSystem::TryGetEstateInfo(Point2(47, 47), info));
    EXPECT_FALSE(info);
}

TEST(EstateSystem, AGridRecordReplacesTheCellsOfTheChunksItListsOnly) {
    EstateSystem& estates = *EstateSystem::Instance();
    Messages::EstateGrids first;
    first.Cells[Point2(1, 1)] = "a";
    // Cell 5 lies in the next chunk, so this one outlasts the clearing of chunk (0, 0) below.
    first.Cells[Point2(5, 1)] = "a";
    first.EstateLicenses = {License("a", OwnerType::Player, "me")};
    estates.ReceiveEstateGrids(first);

    // With no chunks listed nothing is cleared, so the new cell joins the two before it. The
    // licence is not sent again either; the one already known still serves.
    Messages::EstateGrids unlisted;
    unlisted.Cells[Point2(2, 1)] = "a";
    estates.ReceiveEstateGrids(unlisted);
    EXPECT_THAT(IdsAt({{4, 4}, {8, 4}, {20, 4}}), testing::ElementsAre("a", "a", "a"));

    // Chunk (0, 0) holds cells 0 to 3: its old cells go before the record's own come back.
    Messages::EstateGrids listed;
    listed.Chunks = {Messages::BytePoint2(0, 0)};
    listed.Cells[Point2(3, 3)] = "a";
    estates.ReceiveEstateGrids(listed);
    // Cells (1, 1) and (2, 1) went with their chunk, (3, 3) came with the record, and (5, 1) was
    // not touched.
    EXPECT_THAT(IdsAt({{4, 4}, {8, 4}, {12, 12}, {20, 4}}), testing::ElementsAre("-", "-", "a", "a"));
}

TEST(EstateSystem, DropsEstatesThatAreNotYetActiveOrHaveExpired) {
    EstateSystem& estates = *EstateSystem::Instance();
    Messages::EstateGrids grids;
    grids.Cells[Point2(0, 0)] = "later";
    grids.Cells[Point2(1, 0)] = "gone";
    grids.Cells[Point2(2, 0)] = "kept";
    // The licences differ in their times alone: later starts 100 s from now, gone ended 1 s ago,
    // and kept spans the present.
    auto later = License("later", OwnerType::Player, "me");
    later.ActivatedAt = Now() + 100;
    auto gone = License("gone", OwnerType::Player, "me");
    gone.ExpiresAt = Now() - 1;
    auto kept = License("kept", OwnerType::Player, "me");
    kept.ActivatedAt = Now() - 100;
    kept.ExpiresAt = Now() + 100;
    grids.EstateLicenses = {later, gone, kept};
    estates.ReceiveEstateGrids(grids);
    EXPECT_THAT(IdsAt({{0, 0}, {4, 0}, {8, 0}}), testing::ElementsAre("-", "-", "kept"));
    EXPECT_EQ(estates.GetEstates().size(), 1u);
}

TEST(EstateSystem, RaisesTheCurrentEstateOnlyWhenThePlayerCrossesIntoAnotherOne) {
    EstateSystem& estates = *EstateSystem::Instance();
    Messages::EstateGrids grids;
    grids.Cells[Point2(0, 0)] = "a";
    grids.Cells[Point2(1, 0)] = "a";
    grids.Cells[Point2(2, 0)] = "b";
    grids.Cells[Point2(3, 0)] = "land";
    grids.EstateLicenses = {License("a", OwnerType::Player, "me"), License("b", OwnerType::Player, "you"),
                            License("land", OwnerType::System, "")};
    estates.ReceiveEstateGrids(grids);

    std::vector<std::string> told;
    estates.CurrentEstateChanged.Add(
        &estates, [&](const EstateSystem::EstatePtr& estate) { told.push_back(estate ? estate->Id : "-"); });
    // Tiles (1, 1) and (5, 1) are in cells (0, 0) and (1, 0), both of estate a, so five steps
    // raise four events. The last tile is in cell (7, 7), which is free, and leaving for free land
    // is told with null.
    for (const Point2 tile : {Point2(1, 1), Point2(5, 1), Point2(9, 1), Point2(13, 1), Point2(30, 30)})
        estates.RefreshCurrentEstate(tile);
    EXPECT_THAT(told, testing::ElementsAre("a", "b", "land", "-"));
    // Only the player's own land draws its lines while they stand in it, and the system's none at all.
    estates.RefreshCurrentEstate(Point2(1, 1));
    EXPECT_TRUE(estates.GetEstateInfo(std::string("a"))->IsShowEstateLines());
    estates.RefreshCurrentEstate(Point2(13, 1));
    EXPECT_FALSE(estates.GetEstateInfo(std::string("a"))->IsShowEstateLines());
    EXPECT_FALSE(estates.GetEstateInfo(std::string("land"))->IsShowEstateLines());
}

TEST(EstateSystem, AnnouncesPioneerGradesAndTheirChanges) {
    EstateSystem& estates = *EstateSystem::Instance();
    std::vector<int> updates;
    std::vector<std::pair<int, int>> changes;
    estates.PioneerGradeInfoUpdated.Add(&estates,
                                        [&](const Messages::PioneerGradeInfo& info) { updates.push_back(info.Grade); });
    estates.PioneerGradeLevelChanged.Add(&estates, [&](int from, int to) { changes.emplace_back(from, to); });
    EXPECT_EQ(estates.PioneerGradeInfo().Grade, 0);
    // The first info raises an update but no level change, or (0, 2) would be in the list. The
    // second changes just the points, which leaves 2 to 3 as the one change.
    estates.OnPioneerGradeInfo({.Grade = 2});
    estates.OnPioneerGradeInfo({.Grade = 2, .Point = 10});
    estates.OnPioneerGradeInfo({.Grade = 3});
    EXPECT_THAT(updates, testing::ElementsAre(2, 2, 3));
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(2, 3)));
}

TEST(EstateSystem, TimesCountFromTheirVeryInstant) {
    const double now = Now();
    Messages::EstateLicense license;
    // An unset time means no protection, not protection without end.
    EXPECT_FALSE(EstateLicenseExtension::IsProtected(license));
    license.ProtectedUntil = now + 0.5;
    EXPECT_TRUE(EstateLicenseExtension::IsProtected(license));
    license.ProtectedUntil = now - 1;
    EXPECT_FALSE(EstateLicenseExtension::IsProtected(license));

    // The result is the earliest time later than the first argument: 10 itself does not count,
    // which leaves 30 and 20. Unset times are skipped, and if nothing lies ahead the answer is
    // unset too.
    EXPECT_EQ(EstateSystem::GetEarlyTime(10, {std::nullopt, 10.0, 30.0, 20.0}), 20.0);
    EXPECT_EQ(EstateSystem::GetEarlyTime(10, {5.0, std::nullopt}), std::nullopt);

    Messages::PioneerGradeInfo grade;
    // Payment is read like protection: an end that is unset or past means unpaid.
    EXPECT_FALSE(PioneerGradeInfoExtension::IsPaid(grade));
    grade.PaymentEndsAt = now - 1;
    EXPECT_FALSE(PioneerGradeInfoExtension::IsPaid(grade));
    grade.PaymentEndsAt = now + 100;
    EXPECT_TRUE(PioneerGradeInfoExtension::IsPaid(grade));
}

TEST(EstateSystem, OnlyTheOwnerOfAPlayersEstateAdministersIt) {
    GameManager::PlayerId = "me";
    EstateSystem::EstateInfo mine("a"), theirs("b"), system("c");
    mine.Set(License("a", OwnerType::Player, "me"));
    theirs.Set(License("b", OwnerType::PersonalPlayer, "you"));
    // The owner id matches the player, so the refusal must come from the type.
    system.Set(License("c", OwnerType::System, "me"));
    EXPECT_TRUE(EstateSystem::IsAdmin(&mine));
    EXPECT_FALSE(EstateSystem::IsAdmin(&theirs));
    EXPECT_FALSE(EstateSystem::IsAdmin(&system));
    EXPECT_FALSE(EstateSystem::IsAdmin(nullptr));
}

TEST(EstateSystem, WarpsToTheDestinationOfEachOwnerKind) {
    using enum MapSystem::WarpTo;
    // System and Invalid share the plain Warp; the other kinds have a destination each.
    const std::vector<std::pair<OwnerType, MapSystem::WarpTo>> cases{{OwnerType::Player, UrbanEstate},
                                                                     {OwnerType::System, Warp},
                                                                     {OwnerType::ClanEstate, ClanEstate},
                                                                     {OwnerType::ClanWarphole, ClanWarphole},
                                                                     {OwnerType::PersonalPlayer, PersonalEstate},
                                                                     {OwnerType::Invalid, Warp}};
    for (const auto& [owner, to] : cases) EXPECT_EQ(EstateSystem::OwnerTypeToWarpTo(owner), to);
}

// Estates are visited from the player's own island on: before it, in the tutorial or the safe house, the visit is
// turned down with a word and no warp is asked for.
TEST_F(GameSession, EstatesAreVisitedOnlyPastTheSafeHouse) {
    using Role = Shared::Region::Role;
    LogIn();
    StartScreens({"messagebox/"});
    // Invalid counts as past the safe house, so a region without a known role does not bar the
    // visit.
    for (const auto [role, may] : {std::pair{Role::Tutorial, false}, std::pair{Role::Safehouse, false},
                                   std::pair{Role::Personal, true}, std::pair{Role::Invalid, true}}) {
        GameManager::Region = std::make_shared<Region>(role);
        EXPECT_EQ(EstateSystem::CanVisitEstate(), may) << static_cast<int>(role);
    }

    GameManager::Region = std::make_shared<Region>(Role::Safehouse);
    EstateSystem::VisitEstate(OwnerType::PersonalPlayer, "you", std::nullopt);
    RunFor(0.3);
    MessageBox& box = *UIManager::GetMessageBox();
    ASSERT_TRUE(box.IsShow());
    // The text of all labels is joined, so it does not matter which one carries the message.
    std::string shown;
    for (const UILabel* label : box.GetNode()->GetAllInChildren<UILabel>()) shown += label->GetText() + "\n";
    EXPECT_THAT(shown, testing::HasSubstr(L10N::T::_("개인섬부터 이용할 수 있습니다.")));
    box.Hide();
}

TEST(EstateInfo, PutsOneBorderPieceOnEveryOuterEdge) {
    EstateSystem::EstateInfo estate("a");
    estate.AddUnit({3, 5});
    std::vector<std::string> keys;
    for (const auto& piece : estate.BorderPieces()) keys.push_back(piece.Key);
    EXPECT_THAT(keys, testing::ElementsAre("3_5:0", "3_5:1", "3_5:2", "3_5:3"));
    // Each runs from the corner before its edge: edge 0 from the bottom-right corner, turned by -90 a step.
    const auto pieces = estate.BorderPieces();
    // Edges 0 and 2 start at opposite corners, so their distance in x is the width of a unit, 800.
    EXPECT_FLOAT_EQ(pieces[0].Position.x - pieces[2].Position.x, 800);
    EXPECT_FLOAT_EQ(pieces[1].Yaw, -90);

    estate.AddUnit({4, 5});
    // The repeated unit adds nothing. Two neighbours have 8 edges, and the side they share takes
    // one from each, which leaves 6.
    estate.AddUnit({4, 5});
    EXPECT_EQ(estate.BorderPieces().size(), 6u);
    EXPECT_EQ(estate.Units.size(), 2u);
}

TEST(EstateInfo, ColoursItsLinesByWhoseLandItIs) {
    GameManager::PlayerId = "me";
    struct Case {
        OwnerType Type;
        std::string Owner;
        std::optional<double> ProtectedUntil;
        Color Expected;
    };
    const Color mine = Color::FromRgb(0x008bc4), others = Color::FromRgb(0xff8300), war = Color::FromRgb(0xff0000);
    // A ClanWarphole of another tribe goes by its time of protection: unset is white, past is the
    // war colour, and still running is the colour of others.
    const std::vector<Case> cases{
        {OwnerType::Player, "me", {}, mine},
        {OwnerType::PersonalPlayer, "you", {}, others},
        {OwnerType::ClanEstate, "another tribe", {}, others},
        {OwnerType::ClanWarphole, "another tribe", {}, Colors::White},
        {OwnerType::ClanWarphole, "another tribe", Now() - 100, war},
        {OwnerType::ClanWarphole, "another tribe", Now() + 100, others},
        {OwnerType::System, "", {}, Colors::White},
    };
    for (const Case& test : cases) {
        EstateSystem::EstateInfo estate("a");
        auto license = License("a", test.Type, test.Owner);
        license.ProtectedUntil = test.ProtectedUntil;
        estate.Set(license);
        estate.ShowEstateLines();
        const Color color = estate.GetEstateLineColor();
        // Red and green are enough to tell the four colours apart: mine has no red, and among the
        // rest green is 0x83, 0 or full.
        EXPECT_NEAR(color.r, test.Expected.r, 0.01f) << static_cast<int>(test.Type) << " " << test.Owner;
        EXPECT_NEAR(color.g, test.Expected.g, 0.01f) << static_cast<int>(test.Type) << " " << test.Owner;
    }
}

} // namespace Tarvish::Testing
