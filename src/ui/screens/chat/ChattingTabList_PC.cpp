/*
 * Keeps filters and rooms in one pool of tabs, filters first, and raises events for clicks and for
 * a change in whether any tab is unread. Most changes just set flags, and OnLateUpdate then
 * rebuilds, repositions and checks for unread tabs in that order, once per frame at most. The
 * selection lives in a filter and a room id, where an empty id means the filter counts.
 */
#include "ui/screens/chat/ChattingTabList_PC.h"

#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/chat/ChattingTabWidget_PC.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChattingTabList_PC, _prevButton, _nextButton, _scrollView, _tabs);

using Logic::Social::Conversation;

void ChattingTabList_PC::OnAwake() {
    Init();
}

void ChattingTabList_PC::Init() {
    if (std::exchange(_isInit, true)) return;
    _tabs.Init({this, [this](ChattingTabWidget_PC* tab) {
                    tab->TabClicked.Add(this, &ChattingTabList_PC::OnClickTab);
                    // A partner's name can arrive long after the layout and changes the tab's
                    // width, so the strip has to be laid out again.
                    tab->IndividualTabCreated.Add(this, [this] { _needReposition = true; });
                }});
    if (_prevButton) _prevButton->Clicked.Add(this, [this] { OnClickArrow(false); });
    if (_nextButton) _nextButton->Clicked.Add(this, [this] { OnClickArrow(true); });
}

void ChattingTabList_PC::Set(const std::vector<std::pair<ChatFilterType, unsigned>>& tabs,
                             const std::vector<Room>& rooms) {
    Init();
    _tabInfos = tabs;
    _roomInfos = rooms;
    // This cuts the pool down to the filters; RebuildRooms adds the room tabs behind them.
    _tabs.Set(static_cast<int>(_tabInfos.size()));
    for (int i = 0; i < std::ssize(_tabInfos); ++i) _tabs[i]->Set(_tabInfos[i].first);
    _needConversationsUpdate = true;
    _needReposition = true;
}

void ChattingTabList_PC::Select(ChatFilterType filter) {
    _selectedType = filter;
    _selectedId.clear();
    // The filter alone is not enough: a room's tab still carries a FilterType, its default or one
    // from earlier use, and could light up too.
    for (ChattingTabWidget_PC* tab : _tabs) tab->SetSelected(tab->IsMainChannel() && tab->FilterType == filter);
    _needReposition = true;
}

void ChattingTabList_PC::Select(const std::string& conversationId) {
    _selectedId = conversationId;
    for (ChattingTabWidget_PC* tab : _tabs) tab->SetSelected(!tab->IsMainChannel() && tab->Id() == conversationId);
    if (const auto room = SocialSystem::Instance()->GetConversation(conversationId)) room->MarkAsRead();
    _needReposition = true;
}

// Arrows come through here as well as clicks. Only the Select overloads write the selection that
// RebuildRooms restores, so a listener has to call Select for the choice to outlast a rebuild.
void ChattingTabList_PC::OnClickTab(ChattingTabWidget_PC& tab) {
    if (tab.IsMainChannel())
        FilterTabClicked.Raise(tab.FilterType);
    else
        ChatRoomClicked.Raise(tab.CurrentConv());
    for (ChattingTabWidget_PC* each : _tabs) each->SetSelected(each == &tab);
    _needReposition = true;
    _needCheckNotifications = true;
}

void ChattingTabList_PC::OnClickArrow(bool isNext) {
    const int count = _tabs.Count();
    for (int i = 0; i < count; ++i) {
        if (!_tabs[i]->IsSelected()) continue;
        // Wraps at both ends. Adding count is needed because the remainder of a negative number is
        // negative: with 5 tabs, going back from 0 gives (-1 + 5) % 5 = 4, and going on from 4
        // gives 0.
        OnClickTab(*_tabs[((i + (isNext ? 1 : -1)) % count + count) % count]);
        return;
    }
}

void ChattingTabList_PC::UpdateNotifications(const Chat& chat, bool isAllChannel) {
    for (ChattingTabWidget_PC* tab : _tabs) tab->UpdateNotification(chat, isAllChannel);
    _needCheckNotifications = true;
}

void ChattingTabList_PC::UpdateNotifications(const Conversation& room, bool isAllChannel) {
    for (ChattingTabWidget_PC* tab : _tabs) tab->UpdateNotification(room, isAllChannel);
    _needCheckNotifications = true;
}

void ChattingTabList_PC::MarkUnHiddenChannelsAsRead() {
    const auto& settings = SocialSystem::Instance()->ChannelInfo;
    for (ChattingTabWidget_PC* tab : _tabs) {
        // A tab that is no main channel has a room by definition, so CurrentConv is dereferenced
        // without a test.
        const bool hidden =
            tab->IsMainChannel() ? settings.IsHidden(tab->FilterType) : settings.IsHidden(*tab->CurrentConv());
        if (!hidden) tab->MarkAsRead();
    }
    // Checked at once rather than by flag, so a listener hears of the change before this returns.
    CheckNotifications();
}

void ChattingTabList_PC::RebuildRooms() {
    std::ranges::stable_sort(
        _roomInfos, [](const Room& a, const Room& b) { return SocialSystem::ConversationComparison(*a, *b) < 0; });
    const int filters = static_cast<int>(_tabInfos.size());
    _tabs.Set(filters + static_cast<int>(_roomInfos.size()));
    // Rooms start right after the filters: with 4 filters and 3 rooms they take tabs 4 to 6.
    for (int i = 0; i < std::ssize(_roomInfos); ++i) _tabs[filters + i]->Set(_roomInfos[i]);
    if (_selectedId.empty())
        Select(_selectedType);
    else
        Select(_selectedId);
    _needReposition = true;
    _needCheckNotifications = true;
}

void ChattingTabList_PC::OnLateUpdate() {
    // Has to come first, as RebuildRooms sets the two flags tested below and its changes are then
    // shown in the same frame.
    if (std::exchange(_needConversationsUpdate, false)) RebuildRooms();
    if (std::exchange(_needReposition, false)) {
        _scrollView->Widgets.clear();
        for (ChattingTabWidget_PC* tab : _tabs) _scrollView->Widgets.emplace_back(tab->Widget());
        _scrollView->Reposition(false, true);
        for (int i = 0; i < _tabs.Count(); ++i) {
            if (_tabs[i]->IsSelected()) {
                // The tab's index also serves as the widget's, because Widgets was just filled in
                // the same order.
                _scrollView->MoveToVisibleArea(i, false);
                break;
            }
        }
    }
    if (std::exchange(_needCheckNotifications, false)) CheckNotifications();
}

void ChattingTabList_PC::CheckNotifications() {
    const bool unread = std::ranges::any_of(_tabs, [](const ChattingTabWidget_PC* tab) { return tab->HasNewChat; });
    if (unread == _hasUnreadTab) return;
    _hasUnreadTab = unread;
    NotificationStateChanged.Raise(unread);
}

} // namespace Tarvish
