// The warp rush's screen: the stones and tickets the player holds over three tabs, the expedition's lobby, the stone
// exchange and the rankings, with the mark of a ranking reward left to claim. It is made when first opened: the warp
// rush system keeps the menu's badge, and a hook beside it tells of warped craters and rewards. A link opens it:
// ui://WarpRush?Tab=Ranking.
#pragma once

#include "core/shared/Season2.h"
#include "engine/reflect/Enum.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/text/SyncString.h"

#include <vector>

namespace Tarvish {

class CurrencyWidgetBase;
class IconTabList;

class WarpRushGroup : public UIBase, public IUIInitializable {
    COMPONENT(WarpRushGroup, UIBase)

public:
    NESTED_ENUM(Tab, Invalid = -1, Lobby, Reward, Ranking);

    std::string_view UriKey() const override { return "WarpRush"; }
    void Init() override;
    bool TryOpen() override;
    void DefaultUri() override;

    void SelectTab(int index);
    int SelectedTab() const { return _selectedTab; }
    /// The ranking tab's mark, after the system's badge.
    void RefreshNotification();

    /// The time left until the season's end, as `decorator`'s {0}; empty once it has ended.
    static SyncString GetDateLimitSyncString(double until, std::string decorator);

private:
    void BuildTabBar();
    void SetCurrencies();
    void OnClickTab(int index);

    Link<IconTabList> _tabList;
    /// One for each tab, in the order of Tab.
    std::vector<Link<Node>> _contents;
    /// The Bravo stones, the Alpha stones and the entry tickets.
    std::vector<Link<CurrencyWidgetBase>> _currencyWidgets;

    int _selectedTab = -1;
};

} // namespace Tarvish
