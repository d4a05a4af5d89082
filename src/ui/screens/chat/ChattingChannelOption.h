// The bar above the PC chat window's lines: a channel's listener count, or a room's members or partner, with the
// toggle that keeps it out of the all-channel view and, for a room, the button of its options.
#pragma once

#include "engine/scene/Component.h"
#include "logic/social/ChatFilterType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class Conversation;
}

class ChatRoomOption;
class PlayerInfo;
class SelectableWidget;
class UILabel;
class UISprite;
class UIWidget;

class ChattingChannelOption : public Component {
    COMPONENT(ChattingChannelOption, Component)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using ChatFilterType = Logic::Social::ChatFilterType;

    void Set(std::vector<std::pair<ChatFilterType, unsigned>> mainChannels) {
        _mainChannelInfos = std::move(mainChannels);
    }
    void Select(ChatFilterType filter);
    void Select(const Room& room);
    void RefreshBar();
    void HidePopup();
    /// The popup of the room options, which the popup holder keeps.
    static ChatRoomOption* ChatRoomOptionBox();

    Room CurrentConv;
    ChatFilterType FilterType = ChatFilterType::All;

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    bool IsHidden() const;
    void OnClickHide();
    void OnHoverHide(bool hovered);
    void OnClickOption();
    void OnResponsePartnerInfo(const Room& room, const PlayerInfo& info);
    void Reposition();

    Link<UIWidget> _emptyBar;
    Link<UIWidget> _optionBar;
    Link<UILabel> _subscriptionCount;
    Link<UILabel> _nameLabel;
    Link<UILabel> _freqLabel;
    Link<SelectableWidget> _hideButton;
    Link<UISprite> _hideIcon;
    Link<SelectableWidget> _optionButton;
    std::string _chatUnhideSprite = "icon_chat_show";
    std::string _chatHideSprite = "icon_chat_hide";
    std::vector<Ref<UIWidget>> _buttonOrderFromRight;
    int _buttonSpacing = 4;
    float _showHideTooltipThreshold = 0.6f;

    std::vector<std::pair<ChatFilterType, unsigned>> _mainChannelInfos;
    double _hideButtonHoveredTime = -1;
    bool _showHideTooltip = false;
    bool _isInit = false;
};

} // namespace Tarvish
