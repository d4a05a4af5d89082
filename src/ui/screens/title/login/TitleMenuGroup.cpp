// The states of the login. The gateway's side is in TitleMenuGroupRequests.cpp.
#include "ui/screens/title/login/TitleMenuGroup.h"

#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/enums/Enums.h"
#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/ManualTranslator.h"
#include "data/util/Loader.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/scene/Scene.h"
#include "logic/memos/MemoSystem.h"
#include "net/Connections.h"
#include "offline/clusters/Account.h"
#include "offline/server/Server.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/screens/finder/VisitEndedNotice.h"
#include "ui/screens/title/menu/TitleMenuUserControlBase.h"
#include "ui/screens/title/scene/TitleBackdrop.h"
#include "ui/screens/title/scene/TitleLoadingGroup.h"
#include "ui/screens/title/scene/TitleUIManager.h"
#include "ui/screens/title/slots/TitlePlayerSelectionGroupBase.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <algorithm>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(TitleMenuGroup, UserControl, _backdrop, _debugLogLabel, _debugWarningLabel, _debugErrorLabel);

namespace {

using L10N::T::_;
using Logic::Clusters::Cluster;
using Yaml::Util::Loader;

constexpr int MaxConnectAttempts = 3;
constexpr int MaxVisitConnectAttempts = 2;
constexpr float LocalServerStartSeconds = 1;
constexpr float NoDelay = -1;
/// From the request to the island's description; the description's own request ends sooner.
constexpr double WelcomeSeconds = 16;

bool IsEmigrating() {
    return GameManager::Emigrated != GameManager::EmigratedType::None;
}

/// A failed visit takes the player home rather than asking for another try.
std::string WithTapHint(const std::string& text) {
    const bool isVisit = GameManager::ConnectCluster || GameManager::VisitsHost;
    // The hint is for touch screens; on the PC interface CheckRetry waits for a button instead of
    // a tap.
    return Platform::Instance().UsePCUI() || isVisit ? text : text + "\n" + _("화면을 터치하여 다시 시도해 주세요.");
}

/// What the player is told of a failure in that state. The state's name is for whoever reads the log, not the player.
std::string GetLastErrorMsg(LoginState failed) {
    Log::Warning(Concat("The login failed in the state ", AnyEnum(failed).ToString()));
    if (TitleMenuGroup::IsDataLoadState(failed)) return L10N::ManualTranslator::DataLoadErrorAndRetry();
    if (failed == LoginState::Connecting) return WithTapHint(_("서버와의 연결 중 에러가 발생하였습니다."));
    // Without the account there are no characters to choose from.
    if (failed == LoginState::SelectCluster || failed == LoginState::SelectPlayer)
        return WithTapHint(
            _("이 서버의 캐릭터 정보를 불러올 수 없습니다.\n네트워크 상태를 확인 후 다시 시도해 주세요."));
    if (failed == LoginState::GetClusterList) return WithTapHint(_("서버 목록을 불러올 수 없습니다."));
    return WithTapHint(_("게임에 접속할 수 없습니다.\n네트워크 상태를 확인 후 다시 시도해 주세요."));
}

std::string UnreadableText() {
    return _("서버가 보낸 정보를 읽을 수 없습니다.");
}

bool WasPointerPressed() {
    // Counts only a press that begins in this frame, so a finger that is still held down does not
    // ask for a retry.
    return Input::WentDown(KeyCode::Mouse0) || std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::State);
}

} // namespace

// False when a character is already chosen or the player is travelling between islands.
// OfferClusters then confirms the server without showing the menu, and BeginLogin keeps the
// player's id.
bool TitleMenuGroup::IsLoginProcess() {
    return !GameManager::IsPlayerIdSelected && !IsEmigrating();
}

// These states share the text shown while they run and the text for their failure.
bool TitleMenuGroup::IsDataLoadState(State state) {
    return state == State::CheckDataLoaded || state == State::CheckSoundManager || state == State::CheckSpriteManager;
}

std::string TitleMenuGroup::GetPrerequsiteDownloadWarningMessage(int megabytes) {
    return Platform::Instance().UsePCUI()
               ? _("게임 플레이를 위해 추가 다운로드가 필요합니다. ({0}MB)", megabytes)
               : _("게임 플레이를 위해 추가 다운로드가 필요합니다.\nWi-Fi 사용을 권장합니다. ({0}MB)", megabytes);
}

TitleLoadingGroup& TitleMenuGroup::LoadingGroup() const {
    return *Ref(TitleUIManager::Find<TitleLoadingGroup>());
}

void TitleMenuGroup::Log(const std::string& text) {
    _debugLogLabel->SetText(text);
}

void TitleMenuGroup::LogWarning(const std::string& text) {
    _debugWarningLabel->SetText(text);
}

void TitleMenuGroup::LogError(const std::string& text) {
    if (Debug::IsDebugBuild()) _debugErrorLabel->SetText(text);
    Debug::LogError(text);
}

void TitleMenuGroup::StartGame() {
    GetNode()->SetActive(true);
    SoundManager::SetSfxVolume(SoundManager::VolumeForSfx());
    SoundManager::SetAmbienceVolume(SoundManager::VolumeForAmbience());
    SoundManager::SetMidiVolume(SoundManager::VolumeForMidi());
    SoundManager::SetBgmVolume(SoundManager::VolumeForBgm());

    if (GameManager::IsPlayerIdSelected) {
        // The curtain put up here stays until ShowError takes it away or the next scene is loaded.
        LoadingGroup().HideTitleSceneWithCurtain();
    } else {
        _backdrop->ApplyEmigrationMode();
    }
    SetCurState(State::Initial);
}

void TitleMenuGroup::OnUpdate() {
    ProcessState();
    ProcessResponse();
}

// The new state is entered within this call, and its entry may change the state again: Initial can
// run through GetClusterList to SelectCluster before the first call returns. Code after a call
// must therefore not assume that _curState still is the state it asked for.
void TitleMenuGroup::SetCurState(State state) {
    const State previous = std::exchange(_curState, state);
    // A queue's text stays up while the queue is asked again.
    if (state != State::GetAdmission && state != State::GetTimedTicketInfo)
        UserControl->SetExplainLabel(IsDataLoadState(state) ? L10N::ManualTranslator::CheckingGameData() : "");
    // Told before the entry, so that the control hears of nested changes in the order in which
    // they happen.
    UserControl->OnStateChanged(state);
    EnterState(previous);
}

// Runs once for each change of state, while ProcessState runs in each frame. The previous state
// matters to three kinds of entry: an error is worded by where it arose, an idle state is worded
// the same way, and a queue request has to know whether it is a repeat.
void TitleMenuGroup::EnterState(State previous) {
    switch (_curState) {
    case State::Initial: return BeginLogin();
    case State::GetClusterList: return LoadClusterList();
    case State::SelectCluster: return OfferClusters();
    case State::SelectPlayer: return OfferPlayers();
    case State::Knock: return RequestKnock();
    case State::CheckDataLoaded:
        // Data that was loaded before a failed login is kept, so a retry loads only what did not
        // succeed.
        if (Loader::LoadState() != Loader::State::Succees) Loader::Load();
        return;
    // Both loads start here. The sounds are waited for in this state and the sprites in the next,
    // which may find them ready.
    case State::CheckSoundManager: SoundManager::Instance()->Initialize(); return UISpriteManager::Instance()->Load();
    case State::VexaGetUser: return RequestSession();
    case State::CheckPrerequsite: return DownloadPrerequisites();
    case State::PostPrerequsite:
        UserControl->SetExplainLabel(_("필수 파일을 불러오는 중입니다."));
        return AssetBundleManager::Instance()->PrecacheAssets();
    // True when the queue is asked again after a wait, false for the first request; the same goes
    // for the admission below.
    case State::GetTimedTicketInfo: return RequestTimedTicket(previous == State::IdleInTimedTicketWaiting);
    case State::GetAdmission: return RequestAdmission(previous == State::IdleInHardcapPosition);
    case State::GetFrontend: _dispatchCount = 0; return RquestEntry({});
    case State::TryConnect: return TryConnect();
    case State::Welcome: return Authenticate();
    case State::FadeOutPrologue:
    case State::FadeOutLoading: return FadeOutTitle();
    case State::PrologueLoading:
        OrientationController::SetOrientation(OrientationController::Orientation::Landscape);
        StartRoutine(CoLoadScene("Prologue"));
        return;
    case State::Loading: StartRoutine(CoLoadScene(Platform::Instance().MainSceneName())); return;
    case State::Error: {
        // Read before ShowError, which clears both marks of a visit.
        const bool wasVisit = IsVisit() || GameManager::VisitsHost;
        const std::string reason = ShowError(previous);
        // Drops the notice of an earlier visit; GoHome writes the new one if this was a visit that
        // failed.
        GameManager::VisitEndedMsg.clear();
        if (wasVisit && !UserControl->QuitWhenErrorOccurred) {
            // Kept apart from PlayerId, because the login that GoHome starts clears that one.
            // OfferClusters takes this id to find the character again.
            _homePlayerId = GameManager::PlayerId;
            _visitEndedMsg = reason;
            // A session that was ended had begun, so only a failure on the way there counts as
            // never begun.
            VisitEndedNotice::NeverBegan = !_sessionEnded;
        }
        _sessionEnded = false;
        ShowErrorDetail();
        // With a detail box open, its button goes home instead. Without a failed visit behind it,
        // GoHome does nothing and the player stays at the error.
        if (!UserControl->IsMessageBoxOpen()) GoHome();
        return;
    }
    case State::IdleInHardcapPosition:
    // Waiting uses the error's display: it shows _errorMsg if there is one, and lifts the curtain
    // so that a player who came in behind it can read the text. The state stays idle, so a tap
    // does not start the login over.
    case State::IdleInTimedTicketWaiting: ShowError(previous); return;
    default: return;
    }
}

void TitleMenuGroup::ProcessState() {
    // The status is a copy taken before the change, so with different values for ready and failed
    // at most one of the two branches runs, whatever the next state's entry does.
    const auto proceed = [this](auto status, auto ready, auto failed, State next) {
        if (status == ready) SetCurState(next);
        if (status == failed) SetCurState(State::Error);
    };
    switch (_curState) {
    case State::CheckDataLoaded: return CheckDataLoaded();
    case State::CheckSoundManager:
        return proceed(SoundManager::Instance()->BankLoadState(), SoundBanksLoader::State::Loaded,
                       SoundBanksLoader::State::LoadFailed, State::CheckSpriteManager);
    case State::CheckSpriteManager:
        return proceed(UISpriteManager::Instance()->LoadingStatus, UISpriteManager::Status::Ready,
                       UISpriteManager::Status::Failed, State::VexaGetUser);
    case State::PostPrerequsite: return CheckPrecachedAssets();
    case State::IdleInTimedTicketWaiting:
        // Each round goes back to the request state; a reply that still means waiting has to bring
        // the login here again.
        if (_timedTicket.IsCheckDue(Time::Real())) SetCurState(State::GetTimedTicketInfo);
        return;
    case State::IdleInHardcapPosition:
        if (_hardcap.IsCheckDue(Time::Real())) SetCurState(State::GetAdmission);
        return;
    case State::Connecting:
        // A failed attempt returns to TryConnect, which counts the attempts and gives up at its
        // limit.
        if (!Connections::Frontend().IsAttemptingToConnect())
            SetCurState(Connections::Frontend().Connected() ? State::Welcome : State::TryConnect);
        return;
    case State::Welcome:
        // Asked before the plain loss of connection, so that unreadable data gets its own words
        // and not the general ones.
        if (Connections::Frontend().WasUnreadable()) return Fail(WithTapHint(UnreadableText()));
        if (!Connections::Frontend().Connected()) return SetCurState(State::Error);
        return CheckWelcomeTime();
    case State::Error: return CheckRetry();
    default: return;
    }
}

// The text has to be stored first: SetCurState enters the error at once, and ShowError takes the
// text there.
void TitleMenuGroup::Fail(std::string text) {
    _errorMsg = std::move(text);
    SetCurState(State::Error);
}

void TitleMenuGroup::BeginLogin() {
    // The pace learned in an earlier wait would distort the estimate for a new one.
    _hardcap = {};
    _autoSelectCluster = false;
    GameManager::SessionToken.clear();
    UserControl->Clear();
    UserControl->IsLoginProcess = IsLoginProcess();
    // The character whose session ended is still known then, so that a visit can take it home.
    _sessionEnded = !GameManager::LastEvictedMsg.empty();
    // The message is taken out, so the next entry into Initial, by a tap or by GoHome, goes on to
    // the cluster list.
    if (_sessionEnded) return Fail(std::exchange(GameManager::LastEvictedMsg, {}));
    if (IsLoginProcess()) GameManager::PlayerId.clear();
    SetCurState(State::GetClusterList);
}

// Nothing is waited for here: a list that cannot be read or does not parse leads to the error
// within the same call.
void TitleMenuGroup::LoadClusterList() {
    const auto list = Content::Read(Concat(Logic::Clusters::Clusters::ResourceName, ".json"));
    SetCurState(list && UserControl->TryUpdateClusters(*list) ? State::SelectCluster : State::Error);
}

void TitleMenuGroup::OfferClusters() {
    UserControl->SetExplainLabel(L10N::ManualTranslator::TouchTheScreen());
    // Lets ConfirmServer work again after the player has been back in the menu.
    _isServerConfirmed = false;
    if (!IsLoginProcess()) return ConfirmServer();
    // Taken out, so that the way home is tried once; if it fails, the next login stops at the
    // menu.
    const std::string home = std::exchange(_homePlayerId, {});
    // The menu must not confirm by itself on the way home, since the character is picked below and
    // confirmed after that.
    UserControl->ShowCluster({this, &TitleMenuGroup::ConfirmServer},
                             {this, [this] { SetCurState(State::SelectPlayer); }}, {this, &TitleMenuGroup::LogOut},
                             _autoSelectCluster && home.empty());
    if (home.empty()) return;
    // The way home is the one the player came by: their own island, as the character who left it.
    if (const auto account = UserControl->GetSelectedAccount()) {
        const auto& players = account->Players;
        const auto found = std::ranges::find(players, home, &Logic::Clusters::PlayerInfo::PlayerEntityId);
        // The slot is the character's index in the account, so the third one gets slot 2. If the
        // character is no longer there, the account keeps its own recommendation and is confirmed
        // with that.
        if (found != players.end()) account->ApplyRecommendedPlayer({home, static_cast<int>(found - players.begin())});
    }
    UserControl->OnConfirm();
}

void TitleMenuGroup::ConfirmServer() {
    // LeaveServerMenu may come only after a delay, and a second press in the meantime must not
    // start the server again.
    if (std::exchange(_isServerConfirmed, true)) return;
    const bool lacksAccount = IsLoginProcess() && !UserControl->GetSelectedAccount();
    if (lacksAccount || GameManager::GatewayUrl.empty()) return SetCurState(State::Error);

    const Cluster& cluster = UserControl->GetSelectedCluster();
    // A cluster without OnConfirm has nothing to prepare and goes straight on. If it refuses, a
    // port held by another program gets its own text, as the player can do something about that.
    if (cluster.OnConfirm && !cluster.OnConfirm(GameManager::PlayerId)) {
        if (const auto port = Offline::Server::TakenPort())
            return Fail(WithTapHint(_("섬을 열 수 없습니다.\n섬에 필요한 {0}번 포트를 다른 프로그램이 쓰고 있습니다. "
                                      "그 프로그램을 닫은 뒤 다시 시도해 주세요.",
                                      static_cast<int>(*port))));
        return Fail(WithTapHint(_("섬을 열 수 없습니다.\n게임이 이미 실행 중이라면 종료한 뒤 다시 시도해 주세요.")));
    }
    // A cluster that is not online gets a second to start its server before the first request goes
    // out.
    QUtility::DelayedCall(
        this, [this] { LeaveServerMenu(); }, cluster.Mode == ClusterMode::Online ? NoDelay : LocalServerStartSeconds);
}

void TitleMenuGroup::LeaveServerMenu() {
    if (IsEmigrating()) {
        const auto tip = MemoSystem::GetRandomMemo(Yaml::MemoType::Tooltip, true);
        UserControl->SetExplainLabel(tip ? MemoSystem::GetMemoText(Yaml::MemoType::Tooltip, *tip) : "", true);
    }
    SetCurState(State::Knock);
}

void TitleMenuGroup::LogOut() {
    // The press may arrive when the login has already moved on, and logging out then would pull
    // the account from under it.
    if (_curState != State::SelectCluster) return;
    Platform::Instance().Logout({this, [this](bool succeeded) {
                                     if (!succeeded) return Fail(_("로그아웃에 실패했습니다."));
                                     SetCurState(State::Initial);
                                 }});
}

void TitleMenuGroup::OfferPlayers() {
    const auto account = UserControl->GetSelectedAccount();
    if (!account) return SetCurState(State::Error);

    // Serves both kinds of slot: an empty id stands for a new character in that slot.
    const auto choose = [this, account](const std::string& playerId, int slot) {
        account->ApplyRecommendedPlayer({playerId, slot});
        // A new character needs no further confirming.
        ReturnToServerMenu(playerId.empty());
    };
    const Cluster& cluster = UserControl->GetSelectedCluster();
    TitlePlayerSelectionGroupBase::Choices choices{.Existing = {this, choose},
                                                   .New = {this, [choose](int slot) { choose({}, slot); }}};
    // Without this callback the slots offer no deletion, so characters can be deleted only on an
    // editable cluster.
    if (cluster.Mode == ClusterMode::Editable) choices.Delete = {this, &TitleMenuGroup::AskToDelete};

    const Ref slots = TitleUIManager::Find<TitlePlayerSelectionGroupBase>();
    slots->Show(*account, cluster.GetName(LocalizeSystem::Locale()), account->PlayerSlotCount,
                account->MaxPlayerSlotCount, std::move(choices));
    slots->SetBackButtonEvent({this, [this] { ReturnToServerMenu(false); }});
    // The menu stays hidden behind the slots until ReturnToServerMenu shows it again, after a
    // choice or the back button.
    UserControl->SetContentActive(false);
}

void TitleMenuGroup::ReturnToServerMenu(bool autoSelect) {
    UserControl->SetContentActive(true);
    // Set before the change of state, because OfferClusters reads it on entry.
    _autoSelectCluster = autoSelect;
    SetCurState(State::SelectCluster);
}

void TitleMenuGroup::AskToDelete(const Logic::Clusters::PlayerInfo& player) {
    // The id is copied, as the answer comes after this function has returned and the reference may
    // be gone by then.
    const auto remove = [this, id = player.PlayerEntityId] {
        const bool deleted = UserControl->GetSelectedCluster().OnDeletePlayer(id);
        // The question is closed before anything else, so that this call cannot close the failure
        // message shown at the end.
        UserControl->CloseMessageBox();
        // Brought up to date before SelectPlayer is entered again, because OfferPlayers fills the
        // slots from the account on entry.
        UserControl->UpdateServerAndPlayerInfo(true);
        SetCurState(State::SelectPlayer);
        if (!deleted)
            UserControl->ShowMessageBox({.Title = _("삭제 실패"), .Text = _("캐릭터를 삭제하지 못했습니다.")});
    };
    UserControl->ShowMessageBox({
        .Title = Concat("<em>", EscapeMarkup(player.PlayerName), "</em> ", _("캐릭터를 삭제하시겠습니까?")),
        .Text = _("해당 캐릭터에 속한 창작섬과 건축물, 아이템이 모두 삭제되며, 복구할 수 없습니다.\n\n정말 "
                  "삭제하시겠습니까?"),
        .OnOk = {this, remove},
        .OnCancel = {this, [this] { UserControl->CloseMessageBox(); }},
    });
}

// The asset bundles come first: their failure ends the login whatever the data does, and data that
// is already loaded still waits for them.
void TitleMenuGroup::CheckDataLoaded() {
    const auto assets = AssetBundleManager::Instance()->CurrentStatus();
    if (assets == AssetBundleManager::Status::Failed) return SetCurState(State::Error);
    if (assets != AssetBundleManager::Status::Ready) return;
    if (Loader::LoadState() == Loader::State::Succees) return SetCurState(State::CheckSoundManager);
    if (Loader::LoadState() != Loader::State::Failure) return;
    // Stopped before the error, so that a retry, which finds the state other than loaded, starts a
    // new load.
    Loader::Stop();
    SetCurState(State::Error);
}

void TitleMenuGroup::DownloadPrerequisites() {
    UserControl->SetExplainLabel(_("필수 파일을 확인 중입니다."));
    const Ref loader = LoadingGroup().ShowPrerequisiteLoader();
    // A first figure for all files; onCounted replaces it with the number still to be fetched.
    loader->TotalCount = AssetBundleManager::Instance()->PrerequsitesCount();

    const auto onCounted = [this, loader](int megabytes, int remaining) {
        loader->TotalCount = remaining;
        // With nothing left to fetch the gauge disappears and the text about checking stays;
        // otherwise the warning with the size takes its place.
        loader->GetNode()->SetActive(remaining > 0);
        if (remaining > 0) UserControl->SetExplainLabel(GetPrerequsiteDownloadWarningMessage(megabytes), true);
    };
    const auto onComplete = [this, loader](bool succeeded) {
        loader->GetNode()->SetActive(false);
        SetCurState(succeeded ? State::PostPrerequsite : State::Error);
    };
    AssetBundleManager::Instance()->StartPrerequisiteLoading({
        .Progress = {loader.Get(), &PrerequisiteLoader::ProgressChanged},
        .DetailedProgress = {loader.Get(), &PrerequisiteLoader::DetailedProgressChanged},
        .Complete = {this, onComplete},
        .Filter = {this, onCounted},
    });
}

void TitleMenuGroup::CheckPrecachedAssets() {
    const AssetBundleManager& assets = *AssetBundleManager::Instance();
    if (assets.CurrentStatus() == AssetBundleManager::Status::Failed)
        return Fail(L10N::ManualTranslator::DataLoadErrorAndRetry());
    if (!assets.IsPrecachedAssetsReady()) return;
    // Reset here and not in the request, because the repeated requests of one wait must keep the
    // arrival time of the first reply.
    _timedTicket = {};
    SetCurState(NeedsTimedTicket() ? State::GetTimedTicketInfo : State::GetAdmission);
}

void TitleMenuGroup::TryConnect() {
    UserControl->SetExplainLabel(_("서버에 접속 중입니다."));
    // A host on the local network that has not answered twice will not; the second try ends within a visit's patience.
    if (_connectAttempt >= (GameManager::VisitsHost ? MaxVisitConnectAttempts : MaxConnectAttempts))
        return SetCurState(State::Error);
    // With a limit of 3, counts of 0, 1 and 2 each get an attempt, and the next entry ends in the
    // error.
    ++_connectAttempt;
    GameManager::Instance()->TryConnect();
    SetCurState(State::Connecting);
}

void TitleMenuGroup::CheckWelcomeTime() {
    if (Time::Real() - _welcomeAskedAt < WelcomeSeconds) return;
    // Closed before the error is shown, so that no half-finished connection stays open behind the
    // title.
    Connections::Frontend().Close(false);
    Fail(WithTapHint(_("서버가 제때 응답하지 않았습니다.")));
}

void TitleMenuGroup::Authenticate() {
    UserControl->SetExplainLabel(_("서버와 통신 중입니다."));
    _welcomeAskedAt = Time::Real();
    // The island's description may still come in after the connection was lost, and the login has moved on.
    const auto onWelcomed = [this] {
        if (_curState == State::Welcome) SetCurState(State::FadeOutLoading);
    };
    const auto onRefused = [this](const std::string& text) {
        // A refusal can come as late as a welcome, and must not turn a login that has moved on
        // into an error.
        if (_curState != State::Welcome) return;
        Connections::Frontend().Close(false);
        Fail(GameManager::ServerWords(text));
    };
    GameManager::Instance()->SendAuthMessage({this, onWelcomed}, {this, onRefused});
}

void TitleMenuGroup::FadeOutTitle() {
    const auto onCovered = [this] {
        GameManager::IsPlayerIdSelected = false;
        // The state is looked at when the fade ends: if the login has left the fade by then,
        // neither line matches and no scene is loaded.
        if (_curState == State::FadeOutLoading) SetCurState(State::Loading);
        if (_curState == State::FadeOutPrologue) SetCurState(State::PrologueLoading);
    };
    _backdrop->StopMusic(LoadingGroup().Duration());
    // The curtain already covers the title when the character was chosen beforehand, so a second
    // fade is left out.
    if (GameManager::IsPlayerIdSelected) return onCovered();
    LoadingGroup().Play({this, onCovered});
}

// The name is taken by value because the coroutine waits for the video to stop, and a reference to
// the caller's string could be gone by then.
Routine TitleMenuGroup::CoLoadScene(std::string name) {
    co_await _backdrop->StopVideo();
    Scene::Load(std::move(name));
}

// Returns the text it shows, which EnterState keeps as the reason for a failed visit. It also
// clears all marks of a chosen character, a journey or a visit, so the next login runs through the
// normal menu.
std::string TitleMenuGroup::ShowError(State previous) {
    // Worded while the visit is still known, so that a failed visit's reason asks for no tap on the title.
    std::string text = std::exchange(_errorMsg, {});
    if (text.empty()) text = GetLastErrorMsg(previous);
    const bool wasCovered = std::exchange(GameManager::IsPlayerIdSelected, false);
    // Noted before the next line clears it, since the backdrop below still depends on it.
    const bool wasEmigrating = IsEmigrating();
    GameManager::Emigrated = GameManager::EmigratedType::None;
    GameManager::ConnectCluster = nullptr;
    GameManager::VisitsHost = false;
    // From here on the player is at the title proper, and should see that.
    if (wasCovered || wasEmigrating) _backdrop->ApplyEmigrationMode();
    LoadingGroup().LoadingCurtain()->SetActive(false);
    UserControl->SetExplainLabel(text, true);
    // CheckRetry skips this frame, so the press that led to the error is not taken for a retry as
    // well.
    _errorFrame = Time::FrameCount();
    return text;
}

void TitleMenuGroup::ShowErrorDetail() {
    if (_errorMsgDetail.empty()) return;
    const auto onOk = [this] {
        // With QuitWhenErrorOccurred set, the button ends the game; otherwise it closes the box
        // and takes up the way home that waited for it.
        if (UserControl->QuitWhenErrorOccurred) return Platform::Instance().Quit();
        UserControl->CloseMessageBox();
        GoHome();
    };
    UserControl->ShowMessageBox(
        {.Title = _("접속 불가"), .Text = std::exchange(_errorMsgDetail, {}), .OnOk = {this, onOk}});
}

void TitleMenuGroup::GoHome() {
    // Only a failed visit leaves an id here. The state is checked too, because the box's button
    // may be pressed after the login has moved on.
    if (_homePlayerId.empty() || _curState != State::Error) return;
    GameManager::VisitEndedMsg = std::exchange(_visitEndedMsg, {});
    SetCurState(State::Initial);
}

void TitleMenuGroup::CheckRetry() {
    // Cleared in each frame of the error, even when it is not used, so that a press made under an
    // open message box does not start a retry once the box closes.
    const bool wasButtonPressed = std::exchange(UserControl->RetryConnect, false);
    const bool isAsked = Platform::Instance().UsePCUI() ? wasButtonPressed : WasPointerPressed();
    if (!isAsked || UserControl->IsMessageBoxOpen() || Time::FrameCount() == _errorFrame) return;
    if (UserControl->QuitWhenErrorOccurred) return Platform::Instance().Quit();

    for (UILabel* label : {_debugLogLabel.Get(), _debugWarningLabel.Get(), _debugErrorLabel.Get()}) label->SetText("");
    SetCurState(State::Initial);
}

} // namespace Tarvish
