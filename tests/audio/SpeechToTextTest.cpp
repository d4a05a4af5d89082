/*
 * Checks that what a listener reports is held back and raised as static events only when a frame
 * runs while a bridge instance exists. A recording subscriber turns each event into one line of
 * text, so a single list comparison proves content and order together. Frames are stepped by hand,
 * which lets a test look at the list between a report and its event.
 */
#include "audio/speech/SpeechToText.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <thread>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;

/// Subscribes to the bridge's events and writes down what they raise.
class Heard : public Owner {
public:
    Heard() {
        SpeechToText::OnPartialResult.Add(this,
                                          [this](const std::string& text) { Lines.push_back("partial " + text); });
        SpeechToText::OnSuccess.Add(
            this, [this](const std::string& text, const std::string&) { Lines.push_back("success " + text); });
        SpeechToText::OnError.Add(this, [this](int error) { Lines.push_back("error " + std::to_string(error)); });
    }
    std::vector<std::string> Lines;
};

TEST(SpeechToText, ReportsFromTheRecognisersThreadAreRaisedInOrderInTheNextFrame) {
    Heard heard;
    SpeechToText::Instance();
    // The listener is handed to the recogniser by the first start; here its reports come from a thread of the test.
    auto listener = std::make_shared<SpeechToText::STTListener>();
    std::thread recogniser([&] {
        listener->OnPartialResult("hello");
        listener->OnPartialResult("hello wor");
        listener->OnSuccess("hello world", "0.90");
    });
    // Joining first means all three reports have been made, so the empty list below shows that
    // they wait for a frame and not that the thread was slow.
    recogniser.join();
    EXPECT_TRUE(heard.Lines.empty());
    RunFrames(1);
    EXPECT_THAT(heard.Lines, ElementsAre("partial hello", "partial hello wor", "success hello world"));
}

TEST(SpeechToText, AReportQueuedWhileTheActionsRunIsRaisedInTheFollowingFrame) {
    Heard heard;
    SpeechToText::Instance();
    auto listener = std::make_shared<SpeechToText::STTListener>();
    // Reports an error from inside a handler, while the frame is still raising events. The error
    // has to wait one more frame instead of joining the batch that is being worked through.
    SpeechToText::OnPartialResult.Add(&heard, [listener](const std::string& text) {
        if (text == "first") listener->OnError(7);
    });
    listener->OnPartialResult("first");
    RunFrames(1);
    EXPECT_THAT(heard.Lines, ElementsAre("partial first"));
    RunFrames(1);
    EXPECT_THAT(heard.Lines, ElementsAre("partial first", "error 7"));
}

TEST(SpeechToText, StoppingBeforeAnyStartMakesNoBridge) {
    SpeechToText::StopListening();
    SpeechToText::CancelSpeech();
    RunFrames(1);
    EXPECT_FALSE(SpeechToText::HasInstance());
}

TEST(SpeechToText, ReportsWaitForTheNextBridgeWhenThereIsNone) {
    Heard heard;
    auto listener = std::make_shared<SpeechToText::STTListener>();
    // With no instance there is nobody to raise the report, and the frame below must neither
    // create one nor drop the report.
    listener->OnError(6);
    RunFrames(1);
    EXPECT_FALSE(SpeechToText::HasInstance());
    EXPECT_TRUE(heard.Lines.empty());
    SpeechToText::Instance();
    RunFrames(1);
    EXPECT_THAT(heard.Lines, ElementsAre("error 6"));
}

} // namespace
} // namespace Tarvish::Testing
