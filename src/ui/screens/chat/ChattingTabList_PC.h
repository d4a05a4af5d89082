// The PC chat window's strip of tabs: every visible filter, then every room, newest first, scrolled sideways with two
// arrows. It marks the tabs that have unread lines and tells whether any has.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/social/ChatFilterType.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
class Conversation;
} // namespace Logic::Social

class ChattingTabWidget_PC;
class QWidgetScrollView;
class SelectableWidget;

class ChattingTabList_PC : public Component {
    COMPONENT(ChattingTabList_PC, Component)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;
    using ChatFilterType = Logic::Social::ChatFilterType;

    Event<ChatFilterType> FilterTabClicked;
    Event<const Room&> ChatRoomClicked;
    /// Whether any tab has unread lines; raised only when that changes.
    Event<bool> NotificationStateChanged;

    void Set(const std::vector<std::pair<ChatFilterType, unsigned>>& tabs, const std::vector<Room>& rooms);
    void Select(ChatFilterType filter);
    void Select(const std::string& conversationId);
    void UpdateConversations() { _needConversationsUpdate = true; }
    void UpdateNotifications(const Chat& chat, bool isAllChannel);
    void UpdateNotifications(const Logic::Social::Conversation& room, bool isAllChannel);
    void MarkUnHiddenChannelsAsRead();
    void OnClickArrow(bool isNext);

    int TabCount() const { return _tabs.Count(); }
    ChattingTabWidget_PC* Tab(int index) const { return _tabs[index]; }
    bool HasUnreadTab() const { return _hasUnreadTab; }

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    void Init();
    void OnClickTab(ChattingTabWidget_PC& tab);
    void RebuildRooms();
    void CheckNotifications();

    Ref<SelectableWidget> _prevButton;
    Ref<SelectableWidget> _nextButton;
    Link<QWidgetScrollView> _scrollView;
    ListObjectPool<ChattingTabWidget_PC> _tabs;

    std::vector<std::pair<ChatFilterType, unsigned>> _tabInfos;
    std::vector<Room> _roomInfos;
    ChatFilterType _selectedType = ChatFilterType::All;
    std::string _selectedId;
    bool _needReposition = false;
    bool _needConversationsUpdate = false;
    bool _needCheckNotifications = false;
    bool _hasUnreadTab = false;
    bool _isInit = false;
};

} // namespace Tarvish
