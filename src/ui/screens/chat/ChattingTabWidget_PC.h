// One tab of the PC chat window's strip, and of its input's channel selector: a filter, or a room with its partner's
// name; with a mark while it has unread lines.
#pragma once

#include "logic/social/ChatFilterType.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>
#include <string>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
class Conversation;
} // namespace Logic::Social

class UILabel;
class UISprite;

class ChattingTabWidget_PC : public SelectableWidget {
    COMPONENT(ChattingTabWidget_PC, SelectableWidget)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    Event<ChattingTabWidget_PC&> TabClicked;
    /// A one-to-one room's tab got its partner's name, and so its width.
    Event<> IndividualTabCreated;

    void Set(Logic::Social::ChatFilterType filter);
    void Set(const Room& room);
    void UpdateNotification(const Chat& chat, bool isCurrentlyAllChatChannel);
    void UpdateNotification(const Logic::Social::Conversation& room, bool isCurrentlyAllChatChannel);
    void MarkAsRead();

    bool IsMainChannel() const { return !_currentConv; }
    bool IsOpened() const { return IsSelected(); }
    const Room& CurrentConv() const { return _currentConv; }
    std::string TabName() const;
    bool HasNewChat = false;
    const std::string& Id() const { return _id; }
    Logic::Social::ChatFilterType FilterType = Logic::Social::ChatFilterType::All;

protected:
    void OnInit() override;
    void OnRefresh(State state) override;

private:
    void SetCurrentConv(const Room& room);
    void SetName(const std::string& name);
    void RefreshNotification();

    Link<UILabel> _nameLabel;
    Ref<UISprite> _notification;
    int _sidePadding = 24;

    Room _currentConv;
    std::string _id;
    bool _wasSelected = false;
};

} // namespace Tarvish
