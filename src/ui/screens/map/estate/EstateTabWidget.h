// The estate screen's strip of tabs: the personal island's, the town island's and the tribe's estate.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class IconTabList;

class EstateTabWidget : public Component {
    COMPONENT(EstateTabWidget, Component)

public:
    /// `Base` has no tab: only the screen's Open and SelectMenu reach it.
    NESTED_ENUM(Menu, Personal, Urban, Clan, Base);

    Event<Menu> TabClicked;

    /// Marks the tab without raising TabClicked; `Base` marks none.
    void SelectTab(Menu menu);
    /// The town and tribe tabs show only past the safe house.
    void Refresh();
    const std::vector<Menu>& Tabs() const { return _menus; }

private:
    void OnEnable() override;

    Link<IconTabList> _tabList;
    std::vector<Menu> _menus;
    bool _isInit = false;
};

} // namespace Tarvish
