#include "ui/screens/curtains/LoadingCurtainBase.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LoadingCurtainBase, Duration);

namespace {

constexpr double TerrainTimeOut = 60;
/// A server that stops sending the island is given up on sooner than one that is only slow: the player's place is
/// waited for this long.
constexpr double TerrainStallSeconds = 15;
/// Then each chunk is asked for, and asked again should the first request fail: both get their whole time. A host on
/// the local network answers at once or not at all, and a visit gets less.
constexpr double ChunkStallSeconds = 2 * Http::Answers::TotalSeconds + 2;

bool IsTerrainReady() {
    return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady();
}

/// Grows with each step towards the land: the player's arrival, then each chunk as its data comes and once it is
/// built. A slow machine builds a chunk over many frames after the server has sent it; that is no stalled server.
int TerrainProgress() {
    if (!TerrainBase::HasInstance()) return 0;
    int progress = TerrainBase::IsPlayerInitialized() ? 1 : 0;
    for (const Ref<TerrainChunkBase>& chunk : TerrainBase::Instance()->Chunks()) {
        if (chunk && chunk->LoadingStatus() == TerrainChunkLoadingStatus::Loading) progress += 1;
        if (chunk && chunk->LoadingStatus() == TerrainChunkLoadingStatus::Loaded) progress += 2;
    }
    return progress;
}

double StallSeconds() {
    if (!TerrainBase::IsPlayerInitialized()) return TerrainStallSeconds;
    return GameManager::VisitsHost ? GameManager::VisitPatienceSeconds : ChunkStallSeconds;
}

std::string TimeOutMessage() {
    const std::string reason = TerrainBase::IsPlayerInitialized()
                                   ? L10N::T::_("지형 정보를 불러오는데 실패하였습니다.")
                                   : L10N::T::_("플레이어 정보를 불러오는데 실패하였습니다.");
    // A visit that fails takes the player home, where there is nothing to try again.
    if (Platform::Instance().UsePCUI() || GameManager::VisitsHost) return reason;
    return reason + "\n" + L10N::T::_("화면을 터치 후 다시 시도해 주세요.");
}

} // namespace

UIWidget* LoadingCurtainBase::Widget() const {
    return GetNode()->Get<UIWidget>();
}

void LoadingCurtainBase::SetState(LoadingState state) {
    _state = state;
    StateChanged(state);
}

Routine LoadingCurtainBase::Fade(float from, float to) {
    for (float remainTime = Duration; remainTime > 0;) {
        remainTime -= Time::Delta();
        Widget()->SetAlpha(std::lerp(to, from, std::max(remainTime / Duration, 0.f)));
        co_await NextFrame();
    }
}

Routine LoadingCurtainBase::FadeOutAndClose() {
    SetState(LoadingState::Closing);
    co_await Fadeout();
    SetState(LoadingState::Closed);
}

void LoadingCurtainBase::Cover() {
    _drawsWorld = false;
    Camera::SetScreenCovered({this, &LoadingCurtainBase::CoversScreen});
}

void LoadingCurtainBase::Uncover() {
    Camera::SetScreenCovered({});
}

bool LoadingCurtainBase::CoversScreen() const {
    return !_drawsWorld && IsActiveAndEnabled() && _state == LoadingState::Open && Widget()->GetAlpha() >= 1;
}

Routine LoadingCurtainBase::DrawWorldUnder() {
    _drawsWorld = true;
    _drewWorld = Graphics::IsAvailable();
    co_await NextFrame();
    _drawsWorld = false;
}

void LoadingCurtainBase::LetGoOfPicturesOutOfView() const {
    if (_drewWorld) Texture::LetGoOfWaitingPictures(0);
}

Routine LoadingCurtainBase::AwaitLand(bool (*isIn)(), bool* isMissing) {
    *isMissing = false;
    const double beginTime = Time::Real();
    double progressAt = beginTime;
    for (int progress = 0; Time::Real() - beginTime <= TerrainTimeOut && Time::Real() - progressAt <= StallSeconds();) {
        if (isIn()) co_return;
        if (const int now = TerrainProgress(); now != progress) {
            progress = now;
            progressAt = Time::Real();
        }
        co_await NextFrame();
    }
    *isMissing = true;
}

Routine LoadingCurtainBase::WaitForChunkLoading() {
    IsChunkLoadFailed = false;
    bool isMissing = false;
    co_await AwaitLand(&IsTerrainReady, &isMissing);
    if (!isMissing) co_return;
    IsChunkLoadFailed = true;
    GameManager::LastEvictedMsg = TimeOutMessage();
    GameManager::Instance()->MoveToTitle();
}

} // namespace Tarvish
