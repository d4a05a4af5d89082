/*
 * Feeds made-up device events to the input layer through Input::Inject, steps frames, and checks
 * what the queries answer. Events wait in order until RunFrames takes them in, so the point at
 * which a frame is run decides what each expectation sees. Key states are spread over several
 * frames so that a short press is not lost, while Keystrokes gives all that was typed at once.
 */
#include "engine/input/Input.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

TEST(Input, AClickWithinOneFrameIsSpreadOutAndSeenWhereItHappened) {
    Input::Inject::Mouse({10, 20});
    Input::Inject::Key(KeyCode::Mouse0, true);
    // Down and up arrive before any frame has run. The first frame shows only the press and the
    // second the release, or a quick click would never be seen.
    Input::Inject::Key(KeyCode::Mouse0, false);
    Input::Inject::Mouse({50, 20});
    RunFrames();
    EXPECT_TRUE(Input::WentDown(KeyCode::Mouse0) && Input::IsHeld(KeyCode::Mouse0));
    RunFrames();
    EXPECT_TRUE(Input::WentUp(KeyCode::Mouse0) && !Input::WentDown(KeyCode::Mouse0));
    // The release happened at x 10, so the later move is held back until the third frame, whose
    // delta is 50 - 10 = 40.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    RunFrames();
    EXPECT_EQ(Input::MouseDelta(), Vector2(40, 0));
}

TEST(Input, AFingerGoesThroughItsPhases) {
    Input::Inject::Finger(7, {1, 1}, true);
    // Both reports precede the first frame: it shows Began, the next shows the move from x 1 to 4,
    // and the third has nothing new, hence Stationary.
    Input::Inject::Finger(7, {4, 1}, true);
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Stationary}) {
        RunFrames();
        EXPECT_EQ(Input::Touches().at(0).State, phase);
    }
    Input::Inject::Finger(7, {4, 1}, false);
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).State, Touch::Phase::Ended);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, KeystrokesKeepTheirOrderAndLosingTheFocusLetsGo) {
    Input::Inject::Composition("하");
    Input::Inject::Text("한");
    Input::Inject::Key(KeyCode::LeftShift, true);
    Input::Inject::Key(KeyCode::LeftArrow, true);
    Input::Inject::ReleaseAll();
    RunFrames();
    const auto& strokes = Input::Keystrokes();
    // The composition and the release make no strokes, which leaves the text, Shift and the arrow.
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].Text, "한");
    EXPECT_TRUE(strokes[2].Key == KeyCode::LeftArrow && strokes[2].Shift);
    EXPECT_EQ(Input::Composition(), "");
    RunFrames();
    EXPECT_FALSE(Input::IsAnyHeld());
}

TEST(Input, AFrameTakesAllThatWasTypedSinceTheLastWhileTheKeysAreSeenHeldAFrameEach) {
    // As a window reports quick typing: each key goes down, types its letter and comes up before the next frame.
    const std::string word = "Hello";
    Input::Inject::Key(KeyCode::LeftShift, true);
    for (const char letter : word) {
        // Counts from KeyCode::A, so the letter keys must have consecutive values: 'H' becomes
        // 'h', which is A + 7.
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + std::tolower(letter) - 'a');
        Input::Inject::Key(key, true);
        Input::Inject::Text(std::string(1, letter));
        Input::Inject::Key(key, false);
        if (letter == 'H') Input::Inject::Key(KeyCode::LeftShift, false);
    }
    Input::Inject::Key(KeyCode::Backspace, true);
    RunFrames();
    std::string typed;
    std::vector<bool> shifted;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        typed += stroke.Text.empty() ? "." : stroke.Text;
        shifted.push_back(stroke.Shift);
    }
    // Shift, then a key and its letter each, and the backspace that followed them.
    EXPECT_EQ(typed, "..H.e.l.l.o.");
    EXPECT_TRUE(shifted[1]) << "H was struck with Shift held";
    EXPECT_FALSE(shifted[3]) << "e was struck after Shift let go";
    // Held states lag behind the strokes: H is down in this frame while E still waits its turn.
    EXPECT_TRUE(Input::WentDown(KeyCode::H));
    EXPECT_FALSE(Input::WentDown(KeyCode::E));
    RunFrames();
    EXPECT_TRUE(Input::Keystrokes().empty());
    EXPECT_TRUE(Input::WentUp(KeyCode::H));
    // Enough frames for the queued presses to play out. Backspace got no release and stays held.
    for (int frame = 0; frame < 16; ++frame) RunFrames();
    EXPECT_TRUE(Input::IsHeld(KeyCode::Backspace));
    EXPECT_FALSE(Input::IsHeld(KeyCode::O));
}

TEST(Input, LosingTheFocusLiftsEveryFingerEvenOneThatHasJustBegun) {
    Input::Inject::Finger(1, {10, 10}, true);
    RunFrames();
    Input::Inject::Finger(2, {50, 10}, true);
    Input::Inject::ReleaseAll();
    const auto phases = [] {
        std::vector<std::pair<int, Touch::Phase>> result;
        for (const Touch& touch : Input::Touches()) result.emplace_back(touch.FingerId, touch.State);
        return result;
    };
    RunFrames();
    // Finger 2 began and was lifted within one frame, so its end is put off by a frame to let
    // Began be seen.
    EXPECT_THAT(phases(), testing::ElementsAre(std::pair{1, Touch::Phase::Ended}, std::pair{2, Touch::Phase::Began}));
    RunFrames();
    EXPECT_THAT(phases(), testing::ElementsAre(std::pair{2, Touch::Phase::Ended}));
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace
} // namespace Tarvish
