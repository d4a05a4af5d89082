/*
 * Checks how an animation player moves a node, using clips so simple that the position tells the
 * time. One clip slides an arm from 0 to 10 in a second, so x is ten times the clip's time; the
 * other holds it at 100. The tests advance the player by hand and read the arm afterwards, so no
 * real time or frame loop is involved.
 */
#include "engine/animation/AnimationPlayer.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

class AnimationPlayerTest : public testing::Test {
protected:
    AnimationPlayerTest() {
        AddSlide("Out", 0, 10);
        AddSlide("Far", 100, 100);
    }

    /// Moves the arm along x in one second.
    void AddSlide(std::string name, float from, float to) {
        const AnimationTrack track{.NodeName = "Arm", .Positions = {{0, 1}, {{from, 0, 0}, {to, 0, 0}}}};
        _player->AddClip(std::make_shared<AnimationClip>(AnimationClip{name, 1, WrapMode::Default, {track}}));
    }

    float ArmAfter(float seconds) {
        _player->Advance(seconds);
        return _root->Find("Arm")->LocalPosition().x;
    }

    // The root is the parent, Figure. It must be declared before the player, which is added to it;
    // both exist before the constructor's body adds clips.
    Node* _root = Node::Create("Arm", Node::Create("Figure"))->Parent();
    AnimationPlayer* _player = _root->Add<AnimationPlayer>();
};

TEST_F(AnimationPlayerTest, WrapModesDecideWhatFollowsTheEnd) {
    // After 1.25 s a loop is at 0.25 of its second run, and a ping-pong is on its way back at
    // 0.75. Default and Hold both leave the arm at 10, but only Hold goes on playing.
    const std::tuple<WrapMode, float, bool> cases[] = {{WrapMode::Default, 10, false},
                                                       {WrapMode::Loop, 2.5f, true},
                                                       {WrapMode::PingPong, 7.5f, true},
                                                       {WrapMode::Hold, 10, true}};
    for (const auto& [wrap, position, playing] : cases) {
        _player->Stop();
        _player->State("Out")->Wrap = wrap;
        _player->Play("Out");
        EXPECT_FLOAT_EQ(ArmAfter(1.25f), position);
        EXPECT_EQ(_player->IsPlaying("Out"), playing);
        // The time of a playing state runs on past the clip's length unwrapped; a clip that ended
        // by itself is back at 0.
        EXPECT_FLOAT_EQ(_player->State("Out")->Time, playing ? 1.25f : 0);
    }
}

TEST_F(AnimationPlayerTest, ACrossFadeBlendsAndEndsOnTimeThoughAskedForEveryFrame) {
    _player->Play("Far");
    _player->CrossFade("Out", 0.5f);
    // Halfway through the fade both clips weigh the same, with Out at 2.5.
    EXPECT_FLOAT_EQ(ArmAfter(0.25f), (100 + 2.5f) / 2);
    // Asking again must not restart the fade, or Far would still pull the arm away from 5 below.
    _player->CrossFade("Out", 0.5f);
    EXPECT_FLOAT_EQ(ArmAfter(0.25f), 5);
    EXPECT_FALSE(_player->IsPlaying("Far"));
}

TEST_F(AnimationPlayerTest, SamplesOnDemandAndPlaysBackward) {
    EXPECT_FALSE(_player->Play("Nothing"));
    _player->Play("Out");
    _player->State("Out")->SetNormalizedTime(0.8f);
    _player->Sample();
    EXPECT_FLOAT_EQ(_root->Find("Arm")->LocalPosition().x, 8);
    _player->State("Out")->Speed = -2;
    // At speed -2 a quarter second takes off 0.5, from 0.8 to 0.3. The next would reach -0.2, so
    // the clip stops at its start.
    EXPECT_FLOAT_EQ(ArmAfter(0.25f), 3);
    EXPECT_FLOAT_EQ(ArmAfter(0.25f), 0);
    EXPECT_FALSE(_player->IsPlaying());
}

TEST_F(AnimationPlayerTest, SurvivesReplacedNodesAndClips) {
    _player->Play("Out");
    ArmAfter(0.1f);
    _root->Find("Arm")->DestroyNow();
    // The player must find the new arm by name; 0.1 s and 0.4 s together give 5.
    Node::Create("Arm", _root);
    EXPECT_FLOAT_EQ(ArmAfter(0.4f), 5);

    const Ref<AnimationState> state = _player->State("Out");
    // A clip added under a name in use replaces the old one, which ends its state and its playing.
    AddSlide("Out", 50, 50);
    EXPECT_FALSE(state);
    EXPECT_FALSE(_player->IsPlaying());
}

} // namespace
} // namespace Tarvish
