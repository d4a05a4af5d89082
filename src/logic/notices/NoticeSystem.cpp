/*
 * Asks the gateway for the latest notice when the main scene loads on the online service, and
 * works out whether this device has read it. UpdateNotice compares its address with the one kept
 * in the preferences, SetState passes the result to the badge and to StateUpdated, and opening a
 * notice ends in SetRead.
 */
#include "logic/notices/NoticeSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "logic/explore/Region.h"

namespace Tarvish {

DEFINE_COMPONENT(NoticeSystem);

void NoticeSystem::OnAwake() {
    // A menu that shows its badge can make this system where no session runs.
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] {
        // Notices are the online service's; the tutorial island has none.
        if (GameManager::ClusterMode != ClusterMode::Online || !GameManager::Region) return;
        const auto role = GameManager::Region->Role();
        if (role == Shared::Region::Role::Invalid || role == Shared::Region::Role::Tutorial) return;
        // A missing answer becomes a Notice without an address, which UpdateNotice turns into the
        // state None.
        Http::RequestYml<Notice>(
            GameManager::GatewayUrl + "/notice",
            {this, [this](std::optional<Notice> notice) { UpdateNotice(notice.value_or(Notice{})); }},
            Http::SmallAnswer({.DisableCache = true}, false));
    });
}

void NoticeSystem::UpdateNotice(const Notice& notice) {
    _notice = notice;
    if (notice.Url.empty()) return SetState(NoticeState::None);
    const bool read = Preferences::GetString(LastReadNoticeKey, "", Preferences::Level::Device) == notice.Url;
    SetState(read ? NoticeState::Read : NoticeState::New);
}

void NoticeSystem::SetState(NoticeState state) {
    // The same state again raises nothing, so listeners hear of changes only.
    if (state == _state) return;
    _state = state;
    _notification.SetOn(state == NoticeState::New);
    StateUpdated.Raise();
}

void NoticeSystem::SetRead() {
    if (_state != NoticeState::New) return;
    SetState(NoticeState::Read);
    Preferences::SetString(LastReadNoticeKey, _notice.Url, Preferences::Level::Device);
}

// Without a new notice the platform's view is opened all the same, and SetRead then does nothing.
void NoticeSystem::Show() {
    Platform::Instance().ShowNotice();
    SetRead();
}

void NoticeSystem::ShowLastest() {
    if (_state == NoticeState::None) return;
    Platform::Instance().ShowWeb(L10N::T::_("공지"), _notice.Url);
    SetRead();
}

} // namespace Tarvish
