#include "ui/screens/curtains/TeleportLoadingCurtain.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "ui/framework/screens/UIManager.h"
#include "world/terrain/TerrainBase.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(TeleportLoadingCurtain);

namespace {

/// A move that has not made any chunk load after this long needs none.
constexpr double SecondsToStartLoading = 1;
/// While drawing is off no picture is taken: the move goes on without one after so many frames.
constexpr int FramesToAwaitPicture = 10;

bool IsChunkLoading() {
    return TerrainBase::HasInstance() && TerrainBase::Instance()->IsChunkLoading();
}

} // namespace

void TeleportLoadingCurtain::OnEnable() {
    FreezePicture();
    SetState(LoadingState::Open);
    StartRoutine(CoShowRoutine());
}

void TeleportLoadingCurtain::OnReplaced() {
    std::exchange(_onTeleport, {})();
}

Routine TeleportLoadingCurtain::CoShowRoutine() {
    // The picture must be taken before the move, in whichever part of the frame the curtain was shown. A frame drawn
    // with drawing off leaves it to the next one drawn: the move waits for it, or the curtain would hold the player
    // already moved, under the camera and the buttons of the place left.
    co_await EndOfFrame();
    co_await NextFrame();
    for (int frame = 0; !IsFrozen() && frame < FramesToAwaitPicture; ++frame) co_await NextFrame();
    std::exchange(_onTeleport, {})();

    const double giveUpAt = Time::Now() + SecondsToStartLoading;
    while (!IsChunkLoading() && Time::Now() < giveUpAt) co_await NextFrame();
    // Land that stops coming lifts the curtain all the same, as the landing gives it up: the player keeps the menus and
    // is told, while the chunks are asked for again.
    bool isMissing = false;
    co_await AwaitLand([] { return !IsChunkLoading(); }, &isMissing);
    if (isMissing) UIManager::SystemMsg(L10N::T::_("이곳의 땅을 불러오지 못했습니다."));
    co_await FadeOutAndClose();
}

} // namespace Tarvish
