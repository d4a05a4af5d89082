// The row of icon tabs over the tribe screen's pages: it lists the menus it is given and tells which one the player
// picked. The members tab is marked while applicants wait for a member who may admit them.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/screens/clan/ClanMenus.h"

#include <optional>
#include <vector>

namespace Tarvish {
class IconTabList;
}

namespace Tarvish::UI {

class ClanMenuTabs : public Component {
    COMPONENT(ClanMenuTabs, Component)

public:
    Event<ClanMenus> Selected;

    void Set(std::vector<ClanMenus> menus);
    /// Selects no tab for a menu that the row lacks; raises nothing.
    void SelectMenu(ClanMenus menu);
    const std::optional<std::vector<ClanMenus>>& Menus() const { return _menus; }

    /// Whether the player may admit the applicants who wait, and some do.
    static bool HasApplicantsToAdmit();

private:
    void Init();
    void OnTabClicked(int index);
    void RefreshNotifications();

    Link<IconTabList> _tabList;
    std::optional<std::vector<ClanMenus>> _menus;
    bool _isInit = false;
};

} // namespace Tarvish::UI
