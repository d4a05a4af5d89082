/*
 * Runs the speech recogniser on a recorded phrase instead of a microphone and checks what it
 * reports to its listener. Reports arrive while the test's thread waits, so the listener writes
 * them down under a mutex and the tests poll it until a success or an error is the last line. The
 * recording and the model folder are settings of the whole process, which the fixture puts back
 * after each test. The tests cover a full hearing, cancelling, stopping early, a missing model and
 * a missing recording.
 */
#include "engine/audio/SpeechRecognizer.h"
#include "support/engine/Sandbox.h"
#include "support/engine/SpokenPhrase.h"

#include <gmock/gmock.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace Tarvish {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Writes down what the recogniser tells it, in order; the levels only as a count and the loudest.
class Notes : public Speech::Listener {
public:
    void OnError(int error) override { Add("error " + std::to_string(error)); }
    void OnSuccess(const std::string& text, const std::string& confidence) override {
        Add("success " + text);
        std::lock_guard lock(_mutex);
        _confidence = confidence;
    }
    void OnPartialResult(const std::string& text) override { Add("partial " + text); }
    void OnBeginningOfSpeech() override { Add("begin"); }
    void OnEndOfSpeech() override { Add("end"); }
    void OnRmsChanged(float decibels) override {
        std::lock_guard lock(_mutex);
        ++_levels;
        _loudest = std::max(_loudest, decibels);
    }

    // Hands out a copy made under the lock, so that callers can go through it while further
    // reports come in.
    std::vector<std::string> Said() {
        std::lock_guard lock(_mutex);
        return _said;
    }
    /// Without the partial results, which depend on how the words fall into chunks.
    std::vector<std::string> Outline() {
        std::vector<std::string> outline;
        // The lines are moved out of the copy that Said returned; the notes themselves stay whole.
        for (std::string& line : Said())
            if (!line.starts_with("partial ")) outline.push_back(std::move(line));
        return outline;
    }
    bool Finished() {
        const auto said = Said();
        // Only the start of the last line counts. Partial results carry their own prefix, so a
        // spoken "error" in one can't pass for the end.
        return !said.empty() && (said.back().starts_with("success") || said.back().starts_with("error"));
    }
    int Levels() {
        std::lock_guard lock(_mutex);
        return _levels;
    }
    float Loudest() {
        std::lock_guard lock(_mutex);
        return _loudest;
    }
    std::string Confidence() {
        std::lock_guard lock(_mutex);
        return _confidence;
    }

private:
    void Add(std::string line) {
        // The mutex is not recursive, so no caller may hold it when calling this.
        std::lock_guard lock(_mutex);
        _said.push_back(std::move(line));
    }

    std::mutex _mutex;
    std::vector<std::string> _said;
    std::string _confidence;
    int _levels = 0;
    float _loudest = -100;
};

// Polls every 20 ms and returns false once the time is up. The condition is tested first and again
// after each sleep, so one that already holds costs no wait, and one met during the last sleep
// still counts.
bool WaitFor(const std::function<bool()>& condition, double seconds = 20) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class SpeechRecognizerTest : public testing::Test {
protected:
    void SetUp() override { Speech::FeedRecording(SpokenPhrase("hello world", Sandbox::Current().Folder)); }
    void TearDown() override {
        // Listening is ended first, so that the settings below are not changed under a running
        // recogniser.
        Speech::Cancel();
        Speech::FeedRecording({});
        Speech::SetModelFolder("/usr/share/pocketsphinx/model");
    }
    std::shared_ptr<Notes> _notes = std::make_shared<Notes>();
};

TEST_F(SpeechRecognizerTest, HearsARecordedPhraseFromItsBeginningToItsWords) {
    ASSERT_TRUE(Speech::Available("en-us"));
    Speech::Start("en-us", _notes);
    ASSERT_TRUE(WaitFor([&] { return _notes->Finished(); }));
    // The whole list is compared, so a second beginning or a stray error would fail too.
    EXPECT_THAT(_notes->Outline(), ElementsAre("begin", "end", "success hello world"));
    const auto said = _notes->Said();
    // Partial results are only required to occur, since their number and wording may vary.
    EXPECT_TRUE(std::ranges::any_of(said, [](const std::string& line) { return line.starts_with("partial "); }));
    EXPECT_GT(_notes->Levels(), 10); // Ten a second.
    EXPECT_GT(_notes->Loudest(), 6); // The voice is loud; the silence after it is not.
    const double confidence = std::stod(_notes->Confidence());
    EXPECT_TRUE(confidence >= 0 && confidence <= 1) << confidence;
}

TEST_F(SpeechRecognizerTest, ACancelledListeningReportsNothingMore) {
    Speech::Start("en-us", _notes);
    // A first level shows that listening is under way; cancelling earlier might prove nothing.
    ASSERT_TRUE(WaitFor([&] { return _notes->Levels() > 0; }));
    Speech::Cancel();
    const std::size_t before = _notes->Said().size();
    const int levels = _notes->Levels();
    // At ten levels a second, about four would arrive in this time if the cancelling had not
    // worked.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(_notes->Said().size(), before);
    EXPECT_EQ(_notes->Levels(), levels);

    // A new start hears the recording from its beginning, and each one as well as the one before.
    for (int time = 0; time < 2; ++time) {
        // Fresh notes for each round, so that a result from the round before can't end the wait.
        auto again = std::make_shared<Notes>();
        Speech::Start("en-us", again);
        ASSERT_TRUE(WaitFor([&] { return again->Finished(); }));
        EXPECT_EQ(again->Said().back(), "success hello world") << time;
    }
}

TEST_F(SpeechRecognizerTest, StoppingBeforeAnyWordFindsNoMatch) {
    Speech::Start("en-us", _notes);
    // Stopped straight after the start, the recogniser still owes its listener an ending: the
    // error for no match, without a beginning or an end of speech.
    Speech::Stop();
    ASSERT_TRUE(WaitFor([&] { return _notes->Finished(); }));
    EXPECT_THAT(_notes->Said(), ElementsAre("error 7"));
}

TEST_F(SpeechRecognizerTest, ALanguageWithoutAModelIsNotOffered) {
    // The last two would lead to a folder if joined to a path, and "en-us/../en-us" even back to
    // the model that exists. A language must be a plain name, so they are refused.
    for (const std::string_view language : {"ko-kr", "", "../en-us", "en-us/../en-us"})
        EXPECT_FALSE(Speech::Available(language)) << language;

    Speech::SetModelFolder(Sandbox::Current().Folder);
    EXPECT_FALSE(Speech::Available("en-us"));
    // Starting without a model is allowed; the failure reaches the listener as an error, like the
    // others, so a caller needs only one way to learn of it.
    Speech::Start("en-us", _notes);
    ASSERT_TRUE(WaitFor([&] { return _notes->Finished(); }));
    EXPECT_THAT(_notes->Said(), ElementsAre("error 5"));
}

TEST_F(SpeechRecognizerTest, AnUnreadableRecordingIsAnAudioError) {
    Speech::FeedRecording(Sandbox::Current().Folder / "absent.wav");
    Speech::Start("en-us", _notes);
    ASSERT_TRUE(WaitFor([&] { return _notes->Finished(); }));
    EXPECT_THAT(_notes->Said(), ElementsAre("error 3"));
    // The listener gets just a number, so the log must name the file. Taking the errors also
    // removes them from the sandbox.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("absent.wav"));
}

} // namespace
} // namespace Tarvish
