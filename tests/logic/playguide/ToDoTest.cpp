/*
 * Checks to-do items, the cards that group them and the list that shows the cards. Progress
 * reported to an item is capped at its target and raises Completed once. The list holds cards by
 * key and announces arrivals and departures through Added and Removed. The remaining tests cover
 * which speaker and which icon stand for a faction or a card.
 */
#include "logic/playguide/ToDoListSystem.h"
#include "logic/playguide/Util.h"
#include "logic/season/SeasonSystem.h"

#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using Testing::GameSession;

TEST(ToDoBase, CountsUpToItsTargetAndCompletesOnce) {
    const struct {
        int Target;
        int Current;
        int Reported;
        int Stored;
        bool Completes;
    } cases[] = {
        {0, 0, 0, 0, false}, {0, 0, 1, 0, true}, {5, 2, 7, 5, true}, {5, 2, 2, 2, false}, {5, 2, 4, 4, false},
    };
    for (const auto& test : cases) {
        ManualToDo item;
        item.TargetProgress = test.Target;
        item.CurrentProgress = test.Current;
        int completed = 0;
        item.Completed.Add(&item, [&] { ++completed; });
        item.CallProgressChange(test.Reported);
        // The same report is made twice so that a second completion would be counted.
        item.CallProgressChange(test.Reported);
        EXPECT_EQ(item.CurrentProgress, test.Stored) << test.Target << " " << test.Reported;
        EXPECT_EQ(completed, test.Completes ? 1 : 0) << test.Target << " " << test.Reported;
    }
}

TEST(ToDoBase, ACompletionWrittenDirectlyRaisesNothingAndHoldsOffLaterOnes) {
    ManualToDo item;
    int completed = 0;
    item.Completed.Add(&item, [&] { ++completed; });
    // Setting the field skips the event, and CallComplete then finds the item already done and
    // stays silent.
    item.IsCompleted = true;
    item.CallComplete();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(item.IsVisibleProgress());
}

// Items are keyed by card and position, as in "walk.0" and "walk.1". With no items the card is a
// plain message, which the list removes differently.
std::shared_ptr<ToDoCollection> Card(std::string key, int items) {
    auto card = std::make_shared<ToDoCollection>();
    card->SetKey(std::move(key));
    for (int index = 0; index < items; ++index) {
        auto item = std::make_shared<ManualToDo>();
        item->Key = card->Key() + "." + std::to_string(index);
        card->ToDoList.push_back(std::move(item));
    }
    return card;
}

TEST_F(GameSession, TheToDoListKeepsOneCardAKeyAndTakesOutMessagesAtOnce) {
    ToDoListSystem& list = *ToDoListSystem::Instance();
    std::vector<std::string> heard;
    list.Added.Add(this, [&](const auto& card, bool now) { heard.push_back("+" + card->Key() + (now ? "!" : "")); });
    list.Removed.Add(this, [&](const auto& card, bool now) { heard.push_back("-" + card->Key() + (now ? "!" : "")); });

    const auto walk = Card("walk", 2);
    list.Add(walk, true);
    // The second "walk" is turned away and the first stays: "walk.1" can only come from the
    // two-item card.
    list.Add(Card("walk", 1), true);
    const auto note = Card("note", 0);
    list.Add(note, true);
    EXPECT_EQ(list.CollectionCount(), 2);
    EXPECT_EQ(list.FindToDo("walk.1"), walk->ToDoList[1].get());

    // The note has no to-dos and leaves at once even though now is false. The walk card stays
    // listed, and asking twice raises no Removed.
    list.Remove(note, false);
    list.Remove(walk, false);
    list.Remove(walk, false);
    EXPECT_EQ(list.CollectionCount(), 1) << "a card with to-dos waits for its turn to leave";
    EXPECT_THAT(heard, testing::ElementsAre("+walk!", "+note!", "-note"));

    const auto waiting = Card("later", 1);
    list.Add(waiting, false);
    list.Remove(waiting, false);
    EXPECT_EQ(list.FindCollection("later"), nullptr) << "a card that had not come yet goes without a word";
}

TEST(NPCType, AFactionSpeaksThroughItsNamesakeAndAnyOtherThroughTheFirm) {
    using Shared::Faction::FactionType;
    EXPECT_EQ(Util::FactionTypeToNPCType(FactionType::Lama), NPCType::Lama);
    EXPECT_EQ(Util::FactionTypeToNPCType(FactionType::SubStory), NPCType::SubStory);
    // Factions without a speaker of their own, Invalid among them, fall back to TheFirm.
    EXPECT_EQ(Util::FactionTypeToNPCType(FactionType::Invalid), NPCType::TheFirm);
    EXPECT_EQ(Util::FactionTypeToNPCType(FactionType::EventHalloween), NPCType::TheFirm);
    EXPECT_EQ(NPCTypeExtensions::ToDoIcon(NPCType::Unknown), "todo_icon_npc_Unknown");
}

TEST_F(GameSession, ACardsSubIconIsItsOwnOrElseItsSeasonsSmallIcon) {
    // The icon is looked up in order: the card's own SubIcon, then the small icon of its season,
    // then an empty string. The season must be known to SeasonSystem, so "winter" gives nothing
    // while "autumn" does.
    SeasonSystem::Instance()->OnSeasons({{.Id = "autumn", .IconSmall = "season_autumn_small"}});
    ToDoCollection card;
    EXPECT_EQ(card.GetSubIcon(), "");
    card.Season = "winter";
    EXPECT_EQ(card.GetSubIcon(), "") << "a season nobody knows gives no icon";
    card.Season = "autumn";
    EXPECT_EQ(card.GetSubIcon(), "season_autumn_small");
    card.SubIcon = "emblem_story_small";
    EXPECT_EQ(card.GetSubIcon(), "emblem_story_small");
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
