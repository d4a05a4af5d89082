// The login: takes the player from the title to the main scene, or to the prologue when there is no character yet.
//
// It is a state machine. A state acts when it is entered and may be checked once a frame (TitleMenuGroup.cpp); the
// gateway's replies name the next one (TitleMenuGroupRequests.cpp). Every failure ends in Error, and starts over.
#pragma once

#include "core/web/Http.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/screens/title/login/HardcapQueue.h"
#include "ui/screens/title/login/LoginState.h"
#include "ui/screens/title/login/TimedTicketQueue.h"

#include <string>
#include <vector>

namespace Tarvish {

class JsonValue;
class TitleBackdrop;
class TitleLoadingGroup;
class TitleMenuUserControlBase;
class UILabel;

namespace Logic::Clusters {
struct PlayerInfo;
}

class TitleMenuGroup : public Component {
    COMPONENT(TitleMenuGroup, Component)

public:
    using State = LoginState;

    /// After every gateway request: whether it succeeded, the state that made it, and the body.
    Event<bool, State, const std::string&> WebResponsed;
    Link<TitleMenuUserControlBase> UserControl;

    /// Whether the player has to choose a server and a character, or is only passing through with both known.
    static bool IsLoginProcess();
    static bool IsDataLoadState(State state);
    static std::string GetPrerequsiteDownloadWarningMessage(int megabytes);
    /// Hosts and ports; what is no address is skipped.
    static std::vector<std::pair<std::string, int>> ParseAddresses(const JsonValue& addresses);

    void StartGame();
    State CurState() const { return _curState; }
    void SetCurState(State state);
    TitleLoadingGroup& LoadingGroup() const;

    // These write on the title itself; errors only in debug builds, and always to the log.
    void Log(const std::string& text);
    void LogWarning(const std::string& text);
    void LogError(const std::string& text);

protected:
    /// The gateway wants a newer client.
    virtual void RedirectToDownloadUrl(const std::string& downloadUrl);

private:
    void OnUpdate() override;
    void EnterState(State previous);
    void ProcessState();
    /// Goes to Error with that text in place of the usual one.
    void Fail(std::string text);

    void BeginLogin();
    void LoadClusterList();
    void OfferClusters();
    void ConfirmServer();
    void LeaveServerMenu();
    void LogOut();
    void OfferPlayers();
    void ReturnToServerMenu(bool autoSelect);
    void AskToDelete(const Logic::Clusters::PlayerInfo& player);
    void CheckDataLoaded();
    void DownloadPrerequisites();
    void CheckPrecachedAssets();
    void TryConnect();
    void Authenticate();
    void FadeOutTitle();
    Routine CoLoadScene(std::string name);

    /// A server that welcomes nobody ends the login.
    void CheckWelcomeTime();
    /// Shows the reason, and returns it.
    std::string ShowError(State previous);
    void ShowErrorDetail();
    /// A visit that fails is no reason to keep the player at the title: the login starts again for the own island and
    /// its character, and the island tells the player why.
    void GoHome();
    void CheckRetry();

    // The gateway
    void RequestKnock();
    void RequestSession();
    void RequestAdmission(bool isRecheck);
    void RequestTimedTicket(bool isRecheck);
    /// An empty root is the gateway.
    void RquestEntry(const std::string& root);
    void RequestUrl(const std::string& path, Http::Options options = {}, bool skipLabel = false);
    void RequestHttpUrl(const std::string& url, Http::Options options = {}, bool skipLabel = false);
    void ProcessResponse();
    void CheckError(const HttpClient::Response& response);
    void OnRequestSucceed(const HttpClient::Transfer& request, const std::string& body);
    void OnKnockReply(const JsonValue& reply);
    void OnSessionReply(const JsonValue& reply);
    void OnAdmissionReply(const JsonValue& reply);
    void OnTimedTicketReply(const JsonValue& reply);
    void OnEntryReply(const JsonValue& reply);
    /// Whether the gateway is that of another device's island, which is asked only at its own address.
    static bool IsVisit();
    /// Whether the selected cluster has a timed-ticket queue that this process has not been through.
    bool NeedsTimedTicket() const;

    Link<TitleBackdrop> _backdrop;
    Link<UILabel> _debugLogLabel;
    Link<UILabel> _debugWarningLabel;
    Link<UILabel> _debugErrorLabel;

    State _curState = State::Invalid;
    /// For the status line and for the message box of the next error.
    std::string _errorMsg;
    std::string _errorMsgDetail;
    int _errorFrame = 0;
    double _welcomeAskedAt = 0;
    Http::Handle _request;
    int _dispatchCount = 0;
    int _connectAttempt = 0;
    bool _autoSelectCluster = false;
    bool _isServerConfirmed = false;
    /// The character to take home once the error of a visit has been read, and why the visit ended.
    std::string _homePlayerId;
    std::string _visitEndedMsg;
    /// The error is that of a session that had begun and then ended, not of one that never began.
    bool _sessionEnded = false;
    HardcapQueue _hardcap;
    TimedTicketQueue _timedTicket;
};

/// The PC interface leaves updating to whatever installed the game.
class TitleMenuGroup_PC : public TitleMenuGroup {
    COMPONENT(TitleMenuGroup_PC, TitleMenuGroup)

protected:
    void RedirectToDownloadUrl(const std::string& downloadUrl) override;
};

} // namespace Tarvish
