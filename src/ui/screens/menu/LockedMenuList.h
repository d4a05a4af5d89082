// The menu that stays on screen, as one scrolling column at the left edge.
#pragma once

#include "ui/screens/menu/MenuListWidgetBase.h"

namespace Tarvish {

class LockedMenuScrollNotification;
class QWidgetScrollView;

class LockedMenuList : public MenuListWidgetBase {
    COMPONENT(LockedMenuList, MenuListWidgetBase)

public:
    Event<> LockClicked;

    void Refresh() override;
    void Show(bool /*instant*/) override { GetNode()->SetActive(true); }

private:
    void OnInitialized() override;
    void OnLateUpdate() override;
    /// The most urgent one among the entries from `begin` up to `end`.
    std::optional<NotificationType> BadgeAmong(int begin, int end) const;

    Link<QWidgetScrollView> _scrollView;
    Link<Selectable> _lockButton;
    Link<LockedMenuScrollNotification> _scrollTopNotification;
    Link<LockedMenuScrollNotification> _scrollBottomNotification;
};

} // namespace Tarvish
