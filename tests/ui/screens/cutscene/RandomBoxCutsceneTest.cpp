/*
 * Plays the box-opening cut-scene frame by frame and checks how drags on the tape drive it, from
 * the waiting box to the end callback. The fixture loads one box and hands each test a scene whose
 * unboxing animation is current; tests then set that animation's time, drag through Unbox and step
 * frames. The cut-scene is reached through the loader's current scene, so the helpers look it up
 * afresh at each call. Two tests at the end use no fixture: one opens a cut-scene group that has
 * no overlay, the other stops a camera wiggle.
 */
#include "actors/model/AnimatingModel.h"
#include "app/Preferences.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Frame.h"
#include "render/cutscene/CameraWiggle.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBoxScene.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cutscene/CutsceneGroup.h"
#include "ui/screens/shop/RandomBoxCutsceneUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Cutscene::Loader;
using Cutscene::RandomBoxScene;

// Loop counts below are times at this step: 30 frames make one second, 90 three and 120 four.
constexpr double FrameSeconds = 1.0 / 30;

/// A bought box on its stage, waiting for its tape to be pulled.
class RandomBoxCutscene : public testing::Test {
protected:
    // The screens must start first, since the group that owns the end callback is found among
    // them. Loading takes frames, so the set-up runs on until the unboxing animation is current,
    // and tests may use Tape() at once.
    void SetUp() override {
        StartScreens({"cutscene/", "curtains/"});
        AssetBundleManager::Instance()->Initialize();
        Group = UIManager::FindScript<CutsceneGroup>();
        ASSERT_NE(Group, nullptr);
        RandomBoxScene::Load({Group, [this] { ++Ended; }}, RandomBoxScene::BoxType::X1);
        ASSERT_TRUE(RunUntil([] { return Tape() != nullptr; }, FrameSeconds))
            << "the box never came to wait for its tape";
    }

    // Null when nothing plays or when the current cut-scene is of another kind.
    static RandomBoxScene* Scene() { return dynamic_cast<RandomBoxScene*>(Loader::Current()); }

    // Null both before the box waits and after it has moved on to another animation, so tests use
    // it to detect the opening as well. Check it again after stepping frames before using the
    // result.
    static AnimationState* Tape() {
        AnimationState* state = Scene() && Scene()->Box() ? Scene()->Box()->GetCurAnimState() : nullptr;
        return state && state->Name == RandomBoxScene::UnboxingAnimation ? state : nullptr;
    }

    /// Where the tape stands after a drag, before any frame lets it run on.
    static float After(float dx, float dy) {
        // Each call starts again from 0.3, so drags do not add up and there is room to move either
        // way.
        Tape()->SetNormalizedTime(0.3f);
        Scene()->Unbox(dx, dy);
        return Tape()->NormalizedTime();
    }

    CutsceneGroup* Group = nullptr;
    // Counts the endings of the set-up's box only; boxes that a test loads bring their own
    // callback.
    int Ended = 0;
};

TEST_F(RandomBoxCutscene, OnlyADragAlongTheTapeMovesIt) {
    EXPECT_NE(dynamic_cast<RandomBoxCutsceneUI*>(Group->CurrentCutsceneUI()), nullptr);
    EXPECT_GT(Scene()->TapeLength(), 40) << "the tape is seen on screen";
    EXPECT_FLOAT_EQ(Tape()->Speed, 0) << "the box holds still until the player drags";
    EXPECT_FLOAT_EQ(After(10, -5), 0.3f) << "across the tape";
    EXPECT_GT(After(10, 5), 0.3f);
    EXPECT_LT(After(-10, -5), 0.3f);
    EXPECT_GT(After(10, 0), 0.3f);
    // From 0.3, half a length adds 0.5 and gives 0.8.
    EXPECT_NEAR(After(Scene()->TapeLength() / 2, 0), 0.8f, 1e-3) << "half the tape's length is half the animation";
    // Five lengths back from 0.3 would be -4.7, which is held at 0.
    EXPECT_FLOAT_EQ(After(-5 * Scene()->TapeLength(), 0), 0) << "it cannot go back past its start";
}

// The tape's tearing starts to sound only as it is first pulled forward from its start.
TEST_F(RandomBoxCutscene, OnlyAForwardDragFromTheTapesStartSoundsItsTearing) {
    SoundManager::Instance()->Initialize();
    // The banks load over several frames; the limit of 200 keeps a failed load from hanging the
    // test.
    for (int frame = 0; frame < 200 && SoundManager::Instance()->BankLoadState() != SoundBanksLoader::State::Loaded;
         ++frame)
        Frame::Step(FrameSeconds);
    std::vector<std::string> heard;
    const Owner listening;
    Audio::Posted().Add(&listening, [&](std::string_view event) { heard.emplace_back(event); });
    // Returns the running total of beginnings heard, not those of this drag, so an unchanged
    // number means silence. The frame is stepped before counting.
    const auto drag = [&](float dx, float dy) {
        Scene()->Unbox(dx, dy);
        Frame::Step(FrameSeconds);
        return std::ranges::count(heard, RandomBoxScene::UnboxingBeginningSound);
    };
    Tape()->SetNormalizedTime(0);
    EXPECT_EQ(drag(10, 5), 1);
    EXPECT_EQ(drag(10, 5), 1) << "the tape has left its start";
    Tape()->SetNormalizedTime(0);
    EXPECT_EQ(drag(-10, -5), 1) << "a drag back";
    EXPECT_EQ(drag(10, 5), 2) << "forward again from its start";
}

TEST_F(RandomBoxCutscene, ALetGoTapeSlowsToAStopButRunsOnPastItsEndPoint) {
    Tape()->SetNormalizedTime(0.1f);
    Scene()->Unbox(1, 1);
    for (int frame = 0; frame < 90; ++frame) Frame::Step(FrameSeconds);
    ASSERT_NE(Tape(), nullptr);
    EXPECT_LT(Tape()->NormalizedTime(), 0.5f);
    EXPECT_NEAR(Tape()->Speed, 0, 0.01f);

    // The same small drag as before, so only the starting point, 0.75 instead of 0.1, makes the
    // difference.
    Tape()->SetNormalizedTime(0.75f);
    Scene()->Unbox(1, 1);
    for (int frame = 0; frame < 30 && Tape(); ++frame) Frame::Step(FrameSeconds);
    EXPECT_EQ(Tape(), nullptr) << "the box has gone on to burst open";
    for (int frame = 0; frame < 120 && Loader::IsPlaying(); ++frame) Frame::Step(FrameSeconds);
    EXPECT_FALSE(Loader::IsPlaying());
    EXPECT_EQ(Ended, 1);
}

// A glint sweeps over the box while it waits for its tape to be pulled, and is gone once it bursts open.
TEST_F(RandomBoxCutscene, AGlintDrawsTheEyeToTheWaitingBoxUntilItOpens) {
    // Needs a living scene with a box, as it dereferences both. Renderers lacking a material or
    // shader count as nothing.
    const auto glints = [] {
        int shown = 0;
        for (const Renderer* renderer : Scene()->Box()->GetNode()->GetAllInChildren<Renderer>()) {
            const auto material = renderer->SharedMaterial();
            shown += material && material->GetShader() && material->GetShader()->Name() == "Tarvish/Custom/Blink";
        }
        return shown;
    };
    EXPECT_GT(glints(), 0) << "a copy of the box's meshes in the glint's light";
    Tape()->SetNormalizedTime(0.75f);
    // A whole length is more than the quarter of the animation that is left.
    Scene()->Unbox(Scene()->TapeLength(), 0);
    for (int frame = 0; frame < 30 && Tape(); ++frame) Frame::Step(FrameSeconds);
    ASSERT_EQ(Tape(), nullptr) << "the box has gone on to burst open";
    EXPECT_EQ(glints(), 0);
}

TEST_F(RandomBoxCutscene, SkippingEndsItOnceAndASecondBoxWaitsForNothing) {
    int second = 0;
    RandomBoxScene::Load({Group, [&] { ++second; }}, RandomBoxScene::BoxType::X10);
    for (int frame = 0; frame < 10; ++frame) Frame::Step(FrameSeconds);
    EXPECT_NE(Tape(), nullptr) << "the first box still waits";

    // The repeated call must not run the end callback again.
    Loader::UnloadCutscene();
    Loader::UnloadCutscene();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(FrameSeconds);
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(second, 0) << "a box asked for while another plays is dropped";
    EXPECT_FALSE(Loader::IsPlaying());
    EXPECT_EQ(Group->CurrentCutsceneUI(), nullptr);
    EXPECT_FALSE(Group->IsOpened());
}

// The hand that shows how to pull the tape is shown while the first three boxes of the device wait, and never again;
// the count is the device's, kept with its preferences.
TEST_F(RandomBoxCutscene, TheTapeGuideShowsForTheFirstThreeBoxesOfTheDeviceOnly) {
    auto* ui = dynamic_cast<RandomBoxCutsceneUI*>(Group->CurrentCutsceneUI());
    ASSERT_NE(ui, nullptr);
    const Node& guide = *ui->GetNode()->Find("Guide");
    // Box 1 is the set-up's. The guide node is fetched once, so the loop relies on one overlay
    // serving all five boxes.
    for (int box = 1; box <= 5; ++box) {
        if (box > 1) {
            Loader::UnloadCutscene();
            // A box loaded while another still plays is dropped, so the old one must be gone
            // first.
            ASSERT_TRUE(RunUntil([] { return !Loader::IsPlaying(); }, FrameSeconds));
            RandomBoxScene::Load({Group, [] {}}, RandomBoxScene::BoxType::X1);
            ASSERT_TRUE(RunUntil([] { return Tape() != nullptr; }, FrameSeconds)) << box;
        }
        EXPECT_EQ(guide.IsActive(), box <= 3) << box;
        // The stored count runs 1, 2, 3, 3, 3, which takes a device with no count yet.
        EXPECT_EQ(Preferences::GetInt(RandomBoxCutsceneUI::GuideCountKey), std::min(box, 3)) << box;
    }
    Tape()->SetNormalizedTime(0.75f);
    Scene()->Unbox(Scene()->TapeLength(), 0);
    for (int frame = 0; frame < 30 && Tape(); ++frame) Frame::Step(FrameSeconds);
    EXPECT_FALSE(guide.IsActive()) << "the box has opened";
}

TEST(CutsceneGroupTest, WithoutAnOverlayItCallsBackAtOnceAndStaysClosed) {
    // The group gets no child nodes, so there is no overlay to open. No frame is stepped in this
    // test: both callbacks must run inside the calls themselves.
    auto* group = MakeInterface(R"(<Node name="Cutscenes"><CutsceneGroup/></Node>)")->Get<CutsceneGroup>();
    int opened = 0;
    int closed = 0;
    group->Open(Cutscene::Type::RandomBox, {group, [&] { ++opened; }});
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(group->IsOpened());
    EXPECT_EQ(group->CurrentCutsceneUI(), nullptr);
    group->Close({group, [&] { ++closed; }});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(group->Close()) << "Back never ends a cut-scene";
}

TEST(CameraWiggleTest, AStoppedWiggleKeepsItsOffset) {
    Node* node = Node::Create("Camera");
    auto* wiggle = node->Add<Cutscene::CameraWiggle>();
    wiggle->Play(true);
    for (int frame = 0; frame < 20; ++frame) Frame::Step(FrameSeconds);
    wiggle->Play(false);
    // Held by value, so the later comparison is with the offset at the moment of stopping. It must
    // differ from zero, or a wiggle that never moved would pass.
    const Vector3 offset = wiggle->Offset();
    EXPECT_NE(offset, Vector3());
    for (int frame = 0; frame < 20; ++frame) Frame::Step(FrameSeconds);
    EXPECT_EQ(wiggle->Offset(), offset);
    EXPECT_EQ(node->LocalPosition(), offset);
}

} // namespace
} // namespace Tarvish::Testing
