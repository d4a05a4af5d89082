// The settings screen: a tab for each page of the settings menu, and the rows of the chosen page.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class ConfigMainWidget;
class ConfigTabWidget;

class ConfigGroup : public UIBase {
    COMPONENT(ConfigGroup, UIBase)

public:
    using UIBase::Open;
    /// On that page, if it has a tab.
    void Open(std::string_view category);
    void Reposition();
    bool IsSoundOcclusion() const override { return false; }
    // TODO(report popup): ShowServerStatus and ShowSuggestion, which show the SendReportPopup, and their buttons

private:
    void OnAwake() override;
    void OnStart() override;
    bool TryOpen() override;
    void OnScreenResized() override;

    void InitConfigTabs();
    void OnOpened();
    void OnClosed();

    Link<ConfigTabWidget> _tabWidget;
    Link<ConfigMainWidget> _mainWidget;
};

} // namespace Tarvish
