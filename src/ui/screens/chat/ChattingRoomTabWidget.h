// One room's tab in the mobile chat window: its title, the partner's frequency or a group's label, the members'
// portraits, the unread count, and whether its pushes are off or it is kept out of the one-line chat.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class Conversation;
}

class NotificationControl;
class PlayerInfo;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class ChattingRoomTabWidget : public SelectableWidget {
    COMPONENT(ChattingRoomTabWidget, SelectableWidget)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;

    void Set(const Room& room);
    const Room& Conversation() const { return _conversation; }
    int MaxPlayerPortraitCount() const { return _maxPlayerPortraitCount; }

protected:
    void OnInit() override;
    void OnDisable() override;

private:
    void SetConversation(const Room& room);
    bool RequestNextMember();
    void OnMemberInfo(const Room& room, const PlayerInfo& info);
    void DrawPortraits();

    Link<UIWidget> _portraitWidget;
    ListObjectPool<UITexture> _portraitTextures;
    Ref<UISprite> _portraitBg;
    Ref<Node> _unknownPlayerIcon;
    Link<UILabel> _titleLabel;
    Link<UILabel> _freqLabel;
    Link<UISprite> _pushStateSprite;
    Link<UISprite> _hideStateSprite;
    Link<NotificationControl> _notification;
    int _maxPlayerPortraitCount = 4;

    std::vector<std::string> _entityIds;
    int _loadPlayerIndex = 0;
    Room _conversation;
    std::vector<PortraitArgument> _portraits;
    int _infoCount = 0;
};

} // namespace Tarvish
