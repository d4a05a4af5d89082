/*
 * Runs one movie from opening to callback, and lets the player hold to skip it. Open resets the
 * caption and gauge, hides the other screens, mutes the game and loads the movie. Its end, an
 * error and a completed hold all lead to Stop, which undoes the hiding and the muting and leaves
 * the closing to CoFinish.
 */
#include "ui/screens/movie/FullScreenMovieGroupBase.h"

#include "app/settings/ConfigInstance.h"
#include "engine/base/Time.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/movie/MoviePlayer.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(FullScreenMovieGroupBase, _skipLabel, _skipLabelTweener, _skipHoldGauge, _loadingIcon, _mediaPlayer,
                 _back);
DEFINE_COMPONENT(FullScreenMovieGroup);

namespace {

constexpr const char* HideKey = "FullScreenMovieGroup";
// Counted from the release that brought the caption up.
constexpr double CaptionSeconds = 6;
constexpr float PulseLow = 0.4f;

} // namespace

void FullScreenMovieGroupBase::Play(const std::string& address, bool once, Callback<> onFinished) {
    auto* screen = UIManager::FindScript<FullScreenMovieGroupBase>();
    if (!screen) return onFinished();
    screen->Open(address, once, std::move(onFinished));
}

void FullScreenMovieGroupBase::OnStart() {
    PointerEvents::Get(_back)->Pressed.Add(this, &FullScreenMovieGroupBase::OnPressBack);
    // The base is called directly because this class's own TryClose refuses until a movie has
    // finished.
    if (!IsOpened()) Base::TryClose();
}

void FullScreenMovieGroupBase::Open(const std::string& address, bool once, Callback<> onFinished) {
    Open();
    _finished = false;
    _once = once;
    _onFinished = std::move(onFinished);

    _skipLabelTweener->SetEnabled(false);
    _skipLabel->SetAlpha(0);
    _skipLabelFadeTime.reset();
    _skipHoldGauge->GetNode()->SetActive(false);
    _holdingPress = false;

    GetVisibleController().HideExceptForMe(true, HideKey);
    ConfigInstance::MuteAll();
    // Set before Load, so that a movie that fails leaves by the same way as one that ends.
    _mediaPlayer->OnEnd = _mediaPlayer->OnError = {this, &FullScreenMovieGroupBase::Stop};
    _mediaPlayer->Load(address);
}

void FullScreenMovieGroupBase::OnUpdate() {
    if (_mediaPlayer->CurrentState() != MoviePlayer::State::NotReady) _loadingIcon->SetActive(false);
    if (_skipLabelFadeTime && Time::Now() >= *_skipLabelFadeTime) {
        _skipLabelFadeTime.reset();
        // Starts from the present alpha, as the pulse may be anywhere between 0.4 and 1.
        TweenLabel(_skipLabel->GetAlpha(), 0, TweenStyle::Once);
    }
}

// The caption appears on release, and a hold counts only while it is visible. So a first press
// merely brings it up, and a later one can skip.
void FullScreenMovieGroupBase::OnPressBack(Node*, bool pressed) {
    Node* gauge = _skipHoldGauge->GetNode();
    if (!pressed) {
        if (std::exchange(_holdingPress, false)) gauge->SetActive(false);
        return PlayLabelTween();
    }
    _skipLabelFadeTime.reset();
    if (_skipLabel->GetAlpha() <= 0 || _holdingPress) return;
    _holdingPress = true;
    gauge->SetPosition({Vector2(EventCamera::LastWorldPosition()), gauge->Position().z});
    gauge->SetActive(true);
    _skipHoldGauge->SetOnFinished({this, &FullScreenMovieGroupBase::Stop});
    _skipHoldGauge->PlayForward();
    _skipHoldGauge->ResetToBeginning();
}

void FullScreenMovieGroupBase::PlayLabelTween() {
    TweenLabel(0, 1, TweenStyle::Once);
    // Must follow TweenLabel, which clears the finish callback. The fade-in then passes into the
    // pulse.
    _skipLabelTweener->SetOnFinished({this, [this] { TweenLabel(PulseLow, 1, TweenStyle::PingPong); }});
    _skipLabelFadeTime = Time::Now() + CaptionSeconds;
}

void FullScreenMovieGroupBase::TweenLabel(float from, float to, TweenStyle style) {
    TweenAlpha& tween = *_skipLabelTweener;
    // Without this, the fade-out would start the pulse again when it finished.
    tween.SetOnFinished({});
    tween.From = from;
    tween.To = to;
    tween.Style = style;
    tween.PlayForward();
    tween.ResetToBeginning();
}

void FullScreenMovieGroupBase::Stop() {
    // Several sources can call Stop; while the finish is under way, further calls must not unmute
    // or unhide a second time.
    if (!IsOpened() || _finishing.IsRunning()) return;
    _mediaPlayer->OnEnd = {};
    _mediaPlayer->UnLoad();
    ConfigInstance::UnMuteAll();
    GetVisibleController().HideExceptForMe(false, HideKey);
    _finishing = StartRoutine(CoFinish());
}

Routine FullScreenMovieGroupBase::CoFinish() {
    // Stop can be called from within the player's own update, so the player is not destroyed until
    // the frame is over.
    co_await EndOfFrame();
    if (_once) _mediaPlayer->DestroyNativePlayer();
    // Must come before Close, which TryClose would otherwise refuse.
    _finished = true;
    Close();
    // The member is emptied before the call, so a callback that starts another movie can store a
    // new one.
    std::exchange(_onFinished, {})();
}

bool FullScreenMovieGroupBase::TryClose() {
    return _finished && Base::TryClose();
}

} // namespace Tarvish
