// The settings screen: a tab for each page of the settings menu, and the rows of the chosen page.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class ConfigMainWidget;
class ConfigTabWidget;
class SelectableButton;

class ConfigGroup : public UIBase {
    COMPONENT(ConfigGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Config"; }
    using UIBase::Open;
    /// On that page, if it has a tab.
    void Open(std::string_view category);
    void Reposition();
    bool IsSoundOcclusion() const override { return false; }
    /// The report popup, for a disconnection or for a suggestion to the operators.
    static void ShowServerStatus();
    static void ShowSuggestion();

private:
    void OnAwake() override;
    bool TryOpen() override;
    void AddUriMethods(UriMethods& methods) override;
    void ServerStatusUri() { ShowServerStatus(); }
    void SuggestionUri() { ShowSuggestion(); }
    void OnScreenResized() override;

    void InitConfigTabs();
    void OnOpened();
    void OnClosed();

    Link<ConfigTabWidget> _tabWidget;
    Link<ConfigMainWidget> _mainWidget;
    /// Shown where the operators can be reached: on the online service.
    Link<Node> _reports;
    Link<SelectableButton> _serverStatusButton;
    Link<SelectableButton> _suggestionButton;
};

} // namespace Tarvish
