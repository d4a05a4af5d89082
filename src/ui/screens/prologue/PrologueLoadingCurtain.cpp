/*
 * Runs the card as one routine, CoShow, which OnEnable starts after covering the screen. On mobile
 * data the prologue shows its warning first; then comes the year, the wait for a tap and the fade.
 * Outside the prologue the routine also waits for chunks to load. The press handler and WaitForTap
 * share _isTap, which is how a touch reaches the routine.
 */
#include "ui/screens/prologue/PrologueLoadingCurtain.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/app/Handset.h"
#include "engine/base/Time.h"
#include "prologue/ConditionalText.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueLoadingCurtain, _yearInfo, _downloadWarning);

namespace {

constexpr double ReadingSeconds = 2;
constexpr float TapSeconds = 3;

} // namespace

void PrologueLoadingCurtain::OnEnable() {
    // Only a touch on the card moves it on, and the card keeps it from what lies under it. A finger put down while
    // the card was still being read moves it on when it is lifted.
    EventCamera::Pressed.Add(this, [this](Node* pressed, bool) {
        if (TesselTools::IsChild(GetNode(), pressed)) _isTap = true;
    });
    Cover();
    StartRoutine(CoShow());
    SetState(LoadingState::Open);
}

void PrologueLoadingCurtain::OnDisable() {
    EventCamera::Pressed.RemoveAll(this);
    Uncover();
}

Routine PrologueLoadingCurtain::CoShow() {
    Widget()->SetAlpha(1);
    if (GameManager::IsPrologueMode && Handset::Current().IsOnMobileData()) co_await WarnAboutDataNetwork();
    co_await ShowYearInfo();
    if (!GameManager::IsPrologueMode) {
        co_await WaitForChunkLoading();
        // A failed load ends the routine here, before the tap and the fade, so this routine does
        // not close the card.
        if (IsChunkLoadFailed) co_return;
    }
    co_await DrawWorldUnder();
    co_await WaitForTap();
    co_await DrawWorldUnder();
    LetGoOfPicturesOutOfView();
    co_await FadeOutAndClose();
}

Routine PrologueLoadingCurtain::WarnAboutDataNetwork() {
    // The two texts take turns: the year is hidden here, and ShowYearInfo swaps them back.
    _yearInfo.Parent->GetNode()->SetActive(false);
    _downloadWarning->GetNode()->SetActive(true);
    _downloadWarning->SetAlpha(1);
    co_await Seconds(ReadingSeconds);
    co_await WaitForTap();
    while (_downloadWarning->GetAlpha() > 0) {
        // Alpha falls by the seconds that pass, so the fade takes about one second. The clamp to 0
        // ends the loop.
        _downloadWarning->SetAlpha(std::max(_downloadWarning->GetAlpha() - Time::Delta(), 0.f));
        co_await NextFrame();
    }
}

Routine PrologueLoadingCurtain::ShowYearInfo() {
    using L10N::T::_;
    const bool isOnEarth = GameManager::IsPrologueMode;
    _downloadWarning->GetNode()->SetActive(false);
    _yearInfo.Parent->GetNode()->SetActive(true);
    _yearInfo.Title->SetText(isOnEarth ? _("지구") : _("미지의 땅"));
    _yearInfo.Year->SetText(isOnEarth ? ConditionalText::Format(_("서기 {year}년")) : _("연도 불명"));
    co_await Seconds(ReadingSeconds);
}

Routine PrologueLoadingCurtain::WaitForTap() {
    // Clears touches made earlier, so that a press during the reading seconds does not skip the
    // wait by itself.
    _isTap = false;
    for (float remaining = TapSeconds; remaining > 0 && !_isTap; remaining -= Time::Delta()) co_await NextFrame();
}

} // namespace Tarvish
