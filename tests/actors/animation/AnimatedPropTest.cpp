/*
 * Tests how motions are played and what is fired while they run. One group gives a prop an event
 * table and reads the commands that reach a log component on the same node. Another drives an
 * AnimationSequence frame by frame and notes which clips the model shows. The rest check, without
 * a model, how animation elements turn their settings into a series of clips and how a fade time
 * is chosen.
 */
#include "actors/animation/AnimationBlendingController.h"
#include "actors/animation/AnimationSequence.h"
#include "actors/animation/elements/AnimationElem.h"
#include "actors/animation/events/AnimationEventContainer.h"
#include "actors/animation/events/AnimationEventController.h"
#include "actors/animation/events/IAnimationCommandReceiver.h"
#include "actors/model/AnimatingModel.h"
#include "app/GameManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Testing::RunFor;
using Testing::RunFrames;

// Clips made here last one second, and event frames count 30 to the second, so frame 15 falls in
// the middle of a clip and frame 30 at its end.
MotionClip MakeClip(std::string name, WrapMode wrap = WrapMode::Default) {
    return {std::make_shared<AnimationClip>(AnimationClip{.Name = std::move(name), .Length = 1, .Wrap = wrap})};
}

struct CommandLog : Component, IAnimationCommandReceiver {
    void OnAnimationCommand(std::string_view name, const std::string&) override { Heard += name; }
    // Empties the log as it reads it, so each check sees just the commands since the one before.
    std::string Take() { return std::exchange(Heard, {}); }

    std::string Heard;
};

class AnimatedProp : public testing::Test, public Owner {
protected:
    void SetUp() override {
        Node* node = Node::Create("Prop");
        for (const auto& clip : {MakeClip("open"), MakeClip("spin", WrapMode::Loop), MakeClip("shut")})
            node->GetOrAdd<AnimationPlayer>()->AddClip(clip.Asset);
        _model = node->Add<AnimatingModel>();
        _log = node->Add<CommandLog>();
    }

    // Writes the table before Reload, which reads it through the resource name without its ".json"
    // ending.
    AnimationEventController& GiveEvents(std::string_view pairs) {
        Testing::WriteContent("events.json", R"({"AnimationEventPairs": [)" + std::string(pairs) + "]}");
        auto& controller = *_model->GetNode()->Add<AnimationEventController>();
        controller.AnimationEventResource = "events";
        controller.Reload();
        return controller;
    }

    /// The clips that the sequence shows meanwhile, in turn.
    std::vector<std::string> Drive(AnimationSequence& sequence, double seconds) {
        std::vector<std::string> shown;
        for (double time = 0; time < seconds; time += Testing::FrameSeconds) {
            // The sequence is updated before the frame runs, so a clip it starts is what the model
            // shows in that same step.
            sequence.Update();
            RunFrames();
            const std::string& name = _model->GetCurAnimState()->Name;
            // Repeats in a row are noted once, so a clip that follows itself cannot be told from
            // one long showing.
            if (shown.empty() || shown.back() != name) shown.push_back(name);
        }
        return shown;
    }

    Ref<AnimatingModel> _model;
    Ref<CommandLog> _log;
};

TEST_F(AnimatedProp, FiresEachEventOnceALoopAndOnceEventsOnceAMotion) {
    GiveEvents(R"({"Name": "spin", "Infos": [{"frame": 0, "animEventCmd": "CustomCmd", "paramStr": "a"},
        {"frame": 15, "animEventCmd": "CustomCmd", "paramStr": "o", "isOnce": true},
        {"frame": 30, "animEventCmd": "CustomCmd", "paramStr": "z"}]})");
    _model->Play("spin", true);
    // The events lie at 0, 0.5 and 1 second of a one-second loop. The first loop gives "aoz", the
    // second "az" because "o" fires once a motion, and the last 0.7 seconds give "a".
    RunFor(2.7);
    EXPECT_EQ(_log->Take(), "aozaza");
}

TEST_F(AnimatedProp, FiresFinallyEventsWhenAMotionIsCutShortOrRestarted) {
    auto& controller = GiveEvents(R"({"Name": "open", "Infos": [
        {"frame": 15, "animEventCmd": "CustomCmd", "paramStr": "f", "isFinally": true},
        {"frame": 27, "animEventCmd": "CustomCmd", "paramStr": "r", "isFinally": true, "removeEnded": true}]})");
    int changes = 0;
    controller.AnimEventMotionChanged.Add(this, [&] { ++changes; });

    _model->Play("open");
    RunFor(0.3);
    // Restarted at 0.3 seconds, before either event is due at 0.5 and 0.9. "f" is fired because it
    // must come even when the motion is cut short, while "r", which also has removeEnded, is
    // dropped.
    _model->Play("open");
    RunFor(0.1);
    EXPECT_EQ(_log->Take(), "f");
    RunFor(0.6);
    // The second run has lasted 0.7 seconds, so "f" has come at its own time and "r" at 0.9 is not
    // reached.
    _model->Play("shut");
    RunFor(0.1);
    EXPECT_EQ(_log->Take(), "f") << "at its time, and not again at the change";
    // Three calls to Play count as two changes, since one of them starts the clip that is already
    // playing.
    EXPECT_EQ(changes, 2);
}

TEST_F(AnimatedProp, MergesSharedEventsInOrderAndRefusesADoubledClip) {
    Testing::WriteContent("own.json", R"({"AnimationEventPairs": [{"Name": "a", "Infos": [{"frame": 9}]}]})");
    Testing::WriteContent("all.json", R"({"AnimationEventPairs": [{"Name": "a", "Infos": [{"frame": 3}]}]})");
    const auto table = AnimationEventContainer::LoadAnimationEvent("own", "all");
    // Asking twice for the same pair of resources must give the same table, not a second reading
    // of it.
    EXPECT_EQ(table, AnimationEventContainer::LoadAnimationEvent("own", "all"));
    ASSERT_EQ(table->at("a").size(), 2u);
    // The shared event stands at frame 3 and the prop's own at frame 9, so the merged list starts
    // with the shared one.
    EXPECT_TRUE(table->at("a").front().shared);

    GiveEvents(R"({"Name": "open"}, {"Name": "open"})");
    RunFor(0.2);
    // The error must appear as one line, though the controller goes on running for several frames
    // after it.
    EXPECT_EQ(std::ranges::count(Testing::TakeErrors(), '\n'), 1) << "reported once";
}

TEST_F(AnimatedProp, EventsOfAClipLineUpByFrameKindAndTextOnlyWithASharedResourceAndAResetReadsThemAgain) {
    Testing::WriteContent("mine.json", R"({"AnimationEventPairs": [{"Name": "a", "Infos": [
        {"frame": 45, "animEventCmd": "Sound", "paramStr": "b"}, {"frame": 45, "animEventCmd": "Sound", "paramStr": "B"},
        {"frame": 45, "animEventCmd": "LegacyParticle"}, {"frame": 6}]}]})");
    Testing::WriteContent("common.json", R"({"AnimationEventPairs": [{"Name": "a", "Infos": [{"frame": 45}]},
        {"Name": "z", "Infos": [{"frame": 1}]}]})");
    const auto order = [](const std::vector<AnimationEventInfo>& events) {
        std::string kinds;
        for (const auto& event : events)
            kinds += Concat(event.frame, EnumName(event.animEventCmd), event.paramStr, " ");
        return kinds;
    };
    // Without a shared resource the events keep the order of the file, even with frame 6 after
    // frame 45.
    const auto alone = AnimationEventContainer::LoadAnimationEvent("mine");
    EXPECT_EQ(order(alone->at("a")), "45Soundb 45SoundB 45LegacyParticle 6SoundEvent ") << "as written";
    EXPECT_FLOAT_EQ(alone->at("a").front().GetEventTime(), 1.5f);

    const auto merged = AnimationEventContainer::LoadAnimationEvent("mine", "common");
    // Merging sorts by frame, then by kind, then by text, where the capital "B" comes before "b".
    // An event written without a command reads as SoundEvent.
    EXPECT_EQ(order(merged->at("a")), "6SoundEvent 45LegacyParticle 45SoundB 45Soundb 45SoundEvent ");
    EXPECT_EQ(merged->at("z").size(), 1u) << "a clip only the shared resource has";

    GameManager::Reset.Raise();
    // The files have not changed, so the difference lies in the table object: after the reset it
    // has been built anew.
    EXPECT_NE(AnimationEventContainer::LoadAnimationEvent("mine", "common"), merged);
}

TEST_F(AnimatedProp, PlaysASeriesInTurnAndCallsBackOnce) {
    int finished = 0;
    AnimationSequence sequence;
    sequence.Set(*_model, [] { return ClipSeries{{"open"}, {"spin", 2.5f}, {"shut"}}; },
                 {.Finished = {this, [&] { ++finished; }}});
    // "open" takes its own length of one second and "spin" the given 2.5, so "spin" lasts until
    // 3.5. "shut" then ends at 4.5, inside the next 1.5 seconds of driving, and the callback comes
    // once.
    EXPECT_THAT(Drive(sequence, 3.3), testing::ElementsAre("open", "spin"));
    EXPECT_THAT(Drive(sequence, 1.5), testing::ElementsAre("spin", "shut"));
    EXPECT_EQ(finished, 1);

    // Set without a model goes on with the one given before. "spin" loops and would not end by
    // itself, so the duration of 5 stops the sequence, between 4.9 and 5.1 seconds.
    sequence.Set([] { return ClipSeries{{"spin"}}; }, {.Duration = 5});
    Drive(sequence, 4.9);
    EXPECT_TRUE(sequence.IsPlaying());
    Drive(sequence, 0.2);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(AnimatedProp, ALoopingSeriesIsDrawnAnewAndCanJumpToItsEnd) {
    AnimationElemWeighted element;
    element.elems = {{1, MakeClip("open"), {0.1f, 0.1f}}, {3, MakeClip("shut"), {0.1f, 0.1f}}};
    AnimationSequence sequence;
    // The function is asked for a new series on every round. With 0.1 seconds a clip that makes
    // about 50 draws in 5 seconds, far more than needed to see the clip change four times.
    sequence.Set(*_model, [&] { return element.Enumerate(); }, {.Loop = true});
    EXPECT_GT(Drive(sequence, 5).size(), 4u);

    sequence.Set([] { return ClipSeries{{"open"}, {"shut"}}; }, {});
    // Jumping to the end shows the last clip in its final pose, without playing the ones before
    // it.
    sequence.ToLast();
    EXPECT_EQ(_model->GetCurAnimState()->Name, "shut");
    EXPECT_EQ(_model->GetCurAnimState()->NormalizedTime(), 1);

    _model->GetNode()->DestroyNow();
    RunFrames();
    sequence.Set([] { return ClipSeries{{"open"}}; }, {});
    sequence.Update(); // Must not reach the model that has gone.
}

TEST(AnimationElements, SeriesYieldWhatTheirRecipesHoldAndWeightsOfNothingYieldNothing) {
    AnimationElemDirectional directional;
    directional.front = MakeClip("ahead");
    directional.left = MakeClip("left");
    ClipList clips;
    directional.CollectClips(clips);
    // Two clips were set but four come back, so a caller cannot take the count for the number of
    // clips that were given.
    EXPECT_EQ(clips.size(), 4u);
    EXPECT_EQ(directional.Enumerate(), ClipSeries());

    AnimationElem3State threeState;
    threeState.begin = MakeClip("rise");
    threeState.end = MakeClip("settle");
    // A missing middle clip stays in the series as an empty name, so the end keeps its third
    // place.
    EXPECT_EQ(threeState.Enumerate(), (ClipSeries{{"rise"}, {""}, {"settle"}}));

    AnimationElemWeighted weighted;
    weighted.elems = {{0, MakeClip("graze"), {2, 2}}, {0, MakeClip("sniff"), {2, 2}}};
    // When the weights add up to zero nothing can be drawn, and the result is an empty series and
    // not the first entry.
    EXPECT_EQ(weighted.Enumerate(), ClipSeries());
    AnimationElemWeighted3State weighted3State;
    weighted3State.elems = {{.weight = 0, .begin = MakeClip("rise")}};
    EXPECT_EQ(weighted3State.Enumerate(), ClipSeries());
}

TEST(AnimationElements, AWeightedChoiceFollowsTheWeightsAndDrawsItsDurationBetweenTheBounds) {
    AnimationElemWeighted element;
    element.elems = {{1, MakeClip("graze"), {1, 1}}, {3, MakeClip("sniff"), {2, 4}}};
    int sniffs = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const ClipSeries series = element.Enumerate();
        ASSERT_EQ(series.size(), 1u);
        // Only "sniff" has room between its bounds, so the duration is checked for that clip
        // alone.
        if (series[0].Clip != "sniff") continue;
        ++sniffs;
        EXPECT_GE(*series[0].Duration, 2);
        EXPECT_LE(*series[0].Duration, 4);
    }
    // Weights of 1 and 3 give "sniff" three quarters of 400 draws, which is 300. The standard
    // deviation is about 8.7, so a margin of 40 makes a chance failure very rare.
    EXPECT_NEAR(sniffs, 300, 40);
}

TEST(AnimationElements, AMoveSetSkipsTheSetsWhoseMotionsAllHaveConditions) {
    AnimationElemMoveSet element;
    element.CreateNew("ox");
    // The series has to come from this set and not from what CreateNew laid down before it.
    element.elems.push_back({.motions = {{.motion = MakeClip("trot"), .conditions = {.flag = ""}}}});
    EXPECT_EQ(element.Enumerate(), ClipSeries{{"trot"}});
}

TEST(AnimationBlendingController, TakesTheLongerFadeUnlessTheNewClipCutsIn) {
    auto& blending = *Node::Create("Ox")->Add<AnimationBlendingController>();
    // Without any Info the fade falls back to 0.3 seconds.
    EXPECT_EQ(blending.GetFadeTime("hit", "lie"), 0.3f);
    blending.Info.emplace().Clips = {{"lie", {0.8f, 0.5f}}, {"hit", {0.1f, -1}}};
    // The fade is the larger of the first clip's second number and the second clip's first number.
    // For "lie" and "hit" that is the larger of 0.5 and 0.1. A negative number, as "hit" has here,
    // gives no fade at all, whatever the other clip asks for.
    EXPECT_EQ(blending.GetFadeTime("hit", "lie"), 0);
    EXPECT_EQ(blending.GetFadeTime("walk", "lie"), 0.8f);
    EXPECT_EQ(blending.GetFadeTime("lie", "hit"), 0.5f);
}

} // namespace
} // namespace Tarvish
