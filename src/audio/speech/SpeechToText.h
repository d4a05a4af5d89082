// Dictation for the game: starts and stops the recogniser and hands its reports, which come from the recogniser's
// thread, to the main thread as events, once a frame. Everything but the listener is class-level, so that the events
// and the queue outlive the bridge's node, which goes with the scene.
#pragma once

#include "engine/audio/SpeechRecognizer.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tarvish {

class SpeechToText : public Component {
    COMPONENT(SpeechToText, Component)

public:
    class STTListener;

    /// The recogniser's error numbers; 5 asks for a reset.
    static constexpr int ClientError = 5;

    static inline Event<int> OnError;
    /// The text and the recogniser's confidence in it.
    static inline Event<const std::string&, const std::string&> OnSuccess;
    static inline Event<const std::string&> OnPartialResult;
    static inline Event<> OnBeginningOfSpeech;
    static inline Event<> OnEndOfSpeech;
    /// The microphone's level, from about -2 when quiet to 10 for loud speech.
    static inline Event<float> OnRmsChanged;

    /// Whether dictation can be offered: a recogniser for the language of the texts, and a microphone.
    static bool IsAvailable();

    static void StartSpeech();
    /// The recogniser stops listening and works on what it heard.
    static void StopListening();
    static void CancelSpeech();
    static void ResetRecognizer();

    static SpeechToText* Instance();
    static bool HasInstance();

    /// Any thread may queue; the bridge runs the actions on the main thread in the next frame.
    static void RunOnGameThread(std::function<void()> action);

private:
    void OnUpdate() override;

    static std::string Language();

    std::shared_ptr<STTListener> _listener;

    static inline std::mutex _actionQueueLock;
    static inline std::vector<std::function<void()>> _actionQueue;
    /// A cheap early exit for frames without reports; set and cleared under the lock.
    static inline std::atomic<bool> _queueIsEmpty = true;
    static inline Ref<SpeechToText> _instance;
};

/// Turns the recogniser's reports, on its thread, into actions for the main thread, where each calls its handler.
class SpeechToText::STTListener : public Speech::Listener, public std::enable_shared_from_this<STTListener> {
public:
    void OnError(int error) override;
    void OnSuccess(const std::string& text, const std::string& confidence) override;
    void OnPartialResult(const std::string& text) override;
    void OnBeginningOfSpeech() override;
    void OnEndOfSpeech() override;
    void OnRmsChanged(float decibels) override;

    // On the main thread; each raises its event.
    virtual void onError(int errorCode);
    virtual void onSuccess(const std::string& resultText, const std::string& confidence);
    virtual void onPartialResult(const std::string& resultText);
    virtual void onBeginningOfSpeech();
    virtual void onEndOfSpeech();
    virtual void onRmsChanged(float rmsdB);
};

} // namespace Tarvish
