/*
 * Keeps one dictation's state on top of the recogniser's shared events. A start moves it from None
 * to JustStart, the recogniser's events move it on, and a final result or an error brings it back
 * to None before the owner is told. InstallEvent has to come before a start, or no result arrives.
 */
#include "ui/screens/chat/speech/STTController.h"

#include "audio/speech/SpeechToText.h"

namespace Tarvish::UI {

void STTController::InstallEvent() {
    SpeechToText::OnError.Add(this, &STTController::OnError);
    SpeechToText::OnSuccess.Add(this, &STTController::OnSuccess);
    SpeechToText::OnPartialResult.Add(this, &STTController::OnPartialResult);
    SpeechToText::OnEndOfSpeech.Add(this, &STTController::OnSpeechEnded);
    SpeechToText::OnBeginningOfSpeech.Add(this, &STTController::OnBeginningOfSpeech);
}

void STTController::UninstallEvent() {
    SpeechToText::OnError.RemoveAll(this);
    SpeechToText::OnSuccess.RemoveAll(this);
    SpeechToText::OnPartialResult.RemoveAll(this);
    SpeechToText::OnEndOfSpeech.RemoveAll(this);
    SpeechToText::OnBeginningOfSpeech.RemoveAll(this);
}

void STTController::StartSTT_IfCan() {
    if (_sttState != State::None) return;
    // Otherwise an earlier dictation's text could be taken for this one's.
    ClearResult();
    _sttState = State::JustStart;
    SpeechToText::CancelSpeech();
    SpeechToText::StartSpeech();
}

// Once speech has begun the state is kept after listening stops, so STTStarted stays true until
// the final result or an error arrives.
void STTController::StopSTT() {
    if (_sttState == State::None) return;
    SpeechToText::StopListening();
    if (_sttState == State::JustStart) {
        // Nothing was said: there is nothing to wait for.
        SpeechToText::CancelSpeech();
        _sttState = State::None;
    }
}

bool STTController::GetLatestRecognizedText(std::string& text) const {
    text = _latestRecognizedText;
    return !text.empty();
}

void STTController::OnBeginningOfSpeech() {
    _sttState = State::BeginningOfSpeech;
}

void STTController::OnSpeechEnded() {
    _sttState = State::EndOfSpeech;
    OnEndOfSpeech.Raise();
}

void STTController::CleanUp() {
    SpeechToText::StopListening();
    SpeechToText::CancelSpeech();
    _sttState = State::None;
}

void STTController::OnSuccess(const std::string& text, const std::string& confidence) {
    // Text and state are settled before the event, so a listener can already fetch the text and
    // sees the controller idle.
    _latestRecognizedText = text;
    CleanUp();
    OnSTTProcessed.Raise(true, text, confidence);
}

void STTController::OnError(int code) {
    // An error ends the recogniser's listening, whenever it comes: were the state kept, a dictation that heard nothing
    // would wait for good, and the speak button would start no other.
    if (_sttState != State::None) {
        CleanUp();
        OnSTTProcessed.Raise(false, std::string(), std::string());
    }
    // Outside the state check, so that a client error resets the recogniser even when no dictation
    // is running.
    if (code == SpeechToText::ClientError) SpeechToText::ResetRecognizer();
}

// Partial words are only passed on; GetLatestRecognizedText never returns them.
void STTController::OnPartialResult(const std::string& text) {
    OnSTTPartialResult.Raise(text);
}

} // namespace Tarvish::UI
