/*
 * Plays the server's part towards a logged-in client and checks what the quest logic makes of each
 * message. The fixture loads the tables, logs in and pushes two categories, daily and the epic
 * sunset. A category's list is then filled through its own request and a reply, and later pushes
 * for progress, rewards and new quests change that list, the badge and the quest shown as the
 * to-do card. QuestSystem, the to-do list and the menus are reached as single shared instances, so
 * the order of messages within a test matters. Two plain tests need no session.
 */
#include "logic/progression/quests/QuestSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/files/AppData.h"
#include "core/json/JsonValue.h"
#include "data/progress/Story.h"
#include "data/util/Loader.h"
#include "data/util/TableRegistry.h"
#include "engine/scene/Frame.h"
#include "logic/menu/MenuSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/playguide/todos/QuestToDos.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/progression/quests/Category.h"
#include "logic/progression/quests/QuestUtil.h"
#include "net/Connection.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::QuestSystem;
using Messages::QuestToDo;

// Each test begins with daily known but its list not yet loaded, so a test that reads the list has
// to load it first.
class Quests : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // The tables are in place before any message arrives, because the order of quests and the
        // chapters of the story come from them.
        Yaml::Util::Loader::Load();
        LogIn();
        // The unreceived count of 2 is what daily's badge goes by until its list is loaded. The
        // epic category travels in a field of its own, apart from the others.
        Server->Push(Messages::QuestCategories{.Categories = {{.Category = "daily", .UnreceivedCount = 2}},
                                               .Epic = Messages::QuestCategory{.Category = "sunset"}});
    }

    QuestSystem& System() { return *QuestSystem::Instance(); }
    // Looks the category up anew on each call, so it gives what the system holds after a later
    // push of categories. The key must be known, as the result is dereferenced unchecked.
    Logic::Quest::Category& Daily() { return *System().GetCategory("daily"); }

    /// Loads a category's list through its one request.
    void Load(const std::string& key, std::vector<QuestToDo> quests) {
        // Asking for the list is what sends the request, so the callback can be empty. The
        // category must not be loaded yet: a loaded list answers at once and would leave Expect
        // without a request to take.
        System().GetCategory(key)->GetQuestList([](const auto&) {});
        const auto request = Server->Expect<Messages::GetQuests>();
        Server->Reply(request, Messages::Quests{.Category = key, .Todos = std::move(quests)});
    }

    // Keeps the order of the list, which is what the sorting tests compare.
    std::vector<std::string> Ids(const std::vector<QuestToDo>& list) {
        std::vector<std::string> ids;
        for (const auto& quest : list) ids.push_back(quest.Id);
        return ids;
    }
};

// Takes one category from unloaded through loading to loaded, and back to unloaded when the
// categories are pushed again.
TEST_F(Quests, CategoriesLoadOnceForAllWhoAskAndFollowTheirBadges) {
    EXPECT_TRUE(Daily().HasNotification()) << "before loading, the unreceived count tells";
    int answered = 0;
    Daily().GetQuestList([&](const auto&) { ++answered; });
    // This second call comes while the first request is still unanswered. It joins that request,
    // and the single reply runs both callbacks, taking the count from 0 to 2.
    Daily().GetQuestList([&](const auto&) { ++answered; });
    const auto request = Server->Expect<Messages::GetQuests>();
    EXPECT_EQ(request.Category, "daily");
    Server->Reply(request, Messages::Quests{.Category = "daily",
                                            .Todos = {{.Id = "daily_fishing", .Progress = 1, .GoalCount = 3}}});
    // Expect has already taken the first request, so a second one would be left over and counted
    // here.
    EXPECT_EQ(std::ranges::count(Server->Unexpected(), "GetQuests"), 0) << "one request for two callers";
    EXPECT_EQ(answered, 2);
    // The loaded quest stands at 1 of 3, so no reward is waiting, and the earlier count of 2 no
    // longer matters.
    EXPECT_FALSE(Daily().HasNotification()) << "once loaded, only the quests and score rewards tell";
    Daily().GetQuestList([&](const auto&) { ++answered; });
    EXPECT_EQ(answered, 3) << "a loaded list answers at once";

    // A new push replaces what the first one set rather than adding to it: without an Epic field
    // the story goes, and daily returns without a count and without its list.
    Server->Push(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    EXPECT_FALSE(System().EpicCategory) << "no epic entry, no story";
    const auto* chapters = Yaml::StoryYaml::Get("sunset");
    ASSERT_TRUE(chapters);
    // The chapters come from the table, so one can still be asked about when there is no epic
    // category. Its progress is then zero.
    EXPECT_EQ(System().GetChapterProgress(chapters->ChapterList.front()), 0.f);
    EXPECT_FALSE(Daily().IsLoaded()) << "a category applied again must load again";
}

TEST_F(Quests, ListsWaitingRewardsFirstThenTheTableOrderAndFinishedOnesLast) {
    // Although daily_cooking is full at 1 of 1, it is marked finished, so it goes last instead of
    // counting as a waiting reward. The table's order outranks progress: daily_gathering at 2 of
    // 10 comes before daily_fishing at 1 of 3.
    Load("daily", {{.Id = "daily_cooking", .Progress = 1, .GoalCount = 1, .Finished = true},
                   {.Id = "unknown_quest", .Progress = 0, .GoalCount = 4},
                   {.Id = "daily_fishing", .Progress = 1, .GoalCount = 3},
                   {.Id = "daily_gathering", .Progress = 2, .GoalCount = 10}});
    EXPECT_THAT(Ids(Daily().GetQuestList()),
                testing::ElementsAre("daily_gathering", "daily_fishing", "unknown_quest", "daily_cooking"));

    // A quest at 3 of 3 that is not marked finished has a reward waiting. That lifts daily_fishing
    // from second place to first.
    Server->Push(Messages::NotifyQuestProceed{.QuestId = "daily_fishing", .Progress = 3, .GoalCount = 3});
    EXPECT_THAT(Ids(Daily().GetQuestList()),
                testing::ElementsAre("daily_fishing", "daily_gathering", "unknown_quest", "daily_cooking"));
    EXPECT_TRUE(Daily().HasReward());

    // Claiming the reward marks the quest finished but keeps it in the list. It drops to index 2
    // of 4, just before daily_cooking, and no reward is left waiting.
    Server->Push(Messages::QuestRewardResults{.Category = "daily", .QuestId = "daily_fishing"});
    EXPECT_EQ(Daily().GetQuestList().back().Id, "daily_cooking");
    EXPECT_TRUE(Daily().GetQuestList()[Daily().GetQuestList().size() - 2].Finished);
    EXPECT_FALSE(Daily().HasReward());
}

TEST_F(Quests, TheToDoCardFollowsTheMostAdvancedUnfinishedQuestOfItsCategory) {
    auto& todo = *Logic::PlayGuide::ToDoListSystem::Instance();
    // The choice goes by the share done: 6 of 10 beats 3 of 10.
    Server->Push(Messages::QuestStarted{.Category = "sunset",
                                        .Quests = {{.Id = "gather_branches", .Progress = 3, .GoalCount = 10},
                                                   {.Id = "light_fire", .Progress = 6, .GoalCount = 10}}});
    EXPECT_EQ(System().DisplayedQuest("sunset"), "light_fire");

    // Now gather_branches leads with 7 of 10 against 6 of 10, but progress alone does not move the
    // target, so the card does not jump between quests.
    Server->Push(Messages::NotifyQuestProceed{.QuestId = "gather_branches", .Progress = 7, .GoalCount = 10});
    EXPECT_EQ(System().DisplayedQuest("sunset"), "light_fire") << "the running target stays";

    // This message names only the new quest, yet the two started before stay in the running, as
    // the last step of the test relies on them. The new one wins with 9 of 10.
    Server->Push(Messages::QuestStarted{.Category = "sunset",
                                        .Quests = {{.Id = "build_house", .Progress = 9, .GoalCount = 10}}});
    EXPECT_EQ(System().DisplayedQuest("sunset"), "build_house") << "a new quest chooses again";

    // Reaching the goal is enough to give up the place, with no reward claimed. Of the two left, 7
    // of 10 beats 6 of 10.
    Server->Push(Messages::NotifyQuestProceed{.QuestId = "build_house", .Progress = 10, .GoalCount = 10});
    EXPECT_EQ(System().DisplayedQuest("sunset"), "gather_branches") << "a finished target gives way to the next best";
    // The system's choice can be read at once, while the card is looked for after a few frames,
    // which give the to-do list time to take it up.
    for (int frame = 0; frame < 5; ++frame) Frame::Step(1);
    EXPECT_TRUE(todo.FindCollection("gather_branches"));
}

TEST_F(Quests, TheLastQuestOfAChapterBeforeAFilmRewardsAfterItAndWarps) {
    std::vector<QuestToDo> quests;
    // Every quest of every chapter goes in as finished, so the chapters count as done and only the
    // place of the rewarded quest in its chapter decides what follows.
    for (const auto& chapter : Yaml::StoryYaml::Get("sunset")->ChapterList)
        for (const auto& id : chapter.Quests)
            quests.push_back({.Id = id, .Progress = 1, .GoalCount = 1, .Finished = true});
    // The epic category is found by its key like any other, so the story's list loads the same way
    // as daily's.
    Load("sunset", quests);
    std::vector<std::string> finished;
    // Subscribed after the load, so the list holds only what the two rewards below bring about.
    System().QuestFinished.Add(this, [&](const std::string& id) { finished.push_back(id); });

    // The film chapter after it has no quests, so it counts as done; without a film screen it ends at once.
    Server->Push(Messages::QuestRewardResults{.Category = "sunset", .QuestId = "plant_crop"});
    Server->Expect<Messages::RequestEpicWarp>();
    EXPECT_THAT(finished, testing::ElementsAre("plant_crop"));

    Server->Push(Messages::QuestRewardResults{.Category = "sunset", .QuestId = "gather_branches"});
    EXPECT_THAT(finished, testing::ElementsAre("plant_crop", "gather_branches")) << "not a chapter's last: no film";
}

TEST_F(Quests, AQuestRewardToDoCompletesOnTheRewardOrAQuestThatHasNotBegun) {
    Logic::PlayGuide::QuestRewardToDo waiting("daily_fishing");
    // Adding the item makes it ask for its quest's state. An answer of work in progress leaves it
    // waiting for the reward.
    waiting.OnAddItem();
    const auto asked = Server->Expect<Messages::GetQuestState>();
    EXPECT_THAT(asked.QuestIds, testing::ElementsAre("daily_fishing"));
    Server->Reply(asked,
                  Messages::QuestState{.States = {{"daily_fishing", Shared::Quest::QuestState::WorkInProgress}}});
    EXPECT_FALSE(waiting.IsCompleted);
    Server->Push(Messages::QuestRewardResults{.Category = "daily", .QuestId = "daily_gathering"});
    EXPECT_FALSE(waiting.IsCompleted) << "another quest's reward";
    Server->Push(Messages::QuestRewardResults{.Category = "daily", .QuestId = "daily_fishing"});
    EXPECT_TRUE(waiting.IsCompleted);
    waiting.OnRemoveItem();

    Logic::PlayGuide::QuestRewardToDo unstarted("daily_cooking");
    unstarted.OnAddItem();
    const auto state = Server->Expect<Messages::GetQuestState>();
    // The item is removed between its question and the answer, so the reply reaches a to-do that
    // is no longer listed. The object itself must still exist then, as its completion is read
    // afterwards.
    unstarted.OnRemoveItem();
    Server->Reply(state, Messages::QuestState{.States = {{"daily_cooking", Shared::Quest::QuestState::NotActivated}}});
    EXPECT_TRUE(unstarted.IsCompleted) << "a late answer still completes it";
}

// Only a claimed score of whole hundreds asks for a rating, and a second after its answer; the day of the question is
// what shows that it was asked.
TEST_F(Quests, AWholeHundredOfScoreAsksForARatingASecondAfterItsAnswer) {
    ASSERT_TRUE(AppData::WriteAllBytes("addresses.json", R"({"StoreReviewUrl": "market://details?id=tarvish"})"));
    // Once the day is stored this stays true for the rest of the test, so 300, the one score that
    // asks, has to come last in the loop.
    const auto asked = [] { return !Preferences::GetString("last_store_review").empty(); };
    // Divided by 100, both 50 and 250 leave 50 over, while 300 leaves nothing.
    for (const int score : {50, 250, 300}) {
        System().RequestQuestScoreReward("daily", score);
        const auto request = Server->Expect<Messages::RequestQuestScoreReward>();
        EXPECT_EQ(request.Score, score);
        Server->Reply(request, Messages::QuestScoreInfos{.Category = "daily", .CurQuestScore = score});
        // The two runs look at 0.5 and 1.5 seconds after the answer, one on each side of the
        // delay.
        RunFor(0.5);
        EXPECT_FALSE(asked()) << score << ": not before a second has passed";
        RunFor(1);
        EXPECT_EQ(asked(), score == 300) << score;
    }
}

TEST_F(Quests, TheStoryOpensOnlineFromLevelTwentyAndClosesBelowIt) {
    auto& menus = *MenuSystem::Instance();
    auto& statistics = *StatisticsSystem::Instance();
    // The event is raised by hand with the old and the new level, in place of a statistics
    // message. The same step from 19 to 20 is raised again below with only the mode changed, so
    // the mode alone accounts for the different result.
    statistics.LevelChanged.Raise(19, 20);
    EXPECT_FALSE(menus.IsEnabled(MenuType::Story)) << "the local server tells no story";
    GameManager::ClusterMode = ClusterMode::Online;
    statistics.LevelChanged.Raise(19, 20);
    EXPECT_TRUE(menus.IsEnabled(MenuType::Story));
    statistics.LevelChanged.Raise(20, 19);
    EXPECT_FALSE(menus.IsEnabled(MenuType::Story));
}

// The character who gives a category's quests is its faction's by name; an event's faction has none.
TEST_F(Quests, QuestsOfOneOrderSortByTheirShareDoneThenTheirSubject) {
    // Installs a table of four rows in place of the loaded one, so the orders and subjects are
    // fixed here. The subject's text is the key of its object. Three rows share order 1, and salt
    // has order 2.
    Yaml::Util::TableRegistry::Find("/assets/quests/quests_for_client")->Install(JsonValue::Parse(R"({
            "net": {"category": "daily", "subject": {"그물 깁기": null}, "order": 1},
            "berries": {"category": "daily", "subject": {"나무딸기 따기": null}, "order": 1},
            "fish": {"category": "daily", "subject": {"다랑어 낚기": null}, "order": 1},
            "salt": {"category": "daily", "subject": {"소금 굽기": null}, "order": 2}})"));
    Load("daily", {{.Id = "salt", .Progress = 9, .GoalCount = 10},
                   {.Id = "fish", .Progress = 1, .GoalCount = 4},
                   {.Id = "net", .Progress = 1, .GoalCount = 4},
                   {.Id = "berries", .Progress = 3, .GoalCount = 4}});
    // With 3 of 4, berries leads its order. Both net and fish are at 1 of 4, so their subjects
    // decide. Salt is the furthest along with 9 of 10, yet its order keeps it last.
    EXPECT_THAT(Ids(Daily().GetQuestList()), testing::ElementsAre("berries", "net", "fish", "salt"))
        << "the further along first, then the subjects in order; a later order after them whatever its share";

    // These three messages leave salt unfinished, fish with a reward waiting and net finished, so
    // the groups can be told apart from the order inside them.
    Server->Push(Messages::NotifyQuestProceed{.QuestId = "salt", .Progress = 5, .GoalCount = 20});
    Server->Push(Messages::NotifyQuestProceed{.QuestId = "fish", .Progress = 4, .GoalCount = 4});
    Server->Push(Messages::QuestRewardResults{.Category = "daily", .QuestId = "net"});
    EXPECT_THAT(Ids(Daily().GetQuestList()), testing::ElementsAre("fish", "berries", "salt", "net"))
        << "a waiting reward first, a finished quest last";
    // Index 2 is salt. Its message gave a goal of 20, but only the progress is taken from it, and
    // the goal of 10 from the loaded list stays.
    EXPECT_EQ(Daily().GetQuestList()[2].GoalCount, 10) << "a quest's progress leaves its goal as it was";
    Yaml::Util::Loader::Load(); // the game's own quests again, for whatever this program runs next
}

TEST(QuestCategory, TakesItsCharacterFromTheFactionByName) {
    using Faction = Shared::Faction::FactionType;
    using Logic::PlayGuide::NPCType;
    // A faction whose name is also the name of a character type gets that character. One without
    // such a namesake, or no faction at all, gives Unknown.
    const std::pair<std::optional<Faction>, NPCType> cases[] = {
        {Faction::TheFirm, NPCType::TheFirm},
        {Faction::ChlorophylForum, NPCType::ChlorophylForum},
        {Faction::Lama, NPCType::Lama},
        {Faction::SubStory, NPCType::SubStory},
        {Faction::EventHalloween, NPCType::Unknown},
        {Faction::EventCherryblossom, NPCType::Unknown},
        {std::nullopt, NPCType::Unknown},
    };
    for (const auto& [faction, npc] : cases) {
        Logic::Quest::Category category;
        // No case expects Chief, so a Set that left the field untouched would fail for every row,
        // including those that expect Unknown.
        category.NPCType = NPCType::Chief;
        category.Set({.Category = "daily", .Faction = faction, .Season = "s1"});
        EXPECT_EQ(category.NPCType, npc) << (faction ? EnumName(*faction) : "no faction");
        EXPECT_EQ(category.Season, "s1");
    }
}

TEST(QuestReward, TellsSkillPointsThenMoneyTwoBlanksApart) {
    // This test has no fixture, so it loads the tables itself.
    Yaml::Util::Loader::Load();
    Messages::RewardInfo reward{.SkillPoints = 3};
    reward.Currency = OrderedMap<Shared::Economy::Currency, int64_t>{{Shared::Economy::Currency::TStone, 1200}};
    const std::string text = Logic::Quest::Util::RewardToString(reward);
    // The blanks stand between the parts and not after each one: the points end in two because
    // money follows, and the money, last in line, ends in none. With no parts at all the text is
    // empty.
    EXPECT_TRUE(text.starts_with("[icon=icon_sp] 3  ")) << text;
    EXPECT_NE(text.find("1,200"), std::string::npos) << text;
    EXPECT_FALSE(text.ends_with(" ")) << text;
    EXPECT_EQ(Logic::Quest::Util::RewardToString({}), "");
}

// A reward's outcome comes as notices, so nothing but a refusal ends its card's wait early: the refusal is told at
// once, and neither an answer nor the time-out is taken for one.
TEST_F(Quests, ARefusedRewardRequestIsToldAtOnceAndNothingElseIsTakenForARefusal) {
    int refusals = 0;
    // The callback handed over here runs on a refusal only, so the counter stays a count of
    // refusals through all three requests.
    System().RequestQuestReward("q1", {this, [&] { ++refusals; }});
    const auto asked = Server->Expect<Messages::RequestQuestReward>();
    EXPECT_EQ(asked.QuestId, "q1");
    Server->Reply(asked, Messages::Error{.TypeName = "RequestQuestReward", .Text = "no"});
    EXPECT_EQ(refusals, 1);
    // Takes away the error that the refusal reported, so that the last check sees only what the
    // later requests cause.
    TakeErrors();

    System().RequestQuestReward("q1", {this, [&] { ++refusals; }});
    Server->Reply(Server->Expect<Messages::RequestQuestReward>(), Messages::OK{});
    System().RequestQuestReward("q1", {this, [&] { ++refusals; }});
    // This request is left unanswered, and the clock then runs one second past the reply limit.
    // The count stays at 1 and no error is reported for the time-out either.
    Server->Expect<Messages::RequestQuestReward>();
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(TakeErrors(), "");
}

} // namespace
} // namespace Tarvish::Testing
