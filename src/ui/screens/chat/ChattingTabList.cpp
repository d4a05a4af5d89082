/*
 * Builds tabs for chat filters and rooms from two lists and passes their clicks on as events. Set
 * stores both lists and fills the filter tabs at once, while the room tabs wait for the next
 * OnLateUpdate, where RebuildRooms sorts, fills and lays them out. The selection is kept as a
 * filter plus a room id, and an empty id means the filter is selected. RebuildRooms ends by
 * applying that selection again, since sorting can put another room in the same tab.
 */
#include "ui/screens/chat/ChattingTabList.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingRoomTabWidget.h"
#include "ui/screens/chat/ChattingTabWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChattingTabList, _tabs, _rooms, _makeRoomTab, _scrollView);

using Logic::Social::Conversation;
using Shared::Chat::ChannelType;

void ChattingTabList::OnAwake() {
    Init();
}

void ChattingTabList::Init() {
    // Both OnAwake and Set come here, whichever runs first; the flag keeps the click handlers from
    // being added twice.
    if (std::exchange(_isInit, true)) return;
    _tabs.Init({this, [this](ChattingTabWidget* tab) {
                    tab->Clicked.Add(this, [this, tab] {
                        for (int i = 0; i < _tabs.Count(); ++i) {
                            // The index is looked up at click time, because a later Set can give
                            // the same tab another filter. The bound keeps it inside _tabInfos.
                            if (_tabs[i] == tab && i < std::ssize(_tabInfos))
                                FilterTabClicked.Raise(_tabInfos[i].first);
                        }
                    });
                }});
    _rooms.Init({this, [this](ChattingRoomTabWidget* tab) {
                     tab->Clicked.Add(this, [this, tab] {
                         if (tab->Conversation()) ChatRoomClicked.Raise(tab->Conversation());
                     });
                 }});
    // Rooms live on the chat server, which a local island does not have.
    const bool online = GameManager::ClusterMode == ClusterMode::Online;
    _makeRoomTab->GetNode()->SetActive(online);
    if (online) {
        _makeRoomTab->SetClickSound(UISound::ClickType::ButtonMedium);
        _makeRoomTab->Clicked.Add(this, [this] { MakeRoomTabClicked.Raise(); });
    }
}

void ChattingTabList::OnEnable() {
    // The handler just raises a flag, so many messages within one frame cost a single rebuild.
    Conversation::MessagesUpdated.Add(this, [this](Conversation&) { _needConversationsUpdate = true; });
    // A column beside the lines, or a row above them in portrait.
    _scrollView->ScrollView().MovementType =
        UIManager::IsPortraitScreen() ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
}

void ChattingTabList::OnDisable() {
    Conversation::MessagesUpdated.RemoveAll(this);
}

void ChattingTabList::Set(const std::vector<std::pair<ChatFilterType, unsigned>>& tabs,
                          const std::vector<Room>& rooms) {
    Init();
    _tabInfos = tabs;
    _roomInfos = rooms;
    _tabs.Set(static_cast<int>(_tabInfos.size()));
    // Room tabs are gone from here until RebuildRooms runs, so RoomTabCount gives 0 in between.
    _rooms.Clear();
    const SocialSystem& social = *SocialSystem::Instance();
    for (int i = 0; i < std::ssize(_tabInfos); ++i) {
        const auto [filter, count] = _tabInfos[i];
        // A count of 0 gives an empty string, which makes the tab centre its name.
        const std::string sub = count != 0 ? L10N::T::Format("[icon=icon_person:0.8] {0}", count) : std::string();
        const bool pushOff = SocialSystem::IsKindOfClanChannelFilter(filter) && !social.IsClanPushEnabled(filter);
        _tabs[i]->Set(L10N::T::GetName(filter), sub, pushOff, social.ChannelInfo.IsHidden(filter));
    }
    _needConversationsUpdate = true;
}

void ChattingTabList::Select(ChatFilterType filter) {
    _selectedType = filter;
    // RebuildRooms tells a selected filter from a selected room by this id being empty.
    _selectedId.clear();
    for (int i = 0; i < _tabs.Count(); ++i)
        _tabs[i]->SetSelected(i < std::ssize(_tabInfos) && _tabInfos[i].first == filter);
    for (ChattingRoomTabWidget* tab : _rooms) tab->SetSelected(false);
}

void ChattingTabList::Select(const std::string& conversationId) {
    _selectedId = conversationId;
    for (ChattingTabWidget* tab : _tabs) tab->SetSelected(false);
    for (ChattingRoomTabWidget* tab : _rooms)
        tab->SetSelected(tab->Conversation() && tab->Conversation()->Id() == conversationId);
    // Searches the stored rooms, not the tabs, so a room selected right after Set is marked read
    // before its tab exists.
    const auto room = std::ranges::find(_roomInfos, conversationId, [](const Room& each) { return each->Id(); });
    if (room != _roomInfos.end()) (*room)->MarkAsRead();
}

void ChattingTabList::OnLateUpdate() {
    if (std::exchange(_needConversationsUpdate, false)) RebuildRooms();
}

void ChattingTabList::RebuildRooms() {
    // Rooms that compare equal keep their present order, so their tabs don't swap places between
    // rebuilds.
    std::ranges::stable_sort(
        _roomInfos, [](const Room& a, const Room& b) { return SocialSystem::ConversationComparison(*a, *b) < 0; });
    _rooms.Set(static_cast<int>(_roomInfos.size()));
    for (int i = 0; i < std::ssize(_roomInfos); ++i) {
        _rooms[i]->SetSelected(_roomInfos[i]->Id() == _selectedId);
        _rooms[i]->Set(_roomInfos[i]);
    }
    Layout();
    // For a selected room this also marks it read again, so lines that arrive while it is selected
    // don't stay counted.
    if (_selectedId.empty())
        Select(_selectedType);
    else
        Select(_selectedId);
}

void ChattingTabList::Layout() {
    _scrollView->Widgets.clear();
    for (ChattingTabWidget* tab : _tabs) _scrollView->Widgets.emplace_back(tab->Widget());
    for (ChattingRoomTabWidget* tab : _rooms) _scrollView->Widgets.emplace_back(tab->Widget());
    // The tab that makes rooms comes last and takes no place when Init switched it off: 3 filters
    // and 2 rooms give 6 widgets online, otherwise 5.
    if (_makeRoomTab->GetNode()->IsActiveSelf()) _scrollView->Widgets.emplace_back(_makeRoomTab->Widget());
    _scrollView->Reposition(false, true);
}

} // namespace Tarvish
