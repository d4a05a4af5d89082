/*
 * Runs the title menu: it holds the server list, remembers the chosen server in the preferences,
 * loads that server's account and lets the player confirm. The list comes in through
 * TryUpdateClusters, and ShowCluster then stores the login's callbacks and requests the account.
 * The answer reaches OnClusterAccountUpdated, which either raises _isAccountReady or, during
 * maintenance, sets a time at which OnUpdate asks again. OnConfirm acts only in the SelectCluster
 * state with that flag raised.
 */
#include "ui/screens/title/menu/TitleMenuUserControlBase.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/ManualTranslator.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/title/dialog/TitleMessageBoxBase.h"
#include "ui/screens/title/menu/TitleClusterSelection.h"
#include "ui/screens/title/menu/TitleOutlinkNode.h"
#include "ui/screens/title/scene/TitleUIRootResizer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleMenuUserControlBase, _explainLabel, _mainContent, _logoutButton, _clusterSelection,
                 _clusterSelectionBackButton, _versionInfoLabel, _messageBox, _selectionButtonHolder, _buttonSeparator,
                 _clusterSelectionButton, _clusterSelectionButtonLabel, _playerSelectionButton,
                 _playerSelectionButtonLabel, _noticeButton, _outlinks, _bottomLayout);

namespace {

namespace Texts = L10N::ManualTranslator;
using UIExtension::Show;

constexpr double MaintenanceCheckPeriod = 60;
constexpr int OneButtonWidth = 272;
constexpr int TwoButtonsWidth = 554;

} // namespace

void TitleMenuUserControlBase::OnStart() {
    TitleUIRootResizer::AddOnScreenResized(this, [this] { OnScreenResized(); });
    _clusterSelectionButton->Clicked.Add(this, &TitleMenuUserControlBase::OpenClusterList);
    // The lambda reads _onPlayerSelection at the press, because ShowCluster fills it in later and
    // may replace it.
    _playerSelectionButton->Clicked.Add(this, [this] { _onPlayerSelection(); });
    _noticeButton->Clicked.Add(this, [] { Platform::Instance().ShowNotice(); });
    Platform::WebNotShown.Add(this, [this] { ShowMessageBox({.Text = L10N::T::_("웹 페이지를 열지 못했습니다.")}); });
    _clusterSelectionBackButton->Clicked.Add(this, &TitleMenuUserControlBase::OnReceiveBackMessage);
    PointerEvents::Get(_mainContent->GetNode())->Clicked.Add(this, &TitleMenuUserControlBase::OnConfirm);
    UpdateVersionInfo({});

    InputSystem& input = *InputSystem::Instance();
    input.Keyboard->ClaimLayer(InputLayer::TitleUI, {this, [] { return true; }});
    input.On(InputCommand::Back, this, &TitleMenuUserControlBase::OnBackCommand);
    input.On(InputCommand::SelectCurrentCell, this, &TitleMenuUserControlBase::OnSelectCommand);
}

void TitleMenuUserControlBase::OnUpdate() {
    // A check falls due only after an answer has found the server in maintenance, and only while
    // the player is still choosing.
    if (_lastState == LoginState::SelectCluster && _nextMaintenanceCheckTime &&
        Time::Real() > *_nextMaintenanceCheckTime)
        UpdateServerAndPlayerInfo(false);
}

void TitleMenuUserControlBase::OnBackCommand() {
    // The message box and the character slots hear the same command, and lie on top.
    if (!IsMessageBoxOpen() && _lastState != LoginState::SelectPlayer) OnReceiveBackMessage();
}

// The command confirms the highlighted server while the list is open with no message box over it;
// on the main menu it does nothing.
void TitleMenuUserControlBase::OnSelectCommand() {
    if (!IsMessageBoxOpen() && _clusterSelection->GetNode()->IsActive()) _clusterSelection->ConfirmCluster();
}

void TitleMenuUserControlBase::OnReceiveBackMessage() {
    SetContentActive(true);
    Show(_clusterSelection, false);
}

void TitleMenuUserControlBase::OnScreenResized() {
    // Turning the screen switches the links between a row and a column, so they are laid out again
    // first.
    UpdateOutlinkLayout();
    const Rect safe = TitleUIRootResizer::GetSafeRect();
    _mainContent->SetAnchor(GetNode(), safe.X, safe.Y, safe.X + safe.Width, safe.Y + safe.Height);
    // UpdateOutlinkLayout has already done this once, but the content's anchors have moved since.
    UpdateBottomLayout();
}

void TitleMenuUserControlBase::Clear() {
    _clusters.Clear();
    _explainLabel->SetText("");
    _nextMaintenanceCheckTime.reset();
}

bool TitleMenuUserControlBase::TryUpdateClusters(std::string_view json) {
    _clusters.LoadFromJson(json);
    // The auth address is taken over only along with at least one server; an empty list leaves the
    // earlier address in place.
    if (_clusters.Count() == 0) return false;
    GameManager::BrillanAuthServerUrl = _clusters.BrillanAuthUrl;
    return true;
}

// Although const, this can write the preference: when no key is stored, or the stored server has
// no gateway address, the recommended key is saved and returned. With no recommendation either,
// nothing is saved and the result is empty.
std::string TitleMenuUserControlBase::LastSelectedClusterKey() const {
    const std::string stored = Preferences::GetString(ClusterPrefKey);
    if (!stored.empty() && !_clusters.GetCluster(stored).GatewayUrlRoot.empty()) return stored;
    const std::string recommended = _clusters.GetRecommendableCluster();
    if (!recommended.empty()) Preferences::SetString(ClusterPrefKey, recommended);
    return recommended;
}

const Logic::Clusters::Cluster& TitleMenuUserControlBase::GetSelectedCluster() const {
    return _clusters.GetCluster(LastSelectedClusterKey());
}

std::shared_ptr<Logic::Clusters::Account> TitleMenuUserControlBase::GetSelectedAccount() const {
    return _clusters.GetAccount(LastSelectedClusterKey());
}

// The logout callback is unnamed because nothing here uses it; an override that wants it attaches
// it to the button itself.
void TitleMenuUserControlBase::ShowCluster(Callback<> onConfirm, Callback<> onPlayerSelection, Callback<>,
                                           bool autoConfirm) {
    HideOutlinks();
    _onConfirm = std::move(onConfirm);
    _onPlayerSelection = std::move(onPlayerSelection);
    UseSelectedCluster();
    // This comes last because OnConfirm needs both the stored callback and an answer about the
    // account.
    if (autoConfirm) OnConfirm();
}

// Both the first showing and a change of server go through here, so the session's cluster and the
// displayed account stay in step.
void TitleMenuUserControlBase::UseSelectedCluster() {
    const auto& cluster = GetSelectedCluster();
    GameManager::SetCluster(LastSelectedClusterKey(), cluster.GatewayUrlRoot, cluster.Mode);
    UpdateServerAndPlayerInfo(false);
}

// Puts the menu into its loading state and then asks for the account. The request has to come
// last: if the answer came at once, the lines above would otherwise undo its buttons, its text and
// the ready flag.
void TitleMenuUserControlBase::UpdateServerAndPlayerInfo(bool force) {
    _clusterSelectionButton->SetDisabled(false);
    _clusterSelectionButtonLabel->SetText(GetSelectedCluster().GetName(LocalizeSystem::Locale()));
    _isAccountReady = false;
    UpdateButtonLayout(false);
    SetExplainLabel(Texts::LoadingUserInfo());
    // Left in place, a time that has passed would make OnUpdate send the request again on every
    // frame.
    _nextMaintenanceCheckTime.reset();

    const std::string key = LastSelectedClusterKey();
    const auto onAccount = [this, key](std::shared_ptr<Account> account) {
        // The player may have chosen another server meanwhile.
        if (key == LastSelectedClusterKey()) OnClusterAccountUpdated(std::move(account));
    };
    _clusters.GetOrRequestAccounts(key, {this, onAccount}, force);
}

void TitleMenuUserControlBase::OnClusterAccountUpdated(std::shared_ptr<Account> account) {
    // Maintenance matters only when no account came; a server that answers with one is treated as
    // usual. Returning here leaves _isAccountReady false, so nothing can be confirmed, and the
    // next check falls due 60 after the present Time::Real().
    if (!account && GetSelectedCluster().IsInMaintenance()) {
        _nextMaintenanceCheckTime = Time::Real() + MaintenanceCheckPeriod;
        return SetExplainLabel(GetSelectedCluster().GetMaintenanceText(LocalizeSystem::Locale(), true), true);
    }

    // No account outside maintenance is a valid answer too: the character button stays hidden, but
    // the menu still becomes ready and the player can start.
    const bool hasChoice = OffersCharacterChoice(account.get());
    UpdateButtonLayout(hasChoice);
    if (hasChoice) {
        const std::string summary = account->GetPlayerInfoText(account->GetRecommendedPlayer().first).value_or("");
        _playerSelectionButton->SetDisabled(false);
        // A missing summary was turned into an empty one above, so both show the text for no
        // character. A real summary is escaped so that markup characters in it are displayed and
        // not interpreted.
        _playerSelectionButtonLabel->SetText(summary.empty() ? Texts::NoCharacter() : EscapeMarkup(summary));
    }
    _isAccountReady = true;
    SetExplainLabel(Texts::TouchTheScreen());
}

// Both limits must hold: a maximum of 2 with a count of 1 passes, while 1 with 1, or 3 with 0,
// does not. A null account gives false.
bool TitleMenuUserControlBase::OffersCharacterChoice(const Account* account) {
    return account && account->MaxPlayerSlotCount >= 2 && account->PlayerSlotCount > 0;
}

void TitleMenuUserControlBase::UpdateButtonLayout(bool showPlayerButton) {
    // A single server leaves nothing to choose, so its button is hidden, and the holder goes too
    // when the character button is not wanted. The holder is 554 wide for both buttons and 272 for
    // one.
    const bool showClusterButton = _clusters.Count() > 1;
    const bool showBoth = showClusterButton && showPlayerButton;
    Show(_selectionButtonHolder, showClusterButton || showPlayerButton);
    Show(_clusterSelectionButton, showClusterButton);
    Show(_playerSelectionButton, showPlayerButton);
    Show(_buttonSeparator, showBoth);
    // The buttons are anchored to the holder's two ends.
    _selectionButtonHolder->SetWidth(showBoth ? TwoButtonsWidth : OneButtonWidth);
    UpdateBottomLayout();
}

// Call this after changing a text, a size or what is shown, so that the bottom layout and the
// anchors inside the main content follow.
void TitleMenuUserControlBase::UpdateBottomLayout() {
    _bottomLayout->UpdateLayout();
    UIUtility::UpdateAnchors(_mainContent->GetNode());
}

void TitleMenuUserControlBase::OnConfirm() {
    if (_lastState != LoginState::SelectCluster || !_isAccountReady) return;
    // Once a start is under way the choices are locked; UpdateServerAndPlayerInfo and
    // OnClusterAccountUpdated unlock them again.
    _clusterSelectionButton->SetDisabled(true);
    _playerSelectionButton->SetDisabled(true);
    if (!_onConfirm) return;

    if (const auto account = GetSelectedAccount())
        std::tie(GameManager::PlayerId, GameManager::PlayerSlotIndex) = account->GetRecommendedPlayer();
    // The callback is emptied before it runs, so a second tap cannot start the login twice, and a
    // new callback stored during the call is not wiped afterwards.
    std::exchange(_onConfirm, {})();
}

void TitleMenuUserControlBase::OnStateChanged(LoginState state) {
    _lastState = state;
    const bool offersService = state == LoginState::SelectCluster && !Logic::Clusters::Clusters::Offline;
    Show(_logoutButton, offersService);
    Show(_noticeButton, offersService);
    // The holder is only hidden here; showing it again is left to UpdateButtonLayout.
    if (state == LoginState::Initial || state == LoginState::Error) Show(_selectionButtonHolder, false);
    if (state == LoginState::Initial) HideOutlinks();
}

void TitleMenuUserControlBase::SetContentActive(bool active) {
    Show(_mainContent, active);
    // Hidden content is not laid out, so whatever changed meanwhile is caught up with when it
    // returns.
    if (active) UpdateBottomLayout();
}

void TitleMenuUserControlBase::OpenClusterList() {
    SetContentActive(false);
    Show(_clusterSelection, true);
    _clusterSelection->ShowClusters(_clusters, {this, &TitleMenuUserControlBase::OnClusterConfirmed},
                                    LastSelectedClusterKey());
}

// The choice travels through the preference: UseSelectedCluster reads the key back from there, so
// it must be stored first. An empty key stores nothing and leaves the remembered or recommended
// server in use.
void TitleMenuUserControlBase::OnClusterConfirmed(const std::string& clusterKey) {
    SetContentActive(true);
    Show(_clusterSelection, false);
    if (!clusterKey.empty()) Preferences::SetString(ClusterPrefKey, clusterKey);
    UseSelectedCluster();
}

void TitleMenuUserControlBase::SetExplainLabel(const std::string& text, bool important) {
    // A text that is held back is dropped, not kept for later, and the label goes on showing the
    // previous one.
    if (important || GameManager::Emigrated == GameManager::EmigratedType::None) _explainLabel->SetText(text);
    UpdateBottomLayout();
}

// An empty server version leaves out the server part, as in the call from OnStart.
void TitleMenuUserControlBase::UpdateVersionInfo(const std::string& serverVersion) {
    using L10N::T::_;
    const std::string vexa = Platform::Instance().Vexa();
    _versionInfoLabel->SetText(Concat(_("* 클라이언트: {0}", CurrentBundleVersion::GetClientVersion()),
                                      serverVersion.empty() ? std::string() : _(" / 서버: {0}", serverVersion),
                                      Strings::AddPrefix(vexa, " / Vexa: ")));
}

void TitleMenuUserControlBase::ShowMessageBox(TitleMessage message) {
    _messageBox->Show(std::move(message));
}

void TitleMenuUserControlBase::CloseMessageBox() {
    _messageBox->Close();
}

bool TitleMenuUserControlBase::IsMessageBoxOpen() const {
    return _messageBox->IsOpen();
}

bool TitleMenuUserControlBase::ShowMaintenance() {
    const auto links = _clusters.GetOutlinks();
    const std::string text = _clusters.GetMaintenanceText(LocalizeSystem::Locale());
    // A notice needs both a text and at least one link; when either is missing, the links of an
    // earlier notice are hidden.
    if (links.empty() || text.empty()) {
        HideOutlinks();
        return false;
    }
    SetExplainLabel(text, true);
    Show(&OutlinkHolder(), true);
    _outlinks.Clear();
    for (const Logic::Clusters::Urls& link : links) {
        // A link whose title comes back empty gets no row, so there may be fewer rows than links.
        // The layout therefore counts the rows.
        const std::string title = link.GetTitle(LocalizeSystem::Locale());
        if (!title.empty()) _outlinks.Add()->Set(title, link);
    }
    UpdateOutlinkLayout();
    return true;
}

void TitleMenuUserControlBase::HideOutlinks() {
    Show(&OutlinkHolder(), false);
    UpdateBottomLayout();
}

// The holder has no link of its own and is found as the parent of the pool's base row, so that
// parent must carry a UIWidget.
UIWidget& TitleMenuUserControlBase::OutlinkHolder() const {
    return *_outlinks.BaseObject->GetNode()->Parent()->Get<UIWidget>();
}

void TitleMenuUserControlBase::UpdateOutlinkLayout() {
    const bool isPortrait = TitleUIRootResizer::IsPortrait();
    const int count = _outlinks.Count();
    const UIWidget& row = *_outlinks.BaseObject;
    // Three links make the holder three rows wide and one high in landscape, and one wide and
    // three high in portrait. The direction in which they are placed changes with it.
    OutlinkHolder().SetDimensions(row.Width() * (isPortrait ? 1 : count), row.Height() * (isPortrait ? count : 1));
    UIUtility::WidgetsReposition(_outlinks, OutlinkHolder(), isPortrait ? Vector2(0, -1) : Vector2(1, 0));
    for (int index = 0; index < count; ++index) _outlinks[index]->SetBorder(isPortrait, index == count - 1);
    UpdateBottomLayout();
}

} // namespace Tarvish
