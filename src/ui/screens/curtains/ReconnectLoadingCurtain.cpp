/*
 * Enabling it freezes the picture and shows the connecting status; it then stays up until
 * Connected starts the routine that waits for the land and fades out.
 */
#include "ui/screens/curtains/ReconnectLoadingCurtain.h"

#include "core/text/L10N.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenColor.h"

namespace Tarvish {

DEFINE_COMPONENT(ReconnectLoadingCurtain, _statusBg, _statusLabel, _loadingIcon);

namespace {

constexpr float ColorSeconds = 0.5f;

} // namespace

void ReconnectLoadingCurtain::OnEnable() {
    FreezePicture();
    SetState(LoadingState::Open);
    // The colour from which the tween in SetStatus sets out towards the connecting one.
    _statusBg->SetColor(PresetColor::TryConnectColor);
    SetStatus(L10N::T::_("게임 서버와 연결 중 입니다"), PresetColor::ConnectingColor);
}

void ReconnectLoadingCurtain::Connected() {
    SetStatus(L10N::T::_("게임 서버와 연결 되었습니다"), PresetColor::ConnectedColor);
    StartRoutine(CoClose());
}

void ReconnectLoadingCurtain::SetStatus(const std::string& text, const Color& color) {
    _statusLabel->SetText(text);
    TweenColor::Begin(_statusBg->GetNode(), ColorSeconds, color);
}

Routine ReconnectLoadingCurtain::CoClose() {
    _loadingIcon->SetActive(true);
    co_await WaitForChunkLoading();
    // WaitForChunkLoading clears this flag as it starts, so it tells of this wait; on failure the
    // icon stays on.
    if (IsChunkLoadFailed) co_return;
    _loadingIcon->SetActive(false);
    co_await FadeOutAndClose();
}

} // namespace Tarvish
