// What the player sees of the login: the choice of server and character, the status line and the message box.
#pragma once

#include "engine/scene/Component.h"
#include "offline/clusters/Clusters.h"
#include "ui/screens/title/dialog/TitleMessage.h"
#include "ui/screens/title/login/LoginState.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class RectLayoutComponent;
class SelectableWidget;
class TitleClusterSelection;
class TitleMessageBoxBase;
class TitleOutlinkNode;
class UILabel;
class UIWidget;

class TitleMenuUserControlBase : public Component {
    COMPONENT(TitleMenuUserControlBase, Component)

public:
    using Account = Logic::Clusters::Account;
    static constexpr const char* ClusterPrefKey = "last_selected_cluster_key";

    /// Acknowledging the next error ends the program.
    bool QuitWhenErrorOccurred = false;
    bool IsLoginProcess = false;
    /// The retry button was pressed; the login takes this back.
    bool RetryConnect = false;

    /// Forgets the accounts and the status.
    void Clear();
    /// False when the document leaves no server to offer.
    bool TryUpdateClusters(std::string_view json);
    void ForceSetClusters(const std::string& gatewayUrl) { _clusters.ForceSetCluster(gatewayUrl); }
    bool IsInMaintenance() const { return _clusters.IsInMaintenance(); }

    /// The remembered server; when that is gone, the recommended one takes its place.
    std::string LastSelectedClusterKey() const;
    const Logic::Clusters::Cluster& GetSelectedCluster() const;
    /// Null until it has come.
    std::shared_ptr<Account> GetSelectedAccount() const;

    virtual void ShowCluster(Callback<> onConfirm, Callback<> onPlayerSelection, Callback<> onLogout, bool autoConfirm);
    /// Makes the recommended character the session's, and hands over to the login.
    virtual void OnConfirm();
    virtual void OnStateChanged(LoginState state);
    void UpdateServerAndPlayerInfo(bool force);
    void SetContentActive(bool active);

    /// On the way to another island only important texts are shown.
    void SetExplainLabel(const std::string& text, bool important = false);
    void UpdateVersionInfo(const std::string& serverVersion);
    /// Shows the service's maintenance notice with its links; false when there is none.
    virtual bool ShowMaintenance();

    void ShowMessageBox(TitleMessage message);
    void CloseMessageBox();
    bool IsMessageBoxOpen() const;

protected:
    void OnStart() override;
    virtual void OnClusterAccountUpdated(std::shared_ptr<Account> account);
    virtual void UpdateButtonLayout(bool showPlayerButton);
    virtual void HideOutlinks();
    virtual void OnReceiveBackMessage();
    void UpdateBottomLayout();
    /// The account has characters to choose among, so the character button is offered.
    static bool OffersCharacterChoice(const Account* account);

    Logic::Clusters::Clusters _clusters;
    LoginState _lastState = LoginState::Invalid;
    /// The selected server's account has come, or there is known to be none.
    bool _isAccountReady = false;

    Link<UILabel> _explainLabel;
    Link<UIWidget> _mainContent;
    Link<SelectableWidget> _logoutButton;

private:
    void OnUpdate() override;
    void OnBackCommand();
    void OnSelectCommand();
    void OnScreenResized();
    void OpenClusterList();
    void OnClusterConfirmed(const std::string& clusterKey);
    void UseSelectedCluster();
    void UpdateOutlinkLayout();
    UIWidget& OutlinkHolder() const;

    Link<TitleClusterSelection> _clusterSelection;
    Link<SelectableWidget> _clusterSelectionBackButton;
    Link<UILabel> _versionInfoLabel;
    Link<TitleMessageBoxBase> _messageBox;
    Link<UIWidget> _selectionButtonHolder;
    Ref<UIWidget> _buttonSeparator;
    Link<SelectableWidget> _clusterSelectionButton;
    Link<UILabel> _clusterSelectionButtonLabel;
    Link<SelectableWidget> _playerSelectionButton;
    Link<UILabel> _playerSelectionButtonLabel;
    Link<SelectableWidget> _noticeButton;
    ListObjectPool<TitleOutlinkNode> _outlinks;
    Link<RectLayoutComponent> _bottomLayout;

    Callback<> _onConfirm;
    Callback<> _onPlayerSelection;
    /// In real time.
    std::optional<double> _nextMaintenanceCheckTime;
};

} // namespace Tarvish
