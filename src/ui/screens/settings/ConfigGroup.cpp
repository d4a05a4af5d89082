/*
 * Ties the settings screen together: the tab widget reports the chosen category, and the main
 * widget lays out its rows. Opening sets up the tabs and then places both widgets, and closing
 * lets the main widget apply a language chosen meanwhile. The report popups can be reached from
 * the buttons and from links alike, through the same two static methods. The logout key is
 * registered through ScreenHooks, apart from any instance of the screen.
 */
#include "ui/screens/settings/ConfigGroup.h"

#include "app/GameManager.h"
#include "app/settings/ConfigInstance.h"
#include "core/scene/QUtility.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/settings/ConfigMainWidget.h"
#include "ui/screens/settings/ConfigTabWidget.h"
#include "ui/screens/social/SendReportPopup.h"

namespace Tarvish {

DEFINE_COMPONENT(ConfigGroup, _tabWidget, _mainWidget, _reports, _serverStatusButton, _suggestionButton);

namespace {

// The key logs out whether the screen has been made or not. A visitor has no account of the host's to leave: the key
// ends the visit instead, and takes the player home.
const bool hooked = ScreenHooks::Add("ConfigGroup", [](const Owner& owner) {
    InputSystem::Instance()->On(InputCommand::LogOut, &owner, [] {
        // Both conditions are needed for the question about leaving. A visitor outside the main
        // scene goes through the ordinary logout.
        if (GameManager::IsVisiting() && GameManager::IsMainScene()) return UIManager::AskToLeaveVisit();
        ConfigInstance::Logout();
    });
});

} // namespace

void ConfigGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("ServerStatus", this, &ConfigGroup::ServerStatusUri);
    methods.Add("Suggestion", this, &ConfigGroup::SuggestionUri);
    UIBase::AddUriMethods(methods);
}

void ConfigGroup::OnAwake() {
    // The main widget does not know the tabs: the category name is all that passes between them.
    _tabWidget->TabClicked.Add(this, [this](const std::string& category) { _mainWidget->SetConfigLayout(category); });
    OnOpenSucceed.Add(this, &ConfigGroup::OnOpened);
    OnCloseSucceed.Add(this, &ConfigGroup::OnClosed);
    _serverStatusButton->Clicked.Add(this, &ConfigGroup::ShowServerStatus);
    _suggestionButton->Clicked.Add(this, &ConfigGroup::ShowSuggestion);
}

void ConfigGroup::ShowServerStatus() {
    // There may be no popup group, or no popup to be had from it, and then the press does nothing.
    // The popup is set up for its purpose before it is shown.
    if (auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<SendReportPopup>() : nullptr) {
        popup->SetForServerStatus();
        popup->Show();
    }
}

void ConfigGroup::ShowSuggestion() {
    if (auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<SendReportPopup>() : nullptr) {
        popup->SetForSuggestion();
        popup->Show();
    }
}

// The tab is selected after opening because OnOpened sets the tabs up. Selecting first would work
// on tabs not yet made ready.
void ConfigGroup::Open(std::string_view category) {
    Open();
    _tabWidget->SelectTab(category);
}

bool ConfigGroup::TryOpen() {
    // This runs before the base class decides, so its effect stands even if opening is then
    // refused.
    CloseAllUI();
    return UIBase::TryOpen();
}

void ConfigGroup::InitConfigTabs() {
    _tabWidget->Init();
}

// The report buttons are decided at each opening, as the cluster mode may differ from the last
// time. Tabs are set up before Reposition, which has to place them.
void ConfigGroup::OnOpened() {
    _reports->SetActive(GameManager::ClusterMode == ClusterMode::Online);
    InitConfigTabs();
    Reposition();
}

void ConfigGroup::OnClosed() {
    // Not at once: whoever is closing screens would close the question about the language too.
    QUtility::DelayedCall(this, [this] { _mainWidget->ApplyChangedLocale(); }, 0);
}

void ConfigGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    // Placing the widgets rebuilds the rows of the page, which a closed screen does not need.
    // OnOpened does it at the next opening anyway.
    if (IsOpened()) Reposition();
}

void ConfigGroup::Reposition() {
    _mainWidget->Reposition();
    _tabWidget->Reposition();
}

} // namespace Tarvish
