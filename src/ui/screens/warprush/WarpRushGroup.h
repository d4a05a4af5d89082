// The warp rush's screen: the stones and tickets the player holds over three tabs, the expedition's lobby, the stone
// exchange and the rankings, with the badge of a ranking reward left to claim. A link opens it:
// ui://WarpRush?Tab=Ranking.
#pragma once

#include "core/shared/Season2.h"
#include "engine/reflect/Enum.h"
#include "logic/notification/ToggleNotification.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/text/SyncString.h"

#include <vector>

namespace Tarvish {

class CurrencyWidgetBase;
class IconTabList;

namespace Messages {
struct S02RewardStatus;
}

class WarpRushGroup : public UIBase, public IUIInitializable, public INotificationable {
    COMPONENT(WarpRushGroup, UIBase)

public:
    NESTED_ENUM(Tab, Invalid = -1, Lobby, Reward, Ranking);

    std::string_view UriKey() const override { return "WarpRush"; }
    void Init() override;
    bool TryOpen() override;
    void DefaultUri() override;
    Notification* GetNotification() override { return &_notification; }

    void SelectTab(int index);
    int SelectedTab() const { return _selectedTab; }
    void RefreshNotification(bool hasNotification);

    /// The time left until the season's end, as `decorator`'s {0}; empty once it has ended.
    static SyncString GetDateLimitSyncString(double until, std::string decorator);

private:
    void BuildTabBar();
    void SetCurrencies();
    void OnClickTab(int index);
    void OnRewardStatusChange(Shared::Season2::ResourceType stone, const Messages::S02RewardStatus& previous,
                              const Messages::S02RewardStatus& current);
    void OnRewardedRankingUpdated();

    Link<IconTabList> _tabList;
    /// One for each tab, in the order of Tab.
    std::vector<Link<Node>> _contents;
    /// The Bravo stones, the Alpha stones and the entry tickets.
    std::vector<Link<CurrencyWidgetBase>> _currencyWidgets;

    int _selectedTab = -1;
    Notification::Toggle _notification{NotificationType::Important};
};

} // namespace Tarvish
