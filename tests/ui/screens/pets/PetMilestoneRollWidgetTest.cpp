/*
 * Exercises the milestone wheel on its own, without the screen around it or a server. Show turns
 * weighted candidates into slices and starts revealing them, PlayRoll asks a callback for the
 * outcome, and StopRoll lets the wheel run out on the drawn slice. A roll ends in either the
 * finished or the failed event, which the fixture records. Time is moved by hand with Frame::Step,
 * so each loop count stands for a span of seconds.
 */
#include "ui/screens/pets/PetMilestoneRollWidget.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/PresetColor.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Item = PetMilestoneRollWidget::RollItem;
using Shared::Pet::SkillRank;

class MilestoneWheel : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        wheel = MakeInterface(R"(<Node extends="ui/pets/milestone_wheel" anchor="center"/>)")
                    ->Get<PetMilestoneRollWidget>();
        wheel->RollAnimationFinished.Add(Forever(), [this] { ++revealed; });
        wheel->MilestoneRollFinished.Add(Forever(),
                                         [this](const Messages::MilestoneResult& r) { landed = r.SelectedTagId; });
        wheel->RollFailFinished.Add(Forever(), [this] { failed = true; });
    }

    // Names the skills "skill-0", "skill-1" and so on in the order of the weights, all of rank D.
    // A test that needs another rank changes it afterwards.
    static std::vector<PetMilestoneRollWidget::SkillCandidate> Skills(std::initializer_list<float> weights) {
        std::vector<PetMilestoneRollWidget::SkillCandidate> skills;
        int index = 0;
        for (float weight : weights)
            skills.push_back({{.SkillId = "skill-" + std::to_string(index++), .Rank = SkillRank::D}, weight});
        return skills;
    }

    /// Spins with the outcome handed over at once, asks it to stop, and runs until it ends.
    void Draw(PetMilestoneRollWidget::Outcome outcome) {
        // The callback answers its sink within the same call, so one step later the wheel already
        // knows the outcome and StopRoll can be judged by it.
        wheel->PlayRoll({Forever(), [outcome](PetMilestoneRollWidget::Sink sink) { sink(outcome); }});
        Frame::Step(0.05);
        // Nothing drawn forces the stop by itself.
        EXPECT_EQ(wheel->StopRoll(), !std::holds_alternative<std::monostate>(outcome));
        // 400 steps of 0.05 are 20 seconds, an upper limit that keeps a wheel which never stops
        // from hanging the test.
        for (int frame = 0; frame < 400 && wheel->IsRolling(); ++frame) Frame::Step(0.05);
    }

    PetMilestoneRollWidget* wheel = nullptr;
    int revealed = 0;
    std::optional<std::string> landed;
    bool failed = false;
};

TEST_F(MilestoneWheel, SlicesFollowTheWeightsWithGapsBetweenThem) {
    wheel->Show(Skills({1, 1, 2}));
    const auto& items = wheel->Items();
    ASSERT_EQ(items.size(), 3u);
    // Each of the three candidates gives up one degree, which leaves 357 to share among a total
    // weight of 4, or 89.25 per unit. The first slice starts half a degree in and ends at 0.5 +
    // 89.25 = 89.75; the last has weight 2 and runs from 181 over 178.5 degrees to 359.5.
    EXPECT_FLOAT_EQ(items[0].Begin, 0.5f);
    EXPECT_FLOAT_EQ(items[0].End, 89.75f);
    EXPECT_FLOAT_EQ(items[1].Begin, 90.75f);
    EXPECT_FLOAT_EQ(items[1].End, 180.0f);
    EXPECT_FLOAT_EQ(items[2].Begin, 181.0f);
    EXPECT_FLOAT_EQ(items[2].End, 359.5f);
    EXPECT_EQ(wheel->ItemAt(90.2f), nullptr) << "a gap names nothing";

    // A candidate of no weight gets no slice but still gives up its degree of the ring.
    wheel->Show(Skills({1, 0, 1}));
    ASSERT_EQ(wheel->Items().size(), 2u);
    // Three candidates still cost three degrees, so 357 / 2 = 178.5 for each slice: 0.5 to 179,
    // then 180 to 358.5. The degree of the weightless one stays empty at the end of the ring.
    EXPECT_FLOAT_EQ(wheel->Items().back().End, 358.5f);
}

TEST_F(MilestoneWheel, GradesSetTheColourAndTheStripe) {
    auto skills = Skills({1, 1});
    // The weights are equal, so any difference between the two slices comes from the rank alone.
    skills[1].first.Rank = SkillRank::S;
    wheel->Show(skills);
    EXPECT_FLOAT_EQ(wheel->Items()[0].FillRatio, 0.52f);
    EXPECT_FLOAT_EQ(wheel->Items()[1].FillRatio, 0.34f);
    EXPECT_EQ(wheel->Items()[1].Color, Color(PresetColor::UIYellow));
    EXPECT_FLOAT_EQ(wheel->Items()[1].BgColor.a, 0.15f);

    // Weights that add up to nothing leave one grey slice for the whole ring.
    wheel->Show(Messages::MilestoneCandidates{.Result = {{"swift", 0}, {"hardy", 0}}});
    ASSERT_EQ(wheel->Items().size(), 1u);
    EXPECT_TRUE(wheel->Items()[0].TagId.empty());
    EXPECT_FLOAT_EQ(wheel->Items()[0].FillRatio, 0.7f);
}

TEST_F(MilestoneWheel, RevealSweepsIntoViewInASecond) {
    wheel->Show(Skills({1, 1, 1, 1}));
    wheel->DrawReveal(0.5f);
    // Four slices of 89 degrees begin at 0.5, 90.5, 180.5 and 270.5, so a sweep at 270 misses the
    // last by half a degree.
    EXPECT_EQ(wheel->ShownTerms(), 3) << "at half time the sweep is at 270 degrees, just short of the last slice";
    wheel->DrawReveal(0.2f);
    // The sweep runs ahead of linear time: a fifth of 360 would be 72 degrees and show one slice,
    // not two. The count also drops from 3 to 2, since it follows the given time and not what was
    // shown before.
    EXPECT_EQ(wheel->ShownTerms(), 2);
    // 1.5 seconds in all, enough for the one-second reveal to end and to show that its event is
    // raised just once.
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    EXPECT_EQ(revealed, 1);
    EXPECT_FALSE(wheel->IsRevealing());

    // With nothing to weigh there is nothing to reveal.
    wheel->Show(Skills({0, 0}));
    EXPECT_TRUE(wheel->Items().empty());
    EXPECT_FALSE(wheel->IsRevealing());
}

TEST_F(MilestoneWheel, LandsOnTheServersDrawAfterTheStop) {
    wheel->Show(Messages::MilestoneCandidates{.Result = {{"swift", 3}, {"hardy", 4}, {"keen", 1}, {"sleepy", 2}}});
    // Lets the reveal finish first, so that the refused stop below is due to the missing draw and
    // not to a reveal in progress.
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    EXPECT_FALSE(wheel->StopRoll()) << "no stop can be asked before a draw";
    Draw(Messages::MilestoneResult{.SelectedTagId = "keen"});
    EXPECT_EQ(landed, "keen");
    // The turn read back from the rotation may lie a hair off the very edge of the slice.
    const Item* under = wheel->ItemAt(wheel->Angle());
    if (!under) under = wheel->ItemAt(wheel->Angle() + 0.05f);
    if (!under) under = wheel->ItemAt(wheel->Angle() - 0.05f);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->TagId, "keen") << "the pointer rests on the drawn slice";
    EXPECT_EQ(wheel->RollSpeed.Value(), 0);
}

TEST_F(MilestoneWheel, FailsWhenTheServerDrawsNothingOrAnAttributeNotOnIt) {
    wheel->Show(Messages::MilestoneCandidates{.Result = {{"swift", 1}, {"hardy", 1}}});
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    Draw(std::monostate{});
    EXPECT_TRUE(failed);
    EXPECT_FALSE(landed);

    // Reset so that the second failure has to report itself. The wheel is spun again without
    // another Show, so a failed roll must leave it usable with its old slices.
    failed = false;
    Draw(Messages::MilestoneResult{.SelectedTagId = "keen"});
    EXPECT_TRUE(failed);
    EXPECT_FALSE(landed);
}

} // namespace
} // namespace Tarvish
