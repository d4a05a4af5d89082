// Dictation: turns what the microphone hears into text, with a language model of the player's language. One listening
// runs at a time, on a thread of its own, which reports to a listener as a phone's recogniser does.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Tarvish::Speech {

/// The error numbers that a listener is told, as phones' recognisers number them.
enum Error : int {
    /// The microphone could not be opened.
    AudioError = 3,
    /// The recogniser could not start: its model is missing or unreadable. Reset before trying again.
    ClientError = 5,
    /// Nothing was said.
    SpeechTimeout = 6,
    /// Something was heard, but no words were made of it.
    NoMatch = 7,
};

/// Called on the recogniser's thread; hand the reports to the main thread. A cancelled listening reports nothing more.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnError(int error) = 0;
    /// The text and how sure the recogniser is of it, from 0 to 1, written as a number.
    virtual void OnSuccess(const std::string& text, const std::string& confidence) = 0;
    /// The words heard so far.
    virtual void OnPartialResult(const std::string& text) = 0;
    virtual void OnBeginningOfSpeech() = 0;
    virtual void OnEndOfSpeech() = 0;
    /// About ten times a second: from about -2 in a quiet room to 10 for loud speech.
    virtual void OnRmsChanged(float decibels) = 0;
};

/// Whether the language ("en-us") has a model and a microphone or a recording listens.
bool Available(std::string_view language);

/// Listens until the speaker stops, then reports the words. A listening that runs already is cancelled first.
void Start(std::string_view language, std::shared_ptr<Listener> listener);
/// Stops listening and reports the words heard so far, or `NoMatch`.
void Stop();
/// Stops listening and reports nothing.
void Cancel();
/// Cancels, and reads the model again at the next start.
void Reset();

/// The folder that holds a folder of models for each language; Debian's by default.
void SetModelFolder(std::filesystem::path folder);
/// From the next start on, the microphone hears this WAV file, in real time, and then silence. Empty hears the
/// microphone again.
void FeedRecording(std::filesystem::path wav);

/// What the model of a language is made of: acoustic model, language model and pronunciations.
struct Model {
    std::filesystem::path Acoustic;
    std::filesystem::path Language;
    std::filesystem::path Dictionary;
    bool Exists() const;
};
Model ModelOf(std::string_view language);

} // namespace Tarvish::Speech
