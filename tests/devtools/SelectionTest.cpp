/*
 * Checks what the character selection shows: how many slots are empty or locked, how long a
 * deletion has to run, what the answer to a deletion says, and how island names are displayed. The
 * functions are called directly with accounts, times and response bodies made up here. Much of the
 * input is out of the ordinary, such as negative counts or names with markup, and must still give
 * a usable result.
 */
#include "logic/characters/PlayerSelectionSystem.h"
#include "ui/screens/selection/PlayerPreviewPage.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// The characters are default ones, since just their number matters. It must not be negative:
// resize would take it as a huge size.
Logic::Clusters::Account AccountOf(int characters, int open, int most) {
    Logic::Clusters::Account account;
    account.Players.resize(characters);
    account.PlayerSlotCount = open;
    account.MaxPlayerSlotCount = most;
    return account;
}

TEST(Selection, SlotsAreCountedFromTheAccount) {
    using Counts = PlayerSelectionSystem::SlotCounts;
    // Empty is open less characters, 3 - 2 = 1, and locked is most less open, 5 - 3 = 2.
    const Counts some = Counts::Of(AccountOf(2, 3, 5));
    EXPECT_EQ(some.EmptySlotCount, 1);
    EXPECT_EQ(some.LockedSlotCount, 2);
    EXPECT_FALSE(some.PlayerSlotExceeded);
    // Four characters on three open slots leave no empty one, not -1. The extra character takes up
    // a locked slot, so 5 - 4 = 1 is left.
    const Counts over = Counts::Of(AccountOf(4, 3, 5));
    EXPECT_EQ(over.EmptySlotCount, 0);
    EXPECT_EQ(over.LockedSlotCount, 1);
    EXPECT_TRUE(over.PlayerSlotExceeded);

    // However many slots an account claims, a few pages of them are listed; its characters all the same.
    const struct {
        // Characters, empty and locked slots add up to at most 24 unless the characters alone are
        // more: 2 + 1 + 21 and 1 + 23 + 0. The second row shows that open slots count even when
        // the stated maximum is lower.
        int Characters, Open, Most, Empty, Locked;
    } absurd[] = {{2, 3, 2'000'000'000, 1, 21}, {1, 2'000'000'000, 0, 23, 0}, {30, 40, 50, 0, 0}, {1, -5, -5, 0, 0}};
    for (const auto& c : absurd) {
        const Counts counts = Counts::Of(AccountOf(c.Characters, c.Open, c.Most));
        EXPECT_EQ(counts.EmptySlotCount, c.Empty) << c.Characters << " " << c.Open << " " << c.Most;
        EXPECT_EQ(counts.LockedSlotCount, c.Locked) << c.Characters << " " << c.Open << " " << c.Most;
    }
}

TEST(Selection, TheCountdownIsEmptyOnceTheDeletionIsDue) {
    // The time of deletion comes first and the present second, both in seconds. No time at all
    // gives the same empty text as one that has passed.
    EXPECT_EQ(PlayerPreviewPage::DeletionCountdown(100, 200), "");
    EXPECT_EQ(PlayerPreviewPage::DeletionCountdown(std::nullopt, 0), "");
    EXPECT_NE(PlayerPreviewPage::DeletionCountdown(200 + 3 * 3600, 200), "");
}

// A deletion's answer is read, or not: a time that is no number, or no document, is the gateway's fault.
TEST(Selection, ADeletionsAnswerGivesItsTimeOrCannotBeRead) {
    using Answer = std::optional<std::optional<double>>;
    // The outer optional is empty when the answer cannot be read, the inner one when it is read
    // but holds no time. The inner one is spelled out as a type because a plain std::nullopt here
    // would mean the outer.
    const std::pair<const char*, Answer> answers[] = {
        {R"({"deletes_at": 4102444800})", 4102444800.0},
        {R"({"deletes_at": 12.5, "other": 1})", 12.5},
        {"{}", std::optional<double>()},
        {R"({"deletes_at": null})", std::optional<double>()},
        {R"({"deletes_at": "tomorrow"})", std::nullopt},
        {R"({"deletes_at": [1]})", std::nullopt},
        {"[1, 2]", std::nullopt},
        {"<html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, expected] : answers)
        EXPECT_EQ(PlayerSelectionSystem::ReadDeletionAnswer(body), expected) << body;
}

TEST(Selection, IslandsAreNamedAsTheirOwnersTypedThem) {
    const std::string text = PlayerPreviewPage::IslandsText("[b]Reef[/b]", "<em>Home[ff0000]");
    for (const char* tag : {"[b]", "[/b]", "<em>Home", "[ff0000]"})
        EXPECT_EQ(text.find(tag), std::string::npos) << text;
    // Without this an empty text would pass: the tags have to go, but the name between them has to
    // stay.
    EXPECT_NE(text.find("Reef"), std::string::npos);
}

} // namespace
} // namespace Tarvish::Testing
