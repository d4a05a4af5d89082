/*
 * Control goes down through static calls to the Speech engine, and reports come back up through
 * the listener. A report arrives at an On... method, which queues a closure; the bridge's OnUpdate
 * later runs it, and the matching lower-case method raises the static event. The queue is static,
 * so reports queued while no bridge exists wait until one is created and updated.
 */
#include "audio/speech/SpeechToText.h"

#include "core/text/LocalizeSystem.h"
#include "engine/base/Guarded.h"

#include <algorithm>
#include <cctype>

namespace Tarvish {

DEFINE_COMPONENT(SpeechToText);

std::string SpeechToText::Language() {
    // The texts' locale names the model: "en_US" is dictated with "en-us".
    std::string language = LocalizeSystem::Locale();
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(language, language.begin(),
                           [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    return language;
}

bool SpeechToText::IsAvailable() {
    return Speech::Available(Language());
}

// Creates the bridge and its listener on first use, and again once the previous bridge is gone.
SpeechToText* SpeechToText::Instance() {
    if (!_instance) {
        Node* node = Node::Create("SpeechToText");
        _instance = node->Add<SpeechToText>();
        _instance->_listener = std::make_shared<STTListener>();
    }
    return _instance.Get();
}

// Asks without creating the bridge, unlike Instance().
bool SpeechToText::HasInstance() {
    return _instance.Get() != nullptr;
}

void SpeechToText::StartSpeech() {
    // Instance() also ensures that a component exists whose OnUpdate drains the queue.
    Speech::Start(Language(), Instance()->_listener);
}

void SpeechToText::StopListening() {
    Speech::Stop();
}

void SpeechToText::CancelSpeech() {
    Speech::Cancel();
}

void SpeechToText::ResetRecognizer() {
    Speech::Reset();
}

void SpeechToText::RunOnGameThread(std::function<void()> action) {
    std::lock_guard lock(_actionQueueLock);
    _actionQueue.push_back(std::move(action));
    _queueIsEmpty = false;
}

void SpeechToText::OnUpdate() {
    if (_queueIsEmpty) return;
    std::vector<std::function<void()>> actions;
    {
        // Only the swap happens under the lock. An action may therefore queue another without
        // deadlocking on the non-recursive mutex: if A queues B while running, B lands in the
        // emptied queue and runs next frame.
        std::lock_guard lock(_actionQueueLock);
        actions.swap(_actionQueue);
        _queueIsEmpty = true;
    }
    for (auto& action : actions) Guarded(action);
}

void SpeechToText::STTListener::OnError(int error) {
    // The captured self keeps the listener alive until the action has run, even if the bridge goes
    // first.
    RunOnGameThread([self = shared_from_this(), error] { self->onError(error); });
}

void SpeechToText::STTListener::OnSuccess(const std::string& text, const std::string& confidence) {
    // Both strings are captured by copy, as the references may not outlive this call.
    RunOnGameThread([self = shared_from_this(), text, confidence] { self->onSuccess(text, confidence); });
}

void SpeechToText::STTListener::OnPartialResult(const std::string& text) {
    RunOnGameThread([self = shared_from_this(), text] { self->onPartialResult(text); });
}

void SpeechToText::STTListener::OnBeginningOfSpeech() {
    RunOnGameThread([self = shared_from_this()] { self->onBeginningOfSpeech(); });
}

void SpeechToText::STTListener::OnEndOfSpeech() {
    RunOnGameThread([self = shared_from_this()] { self->onEndOfSpeech(); });
}

void SpeechToText::STTListener::OnRmsChanged(float decibels) {
    RunOnGameThread([self = shared_from_this(), decibels] { self->onRmsChanged(decibels); });
}

void SpeechToText::STTListener::onError(int errorCode) {
    // The qualifier is needed, because plain OnError here names the listener's own method. With no
    // subscribers the report is dropped.
    if (SpeechToText::OnError.HasSubscribers()) SpeechToText::OnError.Raise(errorCode);
}

void SpeechToText::STTListener::onSuccess(const std::string& resultText, const std::string& confidence) {
    if (SpeechToText::OnSuccess.HasSubscribers()) SpeechToText::OnSuccess.Raise(resultText, confidence);
}

void SpeechToText::STTListener::onPartialResult(const std::string& resultText) {
    if (SpeechToText::OnPartialResult.HasSubscribers()) SpeechToText::OnPartialResult.Raise(resultText);
}

void SpeechToText::STTListener::onBeginningOfSpeech() {
    if (SpeechToText::OnBeginningOfSpeech.HasSubscribers()) SpeechToText::OnBeginningOfSpeech.Raise();
}

void SpeechToText::STTListener::onEndOfSpeech() {
    if (SpeechToText::OnEndOfSpeech.HasSubscribers()) SpeechToText::OnEndOfSpeech.Raise();
}

void SpeechToText::STTListener::onRmsChanged(float rmsdB) {
    if (SpeechToText::OnRmsChanged.HasSubscribers()) SpeechToText::OnRmsChanged.Raise(rmsdB);
}

} // namespace Tarvish
