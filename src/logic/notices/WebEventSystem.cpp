/*
 * Fetches the list of web events from the gateway and opens the page of the first one. A request
 * goes out when the main scene loads or the option is switched on; UpdateEvents keeps one address
 * and raises Updated, and HasEvent decides from that address and the option whether there is
 * anything to show.
 */
#include "logic/notices/WebEventSystem.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/web/Http.h"
#include "core/web/Urls.h"
#include "logic/explore/Region.h"
#include "logic/options/OptionSystem.h"

namespace Tarvish {

DEFINE_COMPONENT(WebEventSystem);

void WebEventSystem::OnAwake() {
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] {
        // Events are the online service's; an instance island shows none.
        if (GameManager::ClusterMode != ClusterMode::Online || !GameManager::Region) return;
        const auto role = GameManager::Region->Role();
        if (role == Shared::Region::Role::Invalid || role == Shared::Region::Role::Instance) return;
        if (OptionSystem::IsWebEventEnabled()) RequestEvents();
    });
    // Switching the option off sends nothing and keeps the address; HasEvent turns false by the
    // option alone.
    OptionSystem::Instance()->AddOnChange<bool>(OptionSystem::WebEventEnabeldKey, this, [this](bool enabled) {
        if (enabled && GameManager::ClusterMode == ClusterMode::Online) RequestEvents();
    });
}

bool WebEventSystem::HasEvent() const {
    return !_url.empty() && OptionSystem::IsWebEventEnabled();
}

void WebEventSystem::RequestEvents() {
    Http::RequestYml<Events>(GameManager::GatewayUrl + "/events",
                             {this, [this](std::optional<Events> events) { UpdateEvents(events); }},
                             Http::SmallAnswer({.DisableCache = true}, false));
}

void WebEventSystem::UpdateEvents(const std::optional<Events>& events) {
    // A missing or empty answer clears the address of an earlier one, and Updated is raised in
    // either case.
    _url = events && !events->empty() ? events->begin()->second : std::string();
    // Only a web page opens in the web view.
    if (!Urls::IsWeb(_url)) _url.clear();
    Updated.Raise();
}

std::string WebEventSystem::EventAddress() const {
    const Platform& platform = Platform::Instance();
    // The token goes only to a page on the gateway's own host; other pages get an empty one. The
    // test for an empty host is needed because two addresses without a host would compare as
    // equal.
    const bool gatewaysOwn = !Urls::HostOf(_url).empty() && Urls::HostOf(_url) == Urls::HostOf(GameManager::GatewayUrl);
    return L10N::T::Format("{0}?vexid={1}&token={2}&lang={3}&cid={4}", _url, platform.Vexid(),
                           gatewaysOwn ? platform.Token() : std::string(), LocalizeSystem::LocaleLanguage(),
                           GameManager::PlayerId);
}

void WebEventSystem::Show() const {
    if (!HasEvent()) return;
    Platform::Instance().ShowWeb(L10N::T::_("이벤트"), EventAddress());
}

} // namespace Tarvish
