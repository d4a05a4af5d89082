// Drives the recogniser for hold-to-talk dictation and keeps where a dictation stands: started, speech begun, speech
// ended. It tells its owner what was recognised.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"

#include <string>

namespace Tarvish::UI {

class STTController : public Owner {
public:
    enum class State { None, JustStart, BeginningOfSpeech, EndOfSpeech };

    /// Success, the text and the recogniser's confidence.
    Event<bool, const std::string&, const std::string&> OnSTTProcessed;
    /// The words recognised so far.
    Event<const std::string&> OnSTTPartialResult;
    Event<> OnEndOfSpeech;

    void InstallEvent();
    void UninstallEvent();

    /// Starts listening when idle.
    void StartSTT_IfCan();
    void StopSTT();
    /// The last final result; false when there is none.
    bool GetLatestRecognizedText(std::string& text) const;
    void ClearResult() { _latestRecognizedText.clear(); }

    bool STTStarted() const { return _sttState != State::None; }
    State CurrentState() const { return _sttState; }

private:
    void OnBeginningOfSpeech();
    void OnSpeechEnded();
    void OnSuccess(const std::string& text, const std::string& confidence);
    void OnError(int code);
    void OnPartialResult(const std::string& text);
    void CleanUp();

    State _sttState = State::None;
    std::string _latestRecognizedText;
};

} // namespace Tarvish::UI
