#include "logic/estates/EstateSystem.h"
#include "app/GameManager.h"
#include "net/messages/estates/Estate.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using OwnerType = Shared::Estate::OwnerType;

Messages::EstateLicense License(std::string id, OwnerType type, std::string owner) {
    return {.EstateId = std::move(id), .Type = type, .OwnerId = std::move(owner), .Size = 1};
}

} // namespace

TEST(EstateSystem, MapsEachCellOfTheWindowToItsEstate) {
    EstateSystem& estates = *EstateSystem::Instance();
    Messages::EstateGrids grids;
    grids.Cells[Point2(1, 1)] = "mine";
    grids.Cells[Point2(2, 1)] = "theirs";
    grids.Cells[Point2(5, 5)] = "unlicensed";
    grids.EstateLicenses = {License("mine", OwnerType::Player, "me"), License("theirs", OwnerType::Player, "you")};
    estates.ReceiveEstateGrids(grids);

    ASSERT_TRUE(EstateSystem::GetEstateInfo(Point2(5, 6)));
    EXPECT_EQ(EstateSystem::GetEstateInfo(Point2(5, 6))->Id, "mine");
    EXPECT_EQ(EstateSystem::GetEstateInfo(Point2(8, 7))->Id, "theirs");
    // An estate whose licence never came is dropped with its cells.
    EXPECT_FALSE(EstateSystem::GetEstateInfo(Point2(21, 21)));
    EXPECT_FALSE(estates.GetEstateInfo(std::string("unlicensed")));
    // Outside the 48 x 48 tiles of the window there is no answer at all.
    std::shared_ptr<EstateSystem::EstateInfo> info;
    EXPECT_FALSE(EstateSystem::TryGetEstateInfo(Point2(48, 0), info));
    EXPECT_TRUE(EstateSystem::TryGetEstateInfo(Point2(47, 47), info));
    EXPECT_FALSE(info);
}

TEST(EstateSystem, OnlyTheOwnerOfAPlayersEstateAdministersIt) {
    GameManager::PlayerId = "me";
    const EstateSystem::EstateInfo mine = [] {
        EstateSystem::EstateInfo estate("a");
        estate.Set(License("a", OwnerType::Player, "me"));
        return estate;
    }();
    EstateSystem::EstateInfo theirs("b"), system("c");
    theirs.Set(License("b", OwnerType::PersonalPlayer, "you"));
    system.Set(License("c", OwnerType::System, "me"));
    EXPECT_TRUE(EstateSystem::IsAdmin(&mine));
    EXPECT_FALSE(EstateSystem::IsAdmin(&theirs));
    EXPECT_FALSE(EstateSystem::IsAdmin(&system));
    EXPECT_FALSE(EstateSystem::IsAdmin(nullptr));
}

} // namespace Tarvish::Testing
