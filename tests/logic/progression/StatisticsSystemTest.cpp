/*
 * Pushes statistics, titles and stored favourites to a logged-in client and checks what
 * StatisticsSystem derives from them. Level bands and resistance steps are read from the loaded
 * tables, so those expectations follow the data instead of repeating it. The system keeps what the
 * last messages told it, and several checks depend on the difference between two messages in a
 * row, so the order of the pushes within a test matters.
 */
#include "logic/progression/StatisticsSystem.h"

#include "app/GameManager.h"
#include "audio/SoundTypes.h"
#include "core/text/L10N.h"
#include "data/player/PlayerEntities.h"
#include "data/progress/Titles.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "logic/progression/statistics/Titles.h"
#include "net/messages/shop/Rewards.h"
#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"
#include "ui/toolkit/text/PresetColor.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Ability::Derived;

// Logging in brings no statistics by itself, so a test can look at the state before the first
// message.
class Statistics : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn();
    }
    StatisticsSystem& System() { return *StatisticsSystem::Instance(); }
};

TEST_F(Statistics, TellsTheLevelChangeBeforeTheUpdateAndOnlyWhenItChanges) {
    std::vector<std::string> told;
    // Both handlers write to one list, which makes the order of the two events visible as well as
    // their number.
    System().LevelChanged.Add(this, [&](int from, int to) { told.push_back(Concat(from, ">", to)); });
    System().StatisticsUpdated.Add(this, [&] { told.emplace_back("updated"); });
    // The level is -1 until statistics arrive, and the first change is then told as coming from
    // -1.
    EXPECT_EQ(System().GetLevel().Level, -1);
    EXPECT_TRUE(System().IsNewbie());
    Server->Push(Messages::Statistics{.Level = 5, .Exp = 100});
    // Only the experience differs from the message before, so this one brings an update and no
    // level change.
    Server->Push(Messages::Statistics{.Level = 5, .Exp = 120});
    EXPECT_THAT(told, testing::ElementsAre("-1>5", "updated", "updated"));

    const auto& thresholds = Yaml::PlayerStatistics::Instance()->level_thresholds;
    ASSERT_GE(thresholds.size(), 5u);
    // Level 5 begins at index 3 and ends at index 4, so a level's band starts at the index two
    // below it. Experience of 120 past the start is shown as 120.
    Server->Push(Messages::Statistics{.Level = 5, .Exp = thresholds[3] + 120});
    const auto level = System().GetLevel();
    EXPECT_EQ(level.Current, 120);
    EXPECT_EQ(level.Span, thresholds[4] - thresholds[3]);
    // Level 0 has no band in the table and gives an empty range.
    EXPECT_EQ(StatisticsSystem::GetExpRange(0), std::make_pair(0, 0));
}

TEST_F(Statistics, TheExperienceShownStaysWithinTheLevelsBand) {
    const auto& thresholds = Yaml::PlayerStatistics::Instance()->level_thresholds;
    ASSERT_GE(thresholds.size(), 60u);
    struct Case {
        int Level;
        int Exp;
        int Current;
    };
    // The band of level 60 runs from index 58 to index 59, so this is its full width and the most
    // that can be shown there. At level 5, a total of 120 lies below the band's start and is shown
    // as 0, not as a negative number.
    const int top = thresholds[59] - thresholds[58];
    // Below the band, inside it, and the local server's experience at the top level, far past the band's end.
    for (const Case& given : {Case{5, 120, 0}, Case{5, thresholds[3] + 7, 7}, Case{60, 3532536, top}}) {
        Server->Push(Messages::Statistics{.Level = given.Level, .Exp = given.Exp});
        const auto level = System().GetLevel();
        EXPECT_EQ(level.Current, given.Current) << given.Level << " " << given.Exp;
        EXPECT_LE(level.Current, level.Span) << given.Level << " " << given.Exp;
    }
}

// A resistance's experience is shown within its level's step of the table; past the table's end the step is empty.
TEST_F(Statistics, AResistancesExperienceIsCountedFromItsLevelsStep) {
    const auto& steps = Yaml::PlayerStatistics::Instance()->ResistanceExpTable;
    ASSERT_GE(steps.size(), 3u);
    // The table holds running totals: level 1 ends at the first entry and level 2 at the second.
    // With as many levels as entries, the next level is the first one past the table.
    const int last = steps.back(), levelAfterLast = static_cast<int>(steps.size()) + 1;
    EXPECT_EQ(System().GetCurrentAndMaxResistanceExp(Derived::ColdResistant), std::make_pair(0, steps[0]))
        << "before any statistics: level 1 with nothing gained";
    struct Case {
        int Level;
        int Exp;
        std::pair<int, int> Shown;
    };
    // At level 2 the first entry is taken off, so 50 beyond it shows as 50 out of the difference
    // between the first two entries. Past the table the last entry is still taken off, leaving 3,
    // but there is no maximum to reach.
    for (const Case& given : {Case{1, 7, {7, steps[0]}}, Case{2, steps[0] + 50, {50, steps[1] - steps[0]}},
                              Case{levelAfterLast, last + 3, {3, 0}}}) {
        Server->Push(Messages::Statistics{.Level = 10,
                                          .ResistanceLevels = {{Derived::ColdResistant, given.Level}},
                                          .ResistanceExps = {{Derived::ColdResistant, given.Exp}}});
        EXPECT_EQ(System().GetCurrentAndMaxResistanceExp(Derived::ColdResistant), given.Shown) << given.Level;
    }
}

TEST_F(Statistics, AveragesResistancesHalvesToEvenAndColoursLevelsAgainstThePlayers) {
    // The average of 3 and 4 is 3.5 and goes up to 4, while below 2 and 3 give 2.5, which goes
    // down to 2. Only the resistances sent are averaged; others counted at level 1 would pull the
    // result down.
    Server->Push(Messages::Statistics{.Level = 30,
                                      .ResistanceLevels = {{Derived::ColdResistant, 3}, {Derived::HeatResistant, 4}}});
    EXPECT_EQ(System().GetAverageResistanceLevel(), 4);
    Server->Push(Messages::Statistics{.Level = 29,
                                      .ResistanceLevels = {{Derived::ColdResistant, 2}, {Derived::HeatResistant, 3}}});
    EXPECT_EQ(System().GetAverageResistanceLevel(), 2);
    EXPECT_EQ(System().GetResistanceLevel(Derived::HumidResistant), 1) << "an unknown resistance is at level 1";
    EXPECT_EQ(System().GetPlayerLevelSoundSwitch().State, SoundSwitch::PlayerLevelAbove10);
    // Level 30 itself already belongs to the upper sound, as 29 just before still had the middle
    // one.
    Server->Push(Messages::Statistics{.Level = 30});
    EXPECT_EQ(System().GetPlayerLevelSoundSwitch().State, SoundSwitch::PlayerLevelAbove30);
    Server->Push(Messages::Statistics{.Level = 9});
    EXPECT_EQ(System().GetPlayerLevelSoundSwitch().State, SoundSwitch::PlayerLevelLessThanOrEqual9);

    // The differences 3 and 4 lie on either side of the step from yellow to dark orange.
    const std::pair<int, Color> colours[] = {{-4, PresetColor::UISilverGray},
                                             {-1, PresetColor::UIGreen},
                                             {3, PresetColor::UIYellow},
                                             {4, PresetColor::UIDarkOrange}};
    for (const auto& [difference, colour] : colours)
        EXPECT_EQ(StatisticsSystem::RelativeLevelColor(difference), colour) << difference;
}

TEST_F(Statistics, OnlyTitlesChangedAfterTheFirstListAreNew) {
    ASSERT_GE(Yaml::TitleYaml::All().size(), 2u);
    const std::string first = Yaml::TitleYaml::All().begin()->first;
    const std::string second = std::next(Yaml::TitleYaml::All().begin())->first;
    // The first list has nothing to be compared with, so its titles are enabled without being
    // marked as new.
    Server->Push(Messages::Titles{.TitleIds = {first}});
    EXPECT_TRUE(System().FindTitle(first)->Enabled);
    EXPECT_FALSE(System().FindTitle(first)->IsNew);
    // This list replaces the first one: it unlocks the second title and locks the first, and both
    // count as changes.
    Server->Push(Messages::Titles{.TitleIds = {second}});
    EXPECT_TRUE(System().FindTitle(second)->IsNew);
    EXPECT_TRUE(System().FindTitle(first)->IsNew) << "one that became locked is new as well";
    EXPECT_FALSE(System().FindTitle(first)->Enabled);
}

TEST(Rewards, AnEmptyListStillGrantsSomething) {
    EXPECT_TRUE(RewardExtension::IsEmpty({}));
    // What counts is whether a field is set, not what it holds, so a list that is present but
    // empty makes the reward non-empty.
    EXPECT_FALSE(RewardExtension::IsEmpty({.BlueprintIds = std::vector<std::string>{}}));
}

} // namespace
} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

TEST_F(Statistics, ATitleWordsItsBonusesAndFavouritesAreToggledKeptAndSaved) {
    // The id is enough, since the bonuses are looked up in the title table by it. An ability the
    // title does not raise gives 0, and an unknown id gives no text.
    const Logic::Statistics::Title homesteader{.Id = "homesteader"};
    EXPECT_EQ(homesteader.GetAbility(Shared::Ability::Basic::Strength), 2);
    EXPECT_EQ(homesteader.GetAbility(Shared::Ability::Basic::Will), 0);
    EXPECT_THAT(homesteader.GetAbilityModifiersText(),
                testing::ElementsAre(Concat(L10N::T::GetName(Shared::Ability::Basic::Strength), " +2"),
                                     Concat(L10N::T::GetName(Shared::Ability::Basic::Dexterity), " +2"),
                                     testing::EndsWith("+2%")));
    EXPECT_TRUE(Logic::Statistics::Title{.Id = "unknown"}.GetAbilityModifiersText().empty());

    auto& favorites = System().FavoriteTitles();
    favorites.Toggle("homesteader");
    // Toggled twice, castaway is chosen and dropped again, so only homesteader is left.
    favorites.Toggle("castaway");
    favorites.Toggle("castaway");
    EXPECT_EQ(favorites.Count(), 1);
    EXPECT_TRUE(favorites.IsFavorite("homesteader"));
    // A stored empty list keeps what was chosen in this run; a stored one replaces it.
    favorites.Load(Messages::Storage{.Data = {{"CharacterTitle", Bytes{'[', ']'}}}});
    EXPECT_TRUE(favorites.IsFavorite("homesteader"));
    const std::string stored = R"(["castaway"])";
    favorites.Load(Messages::Storage{.Data = {{"CharacterTitle", Bytes(stored.begin(), stored.end())}}});
    EXPECT_THAT(favorites.Ids(), testing::ElementsAre("castaway"));

    favorites.Save();
    const auto saved = Server->Expect<Messages::SetStorageItem>();
    EXPECT_EQ(saved.Key, "CharacterTitle");
    // Saving writes the same JSON array of ids that loading reads, so the bytes come back
    // unchanged.
    EXPECT_EQ(std::string(saved.Value.begin(), saved.Value.end()), stored);

    // The next character, who has stored no favourites, has none of this one's.
    GameManager::Reset.Raise();
    // Loading an empty list keeps the choices of the run, as shown above, so it falls to the reset
    // before this to drop them.
    favorites.Load(Messages::Storage{});
    EXPECT_EQ(favorites.Count(), 0);
}

} // namespace
} // namespace Tarvish::Testing
