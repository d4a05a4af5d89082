#include "ui/screens/settings/ConfigGroup.h"

#include "app/settings/ConfigInstance.h"
#include "core/scene/QUtility.h"
#include "logic/input/InputSystem.h"
#include "ui/screens/settings/ConfigMainWidget.h"
#include "ui/screens/settings/ConfigTabWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ConfigGroup, _tabWidget, _mainWidget);

void ConfigGroup::OnAwake() {
    _tabWidget->TabClicked.Add(this, [this](const std::string& category) { _mainWidget->SetConfigLayout(category); });
    OnOpenSucceed.Add(this, &ConfigGroup::OnOpened);
    OnCloseSucceed.Add(this, &ConfigGroup::OnClosed);
}

void ConfigGroup::OnStart() {
    InputSystem::Instance()->On(InputCommand::LogOut, this, [] { ConfigInstance::Logout(); });
}

void ConfigGroup::Open(std::string_view category) {
    Open();
    _tabWidget->SelectTab(category);
}

bool ConfigGroup::TryOpen() {
    CloseAllUI();
    return UIBase::TryOpen();
}

void ConfigGroup::InitConfigTabs() {
    _tabWidget->Init();
}

void ConfigGroup::OnOpened() {
    InitConfigTabs();
    Reposition();
}

void ConfigGroup::OnClosed() {
    // Not at once: whoever is closing screens would close the question about the language too.
    QUtility::DelayedCall(this, [this] { _mainWidget->ApplyChangedLocale(); }, 0);
}

void ConfigGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    if (IsOpened()) Reposition();
}

void ConfigGroup::Reposition() {
    _mainWidget->Reposition();
    _tabWidget->Reposition();
}

} // namespace Tarvish
