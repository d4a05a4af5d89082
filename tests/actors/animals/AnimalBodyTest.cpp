/*
 * Checks an animal's body without its AI: how motions are chosen by speed, weight and purpose, and
 * how clips, turning, fading, bones, hits, eyes and the mark behave. The framework tests work on
 * motion data built in place or on freshly instantiated models, while the AnimalBody fixture gives
 * every test its own mossback. Play sets the clip's time at once, so that is read directly; pose,
 * eyes, yaw and opacity are read after some time has run.
 */
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/animation/elements/WeightedMotion.h"
#include "actors/player/PlayerBehavior.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// An empty flag leaves the motion without a condition.
MoveMotionInfo Moving(float speed, std::string flag = "") {
    MoveMotionInfo info;
    info.base_move_speed = speed;
    info.conditions.flag = std::move(flag);
    return info;
}

TEST(AnimalFramework, AMoveSetTakesTheFirstUnconditionedMotionOfTheNearestSpeed) {
    MoveSet set{.motions = {Moving(100), Moving(250), Moving(30, "leg_injury"), Moving(400)}};
    const struct {
        float Speed;
        float Chosen;
    } cases[] = {{180, 250}, {175, 100}, {10000, 400}, {20, 100}};
    // 180 is 70 from 250 and 80 from 100. 175 is 75 from both, and the earlier entry wins. For 20
    // the motion at 30 would be nearest, but its condition rules it out and 100 is taken.
    for (const auto& [speed, chosen] : cases) {
        const MoveMotionInfo* motion = set.GetMoveMotion(speed);
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->base_move_speed, chosen) << speed;
    }
    EXPECT_EQ(MoveSet{.motions = {Moving(100, "leg_injury")}}.GetMoveMotion(100), nullptr);
}

TEST(AnimalFramework, AWeightedChoiceFollowsTheWeightsAndDrawsALoopWithinItsDuration) {
    // The weights add up to 4, so the first motion is due 1000 of 4000 draws. The tolerance of 200
    // is some seven standard deviations, wide enough that chance does not fail the test.
    const std::vector<WeightedMotion> motions{{.weight = 1}, {.weight = 0}, {.weight = 3, .duration = {2, 5}}};
    int first = 0;
    constexpr int Draws = 4000;
    for (int draw = 0; draw < Draws; ++draw) {
        const WeightedMotion* drawn = WeightedMotion::GetMotion(motions);
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(drawn, &motions[1]) << "a weight of nothing is never drawn";
        if (drawn == &motions[0]) ++first;
        const auto length = motions[2].Draw().Duration;
        ASSERT_TRUE(length.has_value());
        EXPECT_TRUE(*length >= 2 && *length <= 5) << *length;
    }
    EXPECT_NEAR(first, Draws / 4, Draws / 20) << "about one time in four";
    // With no weight above zero there is nothing to draw, and the answer is null.
    EXPECT_EQ(WeightedMotion::GetMotion(std::vector<WeightedMotion>{{.weight = 0}, {.weight = -1}}), nullptr);
}

TEST(AnimalFramework, AModelsMotionsAreFoundByPurposeAndLoadedUnderTheirOwnNames) {
    auto* body = Templates::Instantiate<AnimalBehavior>("Models/Animals/tuftling");
    ASSERT_NE(body, nullptr);
    const AnimalFrameworkResource* motions = body->FrameworkResource();
    ASSERT_NE(motions, nullptr);
    EXPECT_EQ(motions->FirstClipOf("stand"), "Stand");
    EXPECT_EQ(motions->FirstClipOf("groggy"), "Groggy");
    EXPECT_EQ(motions->GetAnimationElements("fly"), nullptr);
    for (const char* clip : {"Stand", "Idle", "Walk", "Run", "Eat", "Sleep", "Dead", "Attack"})
        EXPECT_NE(body->Anim()->GetClip(clip), nullptr) << clip;

    AnimalFrameworkResource authored;
    // Without a list of files the authored motions are there. With one, further down,
    // "attack_normal" is missing because no file in the list provides it.
    authored.CreateNew("Wolf", nullptr);
    EXPECT_NE(authored.GetAnimationElements("knock_back_motion_map"), nullptr);
    EXPECT_NE(authored.GetAnimationElements("attack_strong"), nullptr);
    const std::vector<std::string> files{"NPC@Wolf_Attack01.fbx", "Wolf_Run.fbx"};
    AnimalFrameworkResource fromFiles;
    fromFiles.CreateNew("wolf", &files);
    EXPECT_NE(fromFiles.GetAnimationElements("wolf_attack01"), nullptr);
    EXPECT_EQ(fromFiles.GetAnimationElements("attack_normal"), nullptr);
}

// Each kind's own table of cross-fades: a blow cuts in, sleep is eased into, a clip without an entry takes the default.
TEST(AnimalFramework, EachKindCrossFadesByItsOwnTable) {
    for (const char* kind : {"mossback", "reedrunner", "thorntail", "tuftling"}) {
        auto* body = Templates::Instantiate<AnimalBehavior>(Concat("Models/Animals/", kind));
        ASSERT_NE(body, nullptr) << kind;
        Testing::RunFor(0.1);
        // The same clip is playing for each kind, so the fade times asked for below all start from
        // Stand.
        body->Play("Stand", true);
        EXPECT_EQ(body->GetFadeTime("Blow"), 0) << kind;
        EXPECT_GT(body->GetFadeTime("Sleep"), 0.3f) << kind;
        EXPECT_FLOAT_EQ(body->GetFadeTime("Groggy"), 0.3f) << kind;
    }
}

class AnimalBody : public testing::Test {
protected:
    AnimalBehavior& Body = *Templates::Instantiate<AnimalBehavior>("Models/Animals/mossback");
};

TEST_F(AnimalBody, ALoopingMotionGoesOnWhileAnyOtherRepeatStartsAgain) {
    const float length = Body.Play("Walk", true);
    ASSERT_GT(length, 0);
    Testing::RunFor(0.5);
    const float walked = Body.GetCurAnimState()->Time;
    EXPECT_GT(walked, 0.3f);
    EXPECT_EQ(Body.Play("Walk", true), length);
    // Exact equality holds because no frame has run in between: the second Play left the running
    // loop alone and returned the same length.
    EXPECT_EQ(Body.GetCurAnimState()->Time, walked);

    Body.Play("Blow");
    Testing::RunFor(0.2);
    Body.Play("Blow");
    EXPECT_EQ(Body.GetCurAnimState()->Time, 0);

    // The third argument starts a clip part way in. 3 s lies past the end of Blow, so its time is
    // held at the clip's length, while the looping Idle below does start at 3.
    const float blow = Body.Play("Blow", false, 3);
    EXPECT_EQ(Body.GetCurAnimState()->Time, blow);
    Body.Play("Idle", true, 3);
    EXPECT_EQ(Body.GetCurAnimState()->Time, 3);
    // A clip that the body does not have returns a length of 0 and leaves nothing playing, not
    // even the Idle from before.
    EXPECT_EQ(Body.Play("Fly", true), 0);
    EXPECT_EQ(Body.GetCurAnimState(), nullptr);
}

TEST_F(AnimalBody, TurnsTheShortWayAtItsSpeed) {
    Body.TurnToYaw(350, true);
    Body.SetRotateSpeed(20);
    Body.TurnToYaw(10, false);
    Testing::RunFor(0.5);
    // From 350 to 10 the short way is 20 degrees up through 0. At 20 degrees a second it is at 0
    // after half a second; the long way round would have it at 340. DeltaAngle compares across the
    // wrap.
    EXPECT_NEAR(DeltaAngle(Body.CurrentYaw(), 0), 0, 1.5f);
    Testing::RunFor(1);
    // It stops within a degree of its goal.
    EXPECT_NEAR(DeltaAngle(Body.CurrentYaw(), 10), 0, 1);
}

TEST_F(AnimalBody, FadesOutOverFiveSecondsUnlessItComesBack) {
    const Ref<Node> node = Body.GetNode();
    int destroyed = 0;
    Body.Destroyed.Add(&Testing::Sandbox::Current(), [&](AnimalBehavior*) { ++destroyed; });
    Body.Disappear();
    // Coming back this early in the fade must restore full opacity and call off the destruction;
    // the count of 1 at the end confirms that nothing was reported for this first fade.
    Testing::RunFor(0.05);
    Body.Appear();
    Testing::RunFor(1);
    EXPECT_EQ(Body.Opacity(), 1);

    Body.Disappear();
    Testing::RunFor(2.6);
    EXPECT_NEAR(Body.Opacity(), 0.5f, 0.05f);
    // Now 5.0 s in all: the node is still there, and within the next 0.3 s it is gone.
    Testing::RunFor(2.4);
    EXPECT_TRUE(node);
    Testing::RunFor(0.3);
    EXPECT_FALSE(node);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AnimalBody, BodyPartsFallBackToTheBodyWhereItHasNoSuchBone) {
    using Part = Shared::Battle::BodyPart;
    EXPECT_EQ(Body.GetBodyPartTransform(Part::Head)->Name, "Bip001_Head");
    EXPECT_EQ(Body.GetBodyPartTransform(Part::Tail)->Name, "Bip001_Tail3");
    const Vector3 right = Body.FindTransformByName("Bip001_R_Hand")->Position();
    // Given a position, the arm is resolved to a bone near it; this point lies 5 units from the
    // right hand.
    EXPECT_EQ(Body.GetBodyPartTransform(Part::Arm, false, right + Vector3(-5, 0, 0))->Name, "Bip001_R_Hand");

    Node* bare = Node::Create("Bare");
    bare->Add<AnimationPlayer>();
    auto* plain = bare->Add<AnimalBehavior>();
    // The bare node has no bones, so the body's own node stands in; with true as the second
    // argument that fallback is refused and the answer is null.
    EXPECT_EQ(plain->GetBodyPartTransform(Part::Arm), bare);
    EXPECT_EQ(plain->GetBodyPartTransform(Part::Arm, true), nullptr);
}

// Two bodies in one place and pose: only the struck one jerks, and only while it plays a clip.
TEST_F(AnimalBody, AHitJerksABodyInMotionAndLeavesACarcassStill) {
    Testing::MakeCamera();
    // Flinches are for bodies that a player near by sees.
    PlayerBehavior::SetLocalPlayer(&Testing::MakePlayer(true, {0, 0, -200}));
    auto& spared = *Templates::Instantiate<AnimalBehavior>("Models/Animals/mossback");
    // Both bodies play the same clips from the same moment, so any distance between their heads
    // comes from the hit.
    const auto apart = [&] {
        return glm::distance(Body.FindTransformByName("Bip001_Head")->Position(),
                             spared.FindTransformByName("Bip001_Head")->Position());
    };
    for (auto* body : {&Body, &spared}) body->Play("Stand", true);
    Testing::RunFrames(3);
    Body.OnTakeDamage({.Value = 5}, nullptr);
    // Measured while the jerk is still under way; the full second below lets it die down before
    // both are set dead.
    Testing::RunFor(0.18);
    EXPECT_GT(apart(), 1);

    Testing::RunFor(1);
    for (auto* body : {&Body, &spared}) body->SetAsDead();
    Testing::RunFrames(3);
    // The second hit is meant for a body that plays nothing, so the Dead clip must not be running
    // any more.
    ASSERT_FALSE(Body.IsAnimPlaying());
    Body.OnTakeDamage({.Value = 5}, nullptr);
    Testing::RunFor(0.18);
    EXPECT_LT(apart(), 0.01f);
}

// What a camera does not see is not posed after its clip nor lit: the body counts as drawn only while in view.
TEST_F(AnimalBody, CountsAsDrawnWhileACameraHasItInView) {
    Testing::MakeCamera();
    Testing::RunFrames(2);
    EXPECT_TRUE(Body.WillBeRendered());
    Body.SetCurrentPosition({50000, 0, 50000});
    Testing::RunFrames(2);
    EXPECT_FALSE(Body.WillBeRendered());

    Node* bare = Node::Create("Bare");
    bare->Add<AnimationPlayer>();
    EXPECT_TRUE(bare->Add<AnimalBehavior>()->WillBeRendered()) << "nothing to draw is never out of view";
}

TEST_F(AnimalBody, DeathClosesTheEyesAndASleeperKeepsThemShut) {
    Testing::RunFor(0.1);
    EXPECT_NE(Body.GetEyeStatus(), AnimalBehavior::EyeStatus::Invalid);
    Body.Play("Sleep", true);
    Testing::RunFor(0.1);
    EXPECT_EQ(Body.GetEyeStatus(), AnimalBehavior::EyeStatus::Closed);
    Body.Play("Stand", true);
    Testing::RunFor(0.4);
    int died = 0;
    // Adds 10 for a death reported as from the start and 1 for any other, so a total of 10 means
    // exactly one report, and of the first kind.
    Body.Died.Add(&Testing::Sandbox::Current(), [&](CharacterBehavior*, bool fromInit) { died += fromInit ? 10 : 1; });
    Body.SetAsDead();
    Testing::RunFor(0.1);
    EXPECT_EQ(died, 10);
    EXPECT_EQ(Body.GetEyeStatus(), AnimalBehavior::EyeStatus::Closed);
    EXPECT_EQ(Body.CurrentAnimClipName(), "Dead");
}

// The mark's effect runs down over a minute: a mark with 20 s left joins it 40 s in, and it goes once the server's
// buffered clock has passed the mark's end.
TEST_F(AnimalBody, AMarkJoinsItsMinuteMidwayAndGoesWhenItRunsOut) {
    AssetBundleManager::Instance()->Initialize();
    const double now = Connections::Frontend().GetBufferedServerTime();
    Body.SetSurvivalGauge(Body.Life, CharacterBehavior::Gauges{{"target_marker", Gauge({{now, 20}, {now + 20, 0}})}});
    Testing::RunFor(0.1);
    const Node* countdown = Body.GetNode()->FindDescendant("Countdown");
    ASSERT_NE(countdown, nullptr);
    const auto& ring = countdown->Get<ParticleSystem>()->Particles();
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_NEAR(ring[0].Age, 40, 0.3f);
    EXPECT_TRUE(countdown->IsActive());

    Testing::RunFor(20);
    // Either is enough for the mark to be gone: the node switched off, or its particles run out.
    EXPECT_FALSE(countdown->IsActive() && countdown->Get<ParticleSystem>()->IsAlive());
}

} // namespace
} // namespace Tarvish
