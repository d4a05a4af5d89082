// The tab column of the mobile chat window: one tab per visible filter, one per room, newest first, and one that
// makes a room. In portrait it runs across the top.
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
class Conversation;
}

class ChattingRoomTabWidget;
class ChattingTabWidget;
class QWidgetScrollView;
class SelectableWidget;

class ChattingTabList : public Component {
    COMPONENT(ChattingTabList, Component)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using ChatFilterType = Logic::Social::ChatFilterType;

    Event<ChatFilterType> FilterTabClicked;
    Event<const Room&> ChatRoomClicked;
    Event<> MakeRoomTabClicked;

    void Set(const std::vector<std::pair<ChatFilterType, unsigned>>& tabs, const std::vector<Room>& rooms);
    void Select(ChatFilterType filter);
    /// Also marks the room read.
    void Select(const std::string& conversationId);
    void UpdateConversations() { _needConversationsUpdate = true; }

    int RoomTabCount() const { return _rooms.Count(); }
    ChattingRoomTabWidget* RoomTab(int index) const { return _rooms[index]; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Init();
    void RebuildRooms();
    void Layout();

    ListObjectPool<ChattingTabWidget> _tabs;
    ListObjectPool<ChattingRoomTabWidget> _rooms;
    Link<SelectableWidget> _makeRoomTab;
    Link<QWidgetScrollView> _scrollView;

    std::vector<std::pair<ChatFilterType, unsigned>> _tabInfos;
    std::vector<Room> _roomInfos;
    ChatFilterType _selectedType = ChatFilterType::Region;
    std::string _selectedId;
    bool _needConversationsUpdate = false;
    bool _isInit = false;
};

} // namespace Tarvish
