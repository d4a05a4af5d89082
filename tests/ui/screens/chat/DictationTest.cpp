/*
 * Drives dictation in the PC chat window from press to release, with recordings in place of a
 * microphone and a visiting client that receives what is sent. Hold presses or frees the button,
 * Pass and AwaitRecognition let frames run, and the tests then look at the preview, the button's
 * size and the lines the visitor got. How long the button is held decides the outcome: about a
 * second is a hold, a few tenths a tap. Two tests at the end check the word filter and the wave
 * bars without a session.
 */
#include "app/platform/Platform.h"
#include "audio/speech/SpeechToText.h"
#include "engine/audio/SpeechRecognizer.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "net/messages/social/Chat.h"
#include "support/client/IslandSession.h"
#include "support/engine/Handsets.h"
#include "support/engine/Sandbox.h"
#include "support/engine/SpokenPhrase.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/speech/STTController.h"
#include "ui/screens/chat/speech/STTPreviewWidget.h"
#include "ui/screens/chat/speech/STTWaveWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using UI::STTController;
using UI::STTPreviewWidget;

// Time moves in whole frames of 0.05 seconds, rounded up: 0.12 seconds runs three frames, and zero
// runs none.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class Dictation : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Speech::FeedRecording(SpokenPhrase("hello world", Sandbox::Current().Folder));
        LandPastTheCurtain();
        _visitor.emplace(Island->EnterAsVisitor("Friday"));
        Pass(0.5);
        // Throws away what the visitor received on entering, so that later reads hold only what
        // the test caused.
        _visitor->Take();
        Strike(KeyCode::Return); // The PC chat window opens.
        Pass(0.2);
        // The preview is inactive until the button is pressed, so the search has to include
        // inactive nodes.
        _preview = Named("Speech").GetInChildren<STTPreviewWidget>(Inactive::Include);
    }
    // Recognition is cancelled before its recording is taken away, and the visitor leaves before
    // the island session that it entered is torn down.
    void TearDown() override {
        Handset::Install(nullptr);
        Speech::Cancel();
        Speech::FeedRecording({});
        _visitor.reset();
        IslandSession::TearDown();
    }

    // The pointer moves only for the press; letting go happens wherever it is, even though the
    // button has changed size meanwhile.
    void Hold(bool held) {
        if (held) MoveMouse(ScreenCenterOf(Named("Speak")));
        SetKey(KeyCode::Mouse0, held);
    }
    /// Runs frames until the recogniser has finished and the controller is idle again.
    bool AwaitRecognition() {
        // The flag is set only by the callbacks that Listen adds, so a test must call Listen
        // before it waits here. It is not cleared again, so it vouches for the first recognition
        // of a test only.
        return RunUntil([&] { return _heardSomething && !_preview->Controller().STTStarted(); });
    }
    // Reading takes the messages away, so a second call returns only newer lines. Bodies other
    // than dictation are passed over.
    std::vector<std::string> DictatedLines() {
        std::vector<std::string> lines;
        for (const auto& said : _visitor->Take().All<Messages::SayInExclusiveChannel>())
            if (const auto* dictated = said.Message.Body.As<Messages::RadioDictation>())
                lines.push_back(dictated->Text);
        return lines;
    }
    Vector2 MicSize() const { return _preview->GetNode()->Parent()->Find("Mic")->Get<UISprite>()->LocalSize(); }

    std::optional<IslandClient> _visitor;
    STTPreviewWidget* _preview = nullptr;
    bool _heardSomething = false;
    Owner _owner;
    // An error counts as an answer too, so a failed recognition also ends the wait.
    void Listen() {
        SpeechToText::OnSuccess.Add(&_owner, [this] { _heardSomething = true; });
        SpeechToText::OnError.Add(&_owner, [this] { _heardSomething = true; });
    }
};

TEST_F(Dictation, HoldingWhileSpeakingPreviewsTheWordsAndLettingGoSendsThemOnce) {
    ASSERT_TRUE(Named("Speak").IsActive());
    Listen();
    Hold(true);
    Pass(0.1);
    EXPECT_TRUE(_preview->GetNode()->IsActive());
    EXPECT_THAT(_preview->PreviewText(), testing::HasSubstr("chat message"));
    Pass(1.1); // Long enough to count as a hold.
    ASSERT_TRUE(AwaitRecognition());
    EXPECT_EQ(_preview->PreviewText(), "hello world");
    EXPECT_TRUE(_preview->GetNode()->IsActive());
    EXPECT_GT(MicSize().y, 100); // Grown while held.
    // Recognition has finished, but while the button is held the words are only previewed; the
    // release sends them.
    EXPECT_TRUE(DictatedLines().empty());

    Hold(false);
    Pass(0.5);
    EXPECT_THAT(DictatedLines(), testing::ElementsAre("hello world"));
    EXPECT_FALSE(_preview->GetNode()->IsActive()); // Slid away.
    EXPECT_EQ(MicSize(), Vector2(28, 47));
}

TEST_F(Dictation, ATapSendsTheWordsByItselfWhenTheSpeakerHasFinished) {
    Listen();
    Hold(true);
    // Short enough to count as a tap: the release neither cancels nor sends, and recognition runs
    // on to its end.
    Pass(0.3);
    Hold(false);
    ASSERT_TRUE(AwaitRecognition());
    Pass(0.5);
    EXPECT_THAT(DictatedLines(), testing::ElementsAre("hello world"));
    EXPECT_EQ(MicSize(), Vector2(28, 47));

    // Pressing again while nothing runs starts anew.
    Hold(true);
    Pass(0.1);
    EXPECT_EQ(_preview->Controller().CurrentState(), STTController::State::JustStart);
    Hold(false);
}

TEST_F(Dictation, ReleasingBeforeAnyWordCancelsAndSendsNothing) {
    // The phrase would begin within a tenth of a second of real time, which a loaded machine may take longer than
    // the hold's frames to reach: in a quiet room no word comes before the release, however slow the frames.
    Speech::FeedRecording(Silence(10, Sandbox::Current().Folder));
    Hold(true);
    Pass(1.1);
    // Makes sure that no word has come yet, since a release after a word would send it.
    ASSERT_EQ(_preview->Controller().CurrentState(), STTController::State::JustStart);
    Hold(false);
    EXPECT_FALSE(_preview->Controller().STTStarted());
    // Leaves time for a late result or message to show itself before the check that nothing was
    // sent.
    Pass(3);
    EXPECT_TRUE(DictatedLines().empty());
    EXPECT_FALSE(_preview->GetNode()->IsActive());
}

TEST_F(Dictation, WordsThatNobodyHeardAlertWhileTheButtonIsHeld) {
    Speech::FeedRecording(Sandbox::Current().Folder / "absent.wav"); // As a microphone that fails.
    Hold(true);
    Pass(1.1);
    // Waits on the controller alone, because Listen was not called and AwaitRecognition would
    // never see its flag set.
    ASSERT_TRUE(RunUntil([&] { return !_preview->Controller().STTStarted(); }));
    TakeErrors();
    EXPECT_THAT(_preview->PreviewText(), testing::HasSubstr("not recognised"));
    EXPECT_TRUE(_preview->GetNode()->Find("Alert")->IsActive());
    Hold(false);
    Pass(0.5);
    EXPECT_FALSE(_preview->GetNode()->IsActive());
    // The next press starts a new recognition.
    Speech::FeedRecording(SpokenPhrase("hello world", Sandbox::Current().Folder));
    Hold(true);
    Pass(0.1);
    EXPECT_TRUE(_preview->Controller().STTStarted());
    Hold(false);
}

TEST_F(Dictation, AMicrophoneThePhoneRefusesIsToldOfAndATapPutsTheButtonBack) {
    Platform::Install(std::make_unique<Platform_Android>());
    Handset::Install(std::make_unique<RefusingHandset>());
    Hold(true);
    Pass(0.2);
    EXPECT_FALSE(_preview->Controller().STTStarted());
    EXPECT_TRUE(RunUntil([] {
        const auto labels = Named("Messages").GetAllInChildren<UILabel>();
        return std::ranges::any_of(
            labels, [](const UILabel* label) { return label->GetText().find("microphone") != std::string::npos; });
    })) << "a message on the microphone";
    Hold(false);
    Pass(0.5);
    EXPECT_FALSE(_preview->GetNode()->IsActive()) << "no notice left to speak";
    EXPECT_EQ(MicSize(), Vector2(28, 47)) << "the button back at rest, not held up for a dictation that never came";
    EXPECT_TRUE(DictatedLines().empty());
}

TEST(DictationFilter, ReplacesEachListedWordWithOneAsterisk) {
    // The blank line in the list must not count as a word. A listed word is also replaced inside a
    // longer one, so "darnation" becomes "*ation", with one asterisk whatever the word's length.
    WriteContent("filter_words.txt", "darn\n\nheck\n");
    EXPECT_EQ(STTPreviewWidget::FilterWords("darn it, what the heck, darnation"), "* it, what the *, *ation");
    EXPECT_EQ(STTPreviewWidget::FilterWords("all fine"), "all fine");
}

TEST(DictationWave, TheLevelSetsHowTallAndHowLongEachBarSwings) {
    Node* root = MakeInterface(R"(
<Node size="100 40">
  <STTWaveWidget wave-sprites="A; B"/>
  <Node name="A" size="4"><UISprite sprite="white"/></Node>
  <Node name="B" size="4"><UISprite sprite="white"/></Node>
</Node>)");
    auto& wave = *root->Get<UI::STTWaveWidget>();
    // Height and cycle both follow the level's place between -2 and 10. Level 4 is halfway, which
    // gives a height of 4 + 32 / 2 = 20 and a longest swing of 0.2 + 0.4 / 2 = 0.4 seconds,
    // doubled for the way there and back.
    const struct {
        float Level;
        int Height;
        float LongestCycle;
    } cases[] = {{10, 36, 2 * (0.4f + 0.2f)}, {-2, 4, 2 * 0.2f}, {4, 20, 2 * (0.2f + 0.2f)}};
    for (const auto& test : cases) {
        SpeechToText::OnRmsChanged.Raise(test.Level);
        // The longest cycle in the table is 1.2 seconds, so this wait carries each bar into a new
        // one.
        RunFor(1.5); // A level counts from each bar's next cycle.
        for (const auto& tween : wave.Tweens()) {
            EXPECT_EQ(tween.WaveBarHeight, test.Height) << test.Level;
            EXPECT_LT(2 * tween.Duration, test.LongestCycle) << test.Level;
        }
        int tallest = 0;
        // Two seconds of frames cover more than one full cycle, so the bar's highest point is
        // among the samples.
        for (int frame = 0; frame < 120; ++frame) {
            RunFor(1.0 / 60);
            tallest = std::max(tallest, Named("A").Get<UISprite>()->Height());
        }
        // The bar stays 4 below the set height but may always reach 2: the limits are 32, 2 and 16
        // for the three cases.
        EXPECT_LE(tallest, std::max(test.Height - 4, 2)) << test.Level;
    }
    // No frame runs before the check, so switching the widget off must itself put the bars back to
    // rest.
    root->SetActive(false);
    EXPECT_EQ(Named("A").Get<UISprite>()->Height(), UI::STTWaveWidget::RestingHeight);
}

} // namespace
} // namespace Tarvish::Testing
