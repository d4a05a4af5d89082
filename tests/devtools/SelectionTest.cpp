#include "logic/characters/PlayerSelectionSystem.h"
#include "ui/screens/selection/PlayerPreviewPage.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

Logic::Clusters::Account AccountOf(int characters, int open, int most) {
    Logic::Clusters::Account account;
    account.Players.resize(characters);
    account.PlayerSlotCount = open;
    account.MaxPlayerSlotCount = most;
    return account;
}

TEST(Selection, SlotsAreCountedFromTheAccount) {
    using Counts = PlayerSelectionSystem::SlotCounts;
    const Counts some = Counts::Of(AccountOf(2, 3, 5));
    EXPECT_EQ(some.EmptySlotCount, 1);
    EXPECT_EQ(some.LockedSlotCount, 2);
    EXPECT_FALSE(some.PlayerSlotExceeded);
    const Counts over = Counts::Of(AccountOf(4, 3, 5));
    EXPECT_EQ(over.EmptySlotCount, 0);
    EXPECT_EQ(over.LockedSlotCount, 1);
    EXPECT_TRUE(over.PlayerSlotExceeded);
}

TEST(Selection, TheCountdownIsEmptyOnceTheDeletionIsDue) {
    EXPECT_EQ(PlayerPreviewPage::DeletionCountdown(100, 200), "");
    EXPECT_EQ(PlayerPreviewPage::DeletionCountdown(std::nullopt, 0), "");
    EXPECT_NE(PlayerPreviewPage::DeletionCountdown(200 + 3 * 3600, 200), "");
}

} // namespace
} // namespace Tarvish::Testing
