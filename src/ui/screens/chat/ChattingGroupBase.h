// What the chat windows of both interfaces share: the filter being shown and where typed lines go, the lines that
// arrive, and whether the chat server can be reached.
#pragma once

#include "logic/social/ChatFilterType.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
}

class ChattingGroupBase : public UIBase {
    COMPONENT(ChattingGroupBase, UIBase)

public:
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;
    using ChatFilterType = Logic::Social::ChatFilterType;

    /// The last filter shown, or the default one when that is no longer allowed.
    bool Open() override;
    virtual bool Open(ChatFilterType filterType, const std::string& filterId) = 0;

    ChatFilterType FilterType() const { return _filterType; }
    /// Only that speaker's lines, when it is not empty.
    std::string FilterId;
    bool IsConnectionClosed = false;

protected:
    void OnStart() override;
    bool BaseOpen() { return UIBase::Open(); }
    /// Moves the channel that typed lines go to along with the filter.
    void SetFilterType(ChatFilterType filterType);
    /// In a conversation, or else in the social system's current channel.
    void Say(const std::string& text);

    virtual void ZevorazoroConnectUpdated(bool connected) = 0;
    virtual void SocialSystem_ChatAdded(const Chat& chat) = 0;
    virtual void SocialSystem_ChatListChanged() = 0;
    /// Every filter whose channel is allowed, with its listener count.
    virtual std::vector<std::pair<ChatFilterType, unsigned>> GetVisibleFilterList() const;

    ChatFilterType _defaultFilterType = ChatFilterType::Region;

private:
    void OnConnectionClosed();

    ChatFilterType _filterType = ChatFilterType::Region;
};

} // namespace Tarvish
