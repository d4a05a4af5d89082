// The login session: connecting, authenticating, the servers' default records, reconnecting and leaving.
#include "app/GameManager.h"
#include "app/SceneAfterLeaving.h"

#include "app/assets/AssetBundleManager.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/Platform.h"
#include "core/scene/Collisions.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "core/web/Http.h"
#include "data/util/Loader.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "offline/net/GameServer.h"
#include "offline/server/Server.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/ReconnectLoadingCurtain.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {
namespace {

/// An online server that refuses three times is down; a visit's host is tried until the visit's patience is spent, for
/// a cable pulled out and plugged in again takes longer than three tries.
constexpr int MaxReconnectAttempts = 3;
constexpr double SecondsBetweenAttempts = 3;
/// From the request to the island's description, whose own request ends sooner.
constexpr double WelcomeSeconds = 16;
/// Lets the reply that ended the session finish its dispatch first.
constexpr float SecondsBeforeGivingUp = 0.1f;

constexpr std::size_t MaxMessageLength = 2500;
constexpr float MessageSeconds = 4;
constexpr std::size_t KeptErrors = 10;
constexpr std::string_view ErrorCodeMarker = "오류코드: "; // check-texts: skip
constexpr std::size_t ErrorCodeLength = 6;

void ShowServerText(std::string_view text) {
    UIManager::SystemMsg(GameManager::ServerWords(text), MessageSeconds);
}

std::string DisconnectedText() {
    return GameManager::VisitsHost ? L10N::T::_("섬 주인과의 연결이 끊어졌습니다.")
                                   : L10N::T::_("서버와의 연결이 끊어졌습니다.");
}

std::string EvictionText(Shared::System::EvictionReason reason) {
    using enum Shared::System::EvictionReason;
    // A host that closes its island says so to its visitors first.
    if (reason == Maintenance && GameManager::VisitsHost) return L10N::T::_("섬 주인이 섬을 닫았습니다.");
    if (reason != Duplication && reason != Administrative) return DisconnectedText();
    const std::string text = reason == Duplication ? L10N::T::_("동일한 계정으로 타 기기에서 접속하였습니다.")
                                                   : L10N::T::_("운영규칙을 위반하여 제제 당하였습니다.");
    return Platform::Instance().UsePCUI() ? text : text + "\n" + L10N::T::_("화면을 터치 후 다시 시도해 주세요.");
}

bool HasTerrainLoaded() {
    return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady();
}

} // namespace

void GameManager::RegisterDefaultHandlers() {
    Network::Connection& frontend = Connections::Frontend();
    for (Network::Connection* connection : {&frontend, &Connections::Zevorazoro()}) {
        connection->On<Messages::Error>(this, &GameManager::OnError);
        connection->On<Messages::Abort>(this, [](const Messages::Abort& abort) { ShowServerText(abort.Text); });
        connection->On<Messages::TimedOut>(this, &GameManager::OnTimedOut);
        connection->On<Messages::OK>(this, [] {});
        connection->On<Messages::Info>(this, [] {});
    }
    frontend.On<Messages::Evicted>(this, &GameManager::OnEvicted);
    frontend.On<Messages::Emigrated>(this, &GameManager::OnEmigrated);
    // The title can also be reached without a reset, and then the connection is still the old one.
    frontend.ConnectionClosed.RemoveAll(this);
    frontend.ConnectionClosed.Add(this, &GameManager::OnConnectionClosed);
}

void GameManager::SetEndpoints(std::vector<Endpoint> endpoints) {
    _endpoints = std::move(endpoints);
    _endpointIndex = Random::Range(0, static_cast<int>(_endpoints.size()));
}

void GameManager::TryConnect() {
    if (_endpoints.empty()) return;
    const auto& [host, port] = _endpoints[_endpointIndex++ % _endpoints.size()];
    Connections::Frontend().TakesOnlyLocalServerRecords = VisitsHost;
    Connections::Frontend().ConnectAsync(host, port);
}

void GameManager::SendAuthMessage(Callback<> succeed, Failure failed, bool isReconnect) {
    Connections::Frontend()
        .Send(Messages::Auth{.EntityId = PlayerId,
                             .SessionToken = SessionToken,
                             .ClientVersion = CurrentBundleVersion::GetClientVersion(),
                             .DeviceModel = SystemInfo::DeviceModel()})
        .On<Messages::Welcome>(
            this, [=, this](const Messages::Welcome& welcome) { OnWelcome(welcome, succeed, failed, isReconnect); })
        .On<Messages::Error>(this, [failed](const Messages::Error& error) { failed(error.Text); })
        .On<Messages::TimedOut>(this, [failed] { failed(L10N::T::_("서버가 제때 응답하지 않았습니다.")); })
        .Rest(this, [failed] { failed(""); });
}

void GameManager::OnWelcome(const Messages::Welcome& received, Callback<> succeed, Failure failed, bool isReconnect) {
    // A host tells no more than a local server does: what else a welcome may hold is the online service's to tell.
    const Messages::Welcome welcome = VisitsHost ? Offline::GameServer::AsLocalServers(received) : received;
    const auto previous = std::exchange(Region, std::make_shared<const Tarvish::Region>(welcome.Region));
    PersonalRegionId = welcome.PersonalRegionId.value_or("");
    Archipelago = welcome.Archipelago ? std::make_shared<const Messages::Archipelago>(*welcome.Archipelago) : nullptr;
    if (isReconnect && previous->Id != Region->Id) {
        Emigrated = EmigratedType::Explore;
        return failed("");
    }
    WelcomeReceived.Raise(welcome);
    TerrainMeta::Load(Region->TerrainId, succeed, failed);
}

void GameManager::SendReady() {
    // The server sends the island only once it is ready: one that refuses or forgets to say so leaves the player in a
    // world where nothing ever arrives, so the session ends with the reason instead. A request of a connection that has
    // since been lost is answered by the closing.
    const unsigned request = ++_readyRequest;
    const auto refused = [this, request](const std::string& reason) {
        if (request != _readyRequest || IsSceneClosing || IsTitleScene()) return;
        Log::Warning("The game server did not get ready: " + reason);
        LastEvictedMsg = reason.empty() ? DisconnectedText() : ServerWords(reason);
        MoveToTitle();
    };
    Connections::Frontend()
        .Send(Messages::Ready{})
        .On<Messages::OK>(this,
                          [this] {
                              IsReady = true;
                              Ready.Raise();
                          })
        .On<Messages::Error>(this, [refused](const Messages::Error& error) { refused(error.Text); })
        .Rest(this, [refused](const Network::Packet& reply) {
            refused(reply.Is<Messages::TimedOut>() ? L10N::T::_("서버가 제때 응답하지 않았습니다.") : "");
        });
}

void GameManager::OnError(const Messages::Error& error) {
    _lastErrors.push_back(error.Text);
    if (_lastErrors.size() > KeptErrors) _lastErrors.pop_front();
    ShowServerText(_lastErrors.back());
}

void GameManager::OnTimedOut() {
    // The title tells why its login failed by itself, and a connection that closed tells so as it reconnects: only a
    // server that stays connected and silent is this notice's to tell.
    const Network::Connection& frontend = Connections::Frontend();
    if (IsTitleScene() || !(frontend.Connected() || frontend.IsAttemptingToConnect()) ||
        Time::Real() - _timedOutShownAt < MessageSeconds)
        return;
    _timedOutShownAt = Time::Real();
    ShowServerText(L10N::T::_("서버가 제때 응답하지 않았습니다."));
}

void GameManager::OnEvicted(const Messages::Evicted& evicted) {
    // The server closes the connection next.
    _forceMoveToTitle = true;
    LastEvictedMsg = EvictionText(evicted.Reason);
}

void GameManager::OnEmigrated(const Messages::Emigrated& emigrated) {
    using Shared::Teleport::TeleportType;
    if (emigrated.Type == TeleportType::Unknown) {
        Emigrated = Region->IsSafeHouse() ? EmigratedType::FromSafeHouse : EmigratedType::Explore;
    } else {
        Emigrated = emigrated.Type == TeleportType::Season2 ? EmigratedType::ToWarpRush : EmigratedType::Warp;
    }
    Connections::Frontend().Close();
}

void GameManager::OnConnectionClosed() {
    ++_readyRequest;
    if (IsSceneClosing) return;
    IsReady = false;
    Connections::Zevorazoro().Close();
    const bool isForced = std::exchange(_forceMoveToTitle, false);
    if (IsTitleScene()) return;

    // A server that has sent what cannot be read would only send it again.
    if (Connections::Frontend().WasUnreadable()) {
        LastEvictedMsg = L10N::T::_("서버가 보낸 정보를 읽을 수 없습니다.");
        return MoveToTitleLevel();
    }
    const bool isLost = !isForced && Emigrated == EmigratedType::None;
    if (isLost && !_isReconnecting && HasTerrainLoaded()) {
        UIManager::ShowLoadingCurtain<ReconnectLoadingCurtain>();
        StartRoutine(Reconnect());
    } else {
        // A host that is quitting may still accept the reconnect, only to drop it.
        if (isLost && LastEvictedMsg.empty()) LastEvictedMsg = DisconnectedText();
        MoveToTitleLevel();
    }
}

void GameManager::CheckHostSilence() {
    Network::Connection& frontend = Connections::Frontend();
    if (!VisitsHost || _isReconnecting || IsTitleScene() || frontend.UnansweredSeconds() <= HostSilenceSeconds) return;
    Log::Warning(Concat("The host has answered nothing for ", HostSilenceSeconds, " s; its connection is given up"));
    _lostHostHeardAt = frontend.LastHeardAt();
    frontend.Close();
}

Routine GameManager::Reconnect() {
    _isReconnecting = true;
    // A host that went silent has kept the visitor waiting since it was last heard.
    const double waitingSince = std::exchange(_lostHostHeardAt, 0);
    co_await NextFrame();
    if (AssetBundleManager::HasInstance()) AssetBundleManager::Instance()->ClearRequests();
    PreReconnect.Raise();

    // A visit comes back within its patience or goes home: an attempt still under way then is given up.
    const double deadline = (waitingSince > 0 ? waitingSince : Time::Real()) + VisitPatienceSeconds;
    const auto isLate = [deadline] { return VisitsHost && Time::Real() > deadline; };
    const auto mayTryAgain = [](int attempt) { return VisitsHost || attempt < MaxReconnectAttempts; };
    for (int attempt = 0; mayTryAgain(attempt) && !isLate(); ++attempt) {
        if (Connections::Frontend().Connected()) co_return;
        TryConnect();
        co_await Until([&] { return !Connections::Frontend().IsAttemptingToConnect() || isLate(); });
        if (Connections::Frontend().Connected()) {
            SendAuthMessage({this, &GameManager::OnReauthenticated}, {this, &GameManager::GiveUpReconnecting}, true);
            // A server that takes the connection but welcomes nobody is given up on as one that refuses it; a host,
            // once its visit's patience is spent, as one that is gone.
            const double askedAt = Time::Real();
            co_await Until([&] { return !_isReconnecting || Time::Real() - askedAt > WelcomeSeconds || isLate(); });
            if (!_isReconnecting) co_return;
            if (!isLate()) {
                GiveUpReconnecting(L10N::T::_("서버가 제때 응답하지 않았습니다."));
                co_return;
            }
            break;
        }
        if (isLate()) break;
        co_await Seconds(SecondsBetweenAttempts);
    }
    Connections::Frontend().Close(false);
    LastEvictedMsg = DisconnectedText();
    MoveToTitle();
}

void GameManager::OnReauthenticated() {
    // The island's description may arrive after the connection has been lost once more.
    if (!std::exchange(_isReconnecting, false)) return;
    if (auto* curtain = Scene::Find<ReconnectLoadingCurtain>()) curtain->Connected();
    PostReconnect.Raise();
    SendReady();
}

void GameManager::GiveUpReconnecting(const std::string& reason) {
    if (!_isReconnecting) return;
    if (Emigrated == EmigratedType::None) LastEvictedMsg = reason.empty() ? DisconnectedText() : ServerWords(reason);
    QUtility::DelayedCall(this, [this] { MoveToTitle(); }, SecondsBeforeGivingUp);
}

void GameManager::MoveToTitle() {
    SendLastWords();
    // On the title, a closed connection is no reason to leave; so there the way is taken here.
    const bool closingLeads = Connections::Frontend().Connected() && !IsTitleScene();
    _forceMoveToTitle = closingLeads;
    if (closingLeads) return Connections::Frontend().Close();
    MoveToTitleLevel();
}

void GameManager::MoveToTitleLevel() {
    _isReconnecting = false;
    IsReady = false;
    IsSceneClosing = true;
    Guarded([this] {
        StopAllRoutines();
        Http::Shutdown();
        Yaml::Util::Loader::Stop();
        Connections::Reset();
        Reset.Raise();
        Collisions::ClearBuffers();
        Offline::Server::EndServer();
    });
    Scene::Load(std::exchange(SceneAfterLeaving, "Title"));
}

bool GameManager::IsVisiting() {
    return ConnectCluster || VisitsHost ||
           (ClusterMode != Tarvish::ClusterMode::Online && !Offline::Server::IsRunning());
}

std::string GameManager::GetLastErrors() const {
    std::vector<std::string> codes;
    for (const std::string_view text : _lastErrors) {
        const std::size_t marker = text.find(ErrorCodeMarker);
        if (marker == text.npos) continue;
        codes.push_back(Utf8::Substring(text.substr(marker + ErrorCodeMarker.size()), 0, ErrorCodeLength));
    }
    return codes.empty() ? "" : "(" + Strings::Join(codes, ", ") + ")\n";
}

std::string GameManager::LimitText(std::string_view text) {
    return Utf8::Substring(text, 0, MaxMessageLength);
}

std::string GameManager::ServerWords(std::string_view text) {
    const std::string cut = LimitText(text);
    return IsVisiting() ? EscapeMarkup(cut) : cut;
}

} // namespace Tarvish
