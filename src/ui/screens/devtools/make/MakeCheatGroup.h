// The developer screen that makes things: a page of tools for each of buildings, items, collectibles, animals and
// the market, under tabs. The cheat columns open it on a page.
#pragma once

#include "engine/reflect/Enum.h"
#include "ui/framework/screens/UIBase.h"

#include <string>
#include <vector>

namespace Tarvish {

class HorizontalTabList;

class MakeCheatGroup : public UIBase {
    COMPONENT(MakeCheatGroup, UIBase)

public:
    NESTED_ENUM(Tab, Build = 0, Item = 1, Gathering = 2, Animal = 3, Market = 4);

    /// Used as they stand, not looked up.
    static std::string GetTabText(Tab tab);

    void OpenTab(Tab tab);
    void SelectTab(int index);
    int SelectedTab() const { return _selected; }

private:
    void OnAwake() override;

    Link<HorizontalTabList> _tabList;
    std::vector<Ref<Node>> _pages;
    int _selected = 0;
};

} // namespace Tarvish
