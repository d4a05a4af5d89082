/*
 * Checks the rules of the dance game: how a press is graded by its distance from a note, which
 * note it takes, how score and combo grow, how swipes are read and how charts are ordered. The
 * fixture holds one status and moves the real-time clock relative to its start. A test admits
 * notes, lets UpdatePressibleNotes grade or drop them for the current time, and then asks for the
 * nearest one or scores it.
 */
#include "logic/minigames/MiniGameDanceHelper.h"

#include "data/util/Loader.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <stdexcept>

namespace Tarvish::Testing {
namespace {

using Accuracy = MiniGameStatus::AccuracyType;
using Type = DanceNoteData::Type;
using testing::ElementsAre;

class DanceRules : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        // Taking the start from the running clock lets every test count its seconds from zero,
        // whatever the clock reads.
        Status.StartTime = Time::Real();
    }

    /// Moves the real-time clock so that it stands `seconds` after the run's start.
    void At(double seconds) { Time::Advance(Status.StartTime + seconds - Time::Real()); }

    // The list keeps a pointer, so the note must outlive its entry. It carries no grade until
    // UpdatePressibleNotes runs.
    void Admit(const DanceNoteData& note) { Status.PressibleNotes.emplace_back(&note, Accuracy::None); }

    MiniGameStatus Status;
};

// Early and late count alike. With the note at 10 s, 10.089 is 0.089 s off and Perfect, while
// 10.0905 is 0.0905 s off and only Great; 9.7805 is 0.2195 s off and still Normal, and at 0.22 s
// the note is gone.
TEST_F(DanceRules, EachWindowHoldsItsStartAndNotItsEnd) {
    const DanceNoteData note{.TimeKey = 10, .TransitionTime = 3, .Pattern = Type::Dot};
    const struct {
        double At;
        Accuracy Grade;
    } cases[] = {{9.9105, Accuracy::Perfect}, {10.089, Accuracy::Perfect}, {10.0905, Accuracy::Great},
                 {9.86, Accuracy::Great},     {10.2, Accuracy::Normal},    {9.7805, Accuracy::Normal}};
    for (const auto& [at, grade] : cases) {
        // Each case starts with a single ungraded note. The times are not in order, so the clock
        // also has to move backwards.
        Status.PressibleNotes.clear();
        Admit(note);
        At(at);
        MiniGameStatus::UpdatePressibleNotes(Status);
        ASSERT_EQ(Status.PressibleNotes.size(), 1u) << at;
        EXPECT_EQ(Status.PressibleNotes[0].second, grade) << at;
    }
    At(10.22);
    MiniGameStatus::UpdatePressibleNotes(Status);
    EXPECT_TRUE(Status.PressibleNotes.empty()) << "past its widest window a note is forgotten";
}

TEST_F(DanceRules, TheNearestUnhitNoteIsTakenAndScoredOnce) {
    const DanceNoteData dot{.TimeKey = 5, .Pattern = Type::Dot};
    const DanceNoteData left{.TimeKey = 5.1f, .Pattern = Type::Left};
    Admit(dot);
    Admit(left);
    // The dot is 0.08 s away and the arrow 0.02 s, so the arrow is nearer although it comes later
    // in the chart.
    At(5.08);
    MiniGameStatus::UpdatePressibleNotes(Status);
    EXPECT_EQ(Status.GetPressbieNote().first, &left) << "a tap finds the arrow, nearer in time, and so scores nothing";
    const float perfect = MiniGameDanceHelper::AccuracyToScore(Accuracy::Perfect);
    EXPECT_EQ(Status.AddToScore(left.TimeKey, Accuracy::Perfect), perfect);
    EXPECT_EQ(Status.GetPressbieNote().first, &dot) << "a hit note is skipped";
    EXPECT_EQ(Status.AccuracyAccumulatedCount, 1);
    Status.AddToScore(left.TimeKey, Accuracy::Perfect);
    EXPECT_EQ(Status.AccuracyAccumulatedCount, 1) << "the combo counts distinct notes";
    // The arrow was scored twice and the dot without a grade, hence a total of two perfect scores:
    // the repeat adds to the score but not to the combo.
    Status.AddToScore(dot.TimeKey, Accuracy::None);
    EXPECT_EQ(Status.TotalScore, 2 * perfect) << "a note without a grade scores nothing";
}

// The longer axis decides, as in (5, -4), which is Right. On a tie the horizontal one wins: (1,
// -1) is Right and (-1, 1) is Left. Positive y is Up, and no movement is None.
TEST_F(DanceRules, SwipesAreReadAsTheNearestDirection) {
    const struct {
        Vector2 Swipe;
        Type Direction;
    } cases[] = {{{-1, 1}, Type::Left},  {{0, 0}, Type::None},   {{0.2f, 3}, Type::Up},
                 {{5, -4}, Type::Right}, {{1, -1}, Type::Right}, {{-0.5f, -2}, Type::Down}};
    for (const auto& [swipe, direction] : cases)
        EXPECT_EQ(MiniGameDanceHelper::AnalyzeSwipeDirection(swipe), direction) << swipe.x << "," << swipe.y;
}

TEST_F(DanceRules, ChartsComeOutEarliestFirstAndRunsAtLeastThirtySeconds) {
    MiniGameDanceAsset asset;
    asset.MiniGame01Notes = {{.TimeKey = 5}, {.TimeKey = 2}, {.TimeKey = 3.5f}};
    MiniGameDanceAsset::NoteStack notes;
    asset.FillData("minigame_01", notes);
    std::vector<float> order;
    for (; !notes.empty(); notes.pop()) order.push_back(notes.top()->TimeKey);
    EXPECT_THAT(order, ElementsAre(2, 3.5f, 5));
    // An unknown track name throws instead of giving an empty chart.
    EXPECT_THROW(asset.FillData("minigame_03", notes), std::invalid_argument);
    EXPECT_EQ(Status.GetDuration(), MiniGameStatus::ShortestRunSeconds) << "without its music a run lasts 30 s";
}

TEST_F(DanceRules, TheShippedChartsAreReadable) {
    const auto* asset = MiniGameDanceAsset::Instance();
    ASSERT_TRUE(asset);
    for (const std::string& track : asset->MusicNames) {
        const auto& notes = asset->MusicNameToList(track);
        // Without this check an empty chart would pass the test below, since all_of holds for an
        // empty list.
        ASSERT_GT(notes.size(), 20u) << track;
        EXPECT_TRUE(std::ranges::all_of(notes,
                                        [](const DanceNoteData& note) {
                                            return note.Pattern != Type::None && note.TransitionTime > 0 &&
                                                   note.TimeKey >= 1.5f;
                                        }))
            << track << ": every note is played after the countdown";
    }
}

} // namespace
} // namespace Tarvish::Testing
