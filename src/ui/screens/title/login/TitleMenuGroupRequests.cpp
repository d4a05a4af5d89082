// The login's requests to the gateway, and the rules that turn a reply into the next state.
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/Platform.h"
#include "core/enums/Enums.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/social/SocialSystem.h"
#include "net/Connection.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "ui/screens/title/login/WaitingText.h"
#include "ui/screens/title/menu/TitleMenuUserControlBase.h"

#include <set>
#include <utility>

namespace Tarvish {

// Sends the login's HTTP requests and lets each reply choose the next state. One request is in
// flight at a time, held in _request; ProcessResponse takes it once it is done and
// OnRequestSucceed picks the handler by _curState, so the state must still be the one that asked.
// Handlers store what later steps need in GameManager, then call SetCurState last. Whether the
// login is a visit is read from GameManager::ConnectCluster, which stays set until OnEntryReply
// has usable addresses and takes it.
DEFINE_COMPONENT(TitleMenuGroup_PC);

namespace {

using HttpClient::Escape;
using L10N::T::_;

/// Gateways that send each other the player in a circle must not keep the title busy for ever.
constexpr int MaxDispatches = 8;

/// The keys of the clusters whose timed-ticket queue the player has been through.
std::set<std::string> timedTicketSkippableClusters;

// The text goes unescaped into the /knock and /entry queries, so it must hold no character that is
// special in a URL.
std::string PlatformName() {
    return AnyEnum(Platform::Instance().AssetBundlePlatform()).ToString();
}

/// The scheme, the host and the port of an address.
std::string RootOf(const std::string& url) {
    constexpr std::string_view SchemeEnd = "://";
    const std::size_t scheme = url.find(SchemeEnd);
    return scheme == url.npos ? url : url.substr(0, url.find_first_of("/?#", scheme + SchemeEnd.size()));
}

/// A host knows itself only by the loopback address; its visitor reaches it where the gateway is.
void TurnTowardsHost(GameManager::Endpoint& endpoint, const Logic::Clusters::Cluster& visited) {
    const std::string authority = Strings::RemoveFromBegin(visited.GatewayUrlRoot, "http://");
    endpoint.first = authority.substr(0, authority.rfind(':'));
}

} // namespace

bool TitleMenuGroup::IsVisit() {
    return GameManager::ConnectCluster != nullptr;
}

void TitleMenuGroup::RequestKnock() {
    RequestUrl(Concat("/knock?version=", Escape(CurrentBundleVersion::GetClientVersion()), "&platform=", PlatformName(),
                      "&bundle_id=", Escape(Platform::Instance().AppBundleId())));
}

void TitleMenuGroup::RequestSession() {
    auto form = Platform::Instance().BuildSessionForm();
    // Only a visit names its character here, since the gateway asked is then another device's.
    if (GameManager::ConnectCluster) form.emplace_back("player", GameManager::ConnectCluster->LocalPlayer);
    RequestUrl("/sessions", {.Fields = std::move(form), .Method = "POST"});
}

// An empty ticket address means the cluster has no such queue. The set of passed clusters outlives
// this component, so coming back to the title does not queue the player again.
bool TitleMenuGroup::NeedsTimedTicket() const {
    return !UserControl->GetSelectedCluster().TimedTicketUrl.empty() &&
           !timedTicketSkippableClusters.contains(UserControl->LastSelectedClusterKey());
}

void TitleMenuGroup::RequestTimedTicket(bool isRecheck) {
    // The ticket address is a full one, not a path under the gateway, and is asked without the
    // session. A recheck leaves the label alone, or the waiting text would be overwritten at each
    // poll.
    RequestHttpUrl(UserControl->GetSelectedCluster().TimedTicketUrl, {}, isRecheck);
}

void TitleMenuGroup::RequestAdmission(bool isRecheck) {
    // Reaching admission by any route counts as having passed the ticket queue. Rechecks insert
    // the same key again, which a set ignores.
    timedTicketSkippableClusters.insert(UserControl->LastSelectedClusterKey());
    RequestUrl("/admission", {.AddSession = true}, isRecheck);
}

void TitleMenuGroup::RquestEntry(const std::string& root) {
    // The root must come without a path, as RootOf leaves it, because the path and query are built
    // anew for each gateway.
    RequestHttpUrl(Concat(root.empty() ? GameManager::GatewayUrl : root,
                          "/entry?entity_id=", Escape(GameManager::PlayerId), "&platform=", PlatformName()),
                   {.AddSession = true});
}

void TitleMenuGroup::RequestUrl(const std::string& path, Http::Options options, bool skipLabel) {
    RequestHttpUrl(GameManager::GatewayUrl + path, std::move(options), skipLabel);
}

void TitleMenuGroup::RequestHttpUrl(const std::string& url, Http::Options options, bool skipLabel) {
    if (!skipLabel) UserControl->SetExplainLabel(_("서버와 통신 중입니다."));
    options.DisableCache = true;
    try {
        // When the request throws, _request is not assigned, so no reply will follow and the catch
        // has to move the state itself.
        _request = Http::Request(
            url, {},
            Http::SmallAnswer(std::move(options), GameManager::ClusterMode == ClusterMode::Online && !IsVisit()));
    } catch (const std::invalid_argument&) {
        // The address was typed by the player, or it or the token came from a server.
        SetCurState(State::Error);
    }
}

void TitleMenuGroup::ProcessResponse() {
    if (!_request || !_request->IsDone()) return;
    // Emptied before any handler runs, because a handler may start the next request, as a dispatch
    // in OnEntryReply does; clearing it afterwards would drop that one.
    const Http::Handle request = std::exchange(_request, nullptr);
    if (const std::string* body = Http::ProcessResult(*request)) {
        // Raised before the state moves on, so listeners get the state that asked. True means only
        // that the transfer succeeded: the body has not been parsed yet and may still lead to
        // Error.
        WebResponsed.Raise(true, _curState, *body);
        return OnRequestSucceed(*request, *body);
    }
    CheckError(request->Response);
    WebResponsed.Raise(false, _curState, {});
    // The texts must be in place before Error is entered, because a state acts on entry.
    if (request->State == HttpClient::State::TimedOut) _errorMsg = _("서버가 제때 응답하지 않았습니다.");
    if (request->State == HttpClient::State::TooLarge) _errorMsg = _("서버가 보낸 응답이 너무 큽니다.");
    SetCurState(State::Error);
}

void TitleMenuGroup::CheckError(const HttpClient::Response& response) {
    // Without a status there was no answer to quote, and the detail text stays as it was.
    if (response.Status == 0) return;
    // A body that is not JSON becomes a null value and takes the second branch, which gives for
    // instance "[503] Service Unavailable" and a line below it. That line is the raw body only in
    // debug builds.
    const JsonValue body = Json::Read<JsonValue>(response.Body).value_or(JsonValue());
    if (body["error"].IsObject()) {
        // Another device's words are shown as any player's are: they can carry no markup.
        _errorMsgDetail = GameManager::ServerWords(body["error"]["message"].GetString());
    } else {
        _errorMsgDetail = Concat("[", response.Status, "] ", GameManager::ServerWords(response.Reason), "\n",
                                 Debug::IsDebugBuild() ? GameManager::ServerWords(response.Body)
                                                       : _("로그인에 실패했습니다. 잠시 후 다시 시도해 주세요."));
    }
}

void TitleMenuGroup::OnRequestSucceed(const HttpClient::Transfer& request, const std::string& body) {
    const auto reply = Json::Read<JsonValue>(body);
    // The handlers look members up by name, so an array or a bare value is refused here even if it
    // is valid JSON.
    if (!reply || !reply->IsObject()) {
        Http::CouldNotRead(request);
        return SetCurState(State::Error);
    }
    try {
        switch (_curState) {
        case State::Knock: return OnKnockReply(*reply);
        case State::VexaGetUser: return OnSessionReply(*reply);
        case State::GetTimedTicketInfo: return OnTimedTicketReply(*reply);
        case State::GetAdmission: return OnAdmissionReply(*reply);
        case State::GetFrontend: return OnEntryReply(*reply);
        // A reply that arrives in any other state is dropped without a state change.
        default: return;
        }
    } catch (const JsonError&) {
        // A member missing or of another kind.
        Http::CouldNotRead(request);
        SetCurState(State::Error);
    }
}

void TitleMenuGroup::OnKnockReply(const JsonValue& reply) {
    UserControl->UpdateVersionInfo(reply["server_version"].GetString());
    // Another device's island says nothing of where this game is updated: the player just stays at home.
    if (!reply["compatible"].AsBool() && IsVisit()) return Fail(_("이 섬은 다른 버전의 게임에서 열렸습니다."));
    // The state stays Knock behind the message box, so the login goes no further with an
    // incompatible client.
    if (!reply["compatible"].AsBool()) return RedirectToDownloadUrl(reply["download_url"].GetString());
    // The bundle addresses come from this reply, so they are handed over before the state that
    // checks the data is entered.
    AssetBundleManager::Instance()->Initialize(reply["assetbundle_index_url"].GetString(),
                                               reply["assetbundle_url_root"].GetString());
    SetCurState(State::CheckDataLoaded);
}

void TitleMenuGroup::RedirectToDownloadUrl(const std::string& downloadUrl) {
    if (!HttpClient::IsWebAddress(downloadUrl)) {
        LogError("No download url");
        return SetCurState(State::Error);
    }
    UserControl->ShowMessageBox({
        .Title = _("업데이트"),
        .Text = _("새 버전 업데이트를 위해 다운로드 페이지로 이동합니다."),
        .OnOk = {this, [downloadUrl] { Platform::Instance().ShowWeb({}, downloadUrl); }},
    });
}

void TitleMenuGroup_PC::RedirectToDownloadUrl(const std::string&) {
    // The address is not looked at, so an empty one still shows the box instead of ending in
    // Error.
    UserControl->ShowMessageBox({
        .Title = _("업데이트"),
        .Text = _("업데이트를 다운로드하고 다시 접속해주세요."),
        .OnOk = {this, [] { Platform::Instance().Quit(); }},
        .OkCaption = L10N::T::GetParticularString("game", "종료"),
    });
}

void TitleMenuGroup::OnSessionReply(const JsonValue& reply) {
    const std::string token = reply["session_token"].GetString();
    if (token.empty()) return SetCurState(State::Error);
    GameManager::SessionToken = token;
    // An empty PlayerId means there is no character yet, and the prologue is next.
    SetCurState(GameManager::PlayerId.empty() ? State::FadeOutPrologue : State::CheckPrerequsite);
}

void TitleMenuGroup::OnTimedTicketReply(const JsonValue& reply) {
    // A queue that is switched off is no obstacle: the player goes straight to admission.
    if (!reply["activated"].AsBool()) return SetCurState(State::GetAdmission);
    // A place means the player still waits; none means the wait is over. In the waiting states
    // _errorMsg carries the status line, not an error.
    if (const auto place = _timedTicket.Advance(reply, Time::Real())) {
        _errorMsg = MakeWaitingText(place->Position, place->WaitSeconds);
        return SetCurState(State::IdleInTimedTicketWaiting);
    }
    // The session may have run out during the wait.
    timedTicketSkippableClusters.insert(UserControl->LastSelectedClusterKey());
    SetCurState(State::VexaGetUser);
}

void TitleMenuGroup::OnAdmissionReply(const JsonValue& reply) {
    if (reply["admitted"].AsBool()) return SetCurState(State::GetFrontend);

    // A null position is treated like a negative one: there is no place to wait for, and the login
    // ends. Position 0 is still a place in the queue.
    const int position = reply["position"].IsNull() ? -1 : Json::Convert<int>(reply["position"]);
    if (position < 0) {
        _errorMsgDetail = _("현재 게임 서버가 혼잡하여 접속이 불가능합니다.\n잠시 후 다시 이용해 주시길 바랍니다.");
        if (!Platform::Instance().UsePCUI()) _errorMsgDetail += "\n" + _("확인 버튼을 터치하면 게임이 종료됩니다.");
        // Set before Error is entered, so that the flag is already there when the error is shown.
        UserControl->QuitWhenErrorOccurred = true;
        return SetCurState(State::Error);
    }
    // Worked out even when the cluster's own text will replace it, so that _hardcap is told every
    // position and its estimate stays current.
    const std::string estimate = MakeWaitingText(position, _hardcap.Advance(position, Time::Real()));
    const std::string& ownText = UserControl->GetSelectedCluster().HardCap;
    _errorMsg = ownText.empty() ? estimate : ownText;
    SetCurState(State::IdleInHardcapPosition);
}

void TitleMenuGroup::OnEntryReply(const JsonValue& reply) {
    if (const std::string dispatchTo = reply["dispatch_to"].GetString(); !dispatchTo.empty()) {
        if (IsVisit()) return Fail(_("섬이 다른 주소로 안내하여 방문을 그만두었습니다."));
        // The count goes up first, so eight dispatches are followed and the ninth ends in Error.
        // The state remains GetFrontend, which brings the next gateway's reply back to this
        // method.
        if (++_dispatchCount > MaxDispatches) return SetCurState(State::Error);
        return RquestEntry(RootOf(dispatchTo));
    }

    auto endpoints = ParseAddresses(reply["frontend_addresses"]);
    // Checked before ConnectCluster is taken: an error here still counts as one of a visit, and
    // front() below needs an element.
    if (endpoints.empty()) return SetCurState(State::Error);
    auto chatEndpoints = ParseAddresses(reply["zevorazoro_addresses"]);
    // From here on IsVisit() is false, so the rest of the method must ask `visited`; VisitsHost
    // keeps the fact for later.
    const auto visited = std::exchange(GameManager::ConnectCluster, nullptr);
    GameManager::VisitsHost = visited != nullptr;
    if (visited) {
        // Only the host itself is asked, whatever other addresses it names.
        endpoints.resize(1);
        TurnTowardsHost(endpoints.front(), *visited);
        chatEndpoints.clear();
        // An island on the local network is never the online service, whose tables and screens it would then serve.
        const auto mode = ToEnum(reply["cluster_mode"].GetString(), ClusterMode::Offline);
        // The key and the address are passed back unchanged; only the mode differs. A reply of
        // "Online" is stored as Offline, and so is a mode that cannot be read.
        GameManager::SetCluster(GameManager::ClusterKey, GameManager::GatewayUrl,
                                mode == ClusterMode::Online ? ClusterMode::Offline : mode);
    }
    GameManager::Instance()->SetEndpoints(std::move(endpoints));
    SocialSystem::Instance()->SetEndpoints(std::move(chatEndpoints));
    // The count starts afresh for the new endpoints, before TryConnect is entered.
    _connectAttempt = 0;
    SetCurState(State::TryConnect);
}

// The order of the reply is kept. An empty result is left to the caller to judge: OnEntryReply
// refuses it for the frontend but accepts it for chat.
std::vector<std::pair<std::string, int>> TitleMenuGroup::ParseAddresses(const JsonValue& addresses) {
    std::vector<GameManager::Endpoint> endpoints;
    for (const JsonValue& address : addresses.Elements()) {
        GameManager::Endpoint endpoint;
        if (Network::Connection::TryParse(address.GetString(), endpoint.first, endpoint.second))
            endpoints.push_back(std::move(endpoint));
    }
    return endpoints;
}

} // namespace Tarvish
