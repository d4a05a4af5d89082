#include "ui/framework/controls/tabs/TabList.h"

#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/TabWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

namespace Tarvish {

DEFINE_COMPONENT(TabList, _scrollView);

void TabList::PreparePool() {
    _scrollView->Nodes.Init({this, [this](Node* node) {
                                 TabWidget& tab = *Ref(node->Get<TabWidget>());
                                 tab.NotificationOn(false);
                                 tab.Clicked.Add(this,
                                                 [this, node] { Clicked.Raise(_scrollView->Nodes.IndexOf(node)); });
                                 InitTab(tab);
                             }});
}

int TabList::Count() const {
    return _scrollView->Nodes.Count();
}

void TabList::BeginLoad() {
    PreparePool();
    _scrollView->Nodes.BeginLoad();
}

TabWidget& TabList::NextTab() {
    PreparePool();
    return *_scrollView->Nodes.GetNext()->Get<TabWidget>();
}

void TabList::FinishLoad() {
    PreparePool();
    _scrollView->Nodes.EndLoad();
}

TabWidget* TabList::TabAt(int index) const {
    return index >= 0 && index < Count() ? _scrollView->Nodes[index]->Get<TabWidget>() : nullptr;
}

void TabList::Reposition() {
    const bool reset = std::exchange(_resetPosition, false);
    _scrollView->Reposition(reset, !reset);
}

void TabList::Select(int index) {
    for (int tab = 0; tab < Count(); ++tab) TabAt(tab)->SetSelected(tab == index);
    if (index >= 0) _scrollView->MoveToVisibleArea(index, false);
}

void TabList::SetNotification(int index, bool on, NotificationType type) {
    if (TabWidget* tab = TabAt(index)) tab->NotificationOn(on, type);
}

void TabList::OnDisable() {
    UIWidget::OnDisable();
    _resetPosition = true;
    if (_scrollView) _scrollView->ScrollView().DisableSpring();
}

} // namespace Tarvish
