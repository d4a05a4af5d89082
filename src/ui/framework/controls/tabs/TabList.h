// What the bars of tabs have in common. A click only reports its index: the screen decides, and calls Select.
#pragma once

#include "logic/notification/Notification.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class QScrollView;
class TabWidget;

class TabList : public UIWidget {
    COMPONENT(TabList, UIWidget)

public:
    Event<int> Clicked;

    QScrollView& ScrollView() const { return *_scrollView; }
    int Count() const;

    /// Starts to refill the tabs.
    void BeginLoad();
    /// Scrolls the tab into view; a negative index selects none.
    void Select(int index);
    void ClearSelection() { Select(-1); }
    void SetNotification(int index, bool on, NotificationType type = NotificationType::Normal);

protected:
    void OnDisable() override;

    /// Runs once for each tab that is made.
    virtual void InitTab(TabWidget&) {}
    TabWidget& NextTab();
    /// Null outside the tabs in use.
    TabWidget* TabAt(int index) const;
    void FinishLoad();
    /// The first time since the list was shown it jumps to the start; later it keeps its place.
    void Reposition();

private:
    void PreparePool();

    Link<QScrollView> _scrollView;
    bool _resetPosition = true;
};

} // namespace Tarvish
