// The tribe screen: one page at a time under a row of icon tabs. A player without a tribe founds one or looks for
// one; a member reads and manages the tribe. The screen changes no tribe data itself: it asks the clan system to
// refresh, shows what the system announces, and sends requests through it. It is made when first opened; the menu's
// badge, the applicants that the player may admit, is the system's.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/clan/ClanMenus.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class UIWidget;
}

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::Messages {
struct AllySlot;
}

namespace Tarvish::UI {

class ClanMenuPage;
class ClanMenuTabs;

class ClanGroup : public UIBase {
    COMPONENT(ClanGroup, UIBase)

public:
    static constexpr float MessageSeconds = 3;

    ClanGroup();
    ~ClanGroup() override;

    std::string_view UriKey() const override { return "Clan"; }

    /// Opens on that page, when the player's state offers it.
    void Open(ClanMenus menu);
    using UIBase::Open;
    void SelectMenu(ClanMenus menu);
    ClanMenus SelectedMenu() const { return _selectedMenu; }
    /// Shows the tribe list in the form that looks for an ally.
    void SearchClansForAlliance();
    bool RedirectedFromAllyPage() const { return _redirectedFromAllyPage; }

    /// Asks for the tribe, then to join it; also the link "ui://Clan/Join/{id}".
    static void JoinClan(const std::string& clanId);
    static void JoinClan(const std::shared_ptr<Logic::Clan::Clan>& clan);

    // The alliance prompts.
    static void SuggestAlly(const std::string& clanId);
    static void SuggestAllyCancel(const Messages::AllySlot& slot);
    static void SuggestBreak(const Messages::AllySlot& slot);
    static void BreakAlly(const Messages::AllySlot& slot);
    static void BeenSuggestedAlly(const Messages::AllySlot& slot);
    static void BeenBreakSuggestedAlly(const Messages::AllySlot& slot);

    /// The menus of the tabs, for the player's state.
    static std::vector<ClanMenus> MenusFor(bool hasClan);

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;
    void AddUriMethods(UriMethods& methods) override;

private:
    void JoinUri(const std::string& clanId) { JoinClan(clanId); }
    int IndexOf(ClanMenus menu) const;
    void OnOpened();
    void OnClanInfoUpdated();
    void UpdateTabs();
    void ForwardWaitingClan();

    Link<UIWidget> _mainWidget;
    Link<ClanMenuTabs> _menuTabs;
    std::vector<Ref<ClanMenuPage>> _menuPages;
    bool _isWaiting = false;
    bool _redirectedFromAllyPage = false;
    ClanMenus _selectedMenu = ClanMenus::MakeClan;
};

} // namespace Tarvish::UI
