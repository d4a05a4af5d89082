// The drop-down beside the PC chat input in the all-channel view, that chooses where a typed line goes: one of the
// channels the player may speak in, or one of the rooms.
#pragma once

#include "core/shared/Chat.h"
#include "logic/social/ChatFilterType.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class Conversation;
}

class ChattingTabWidget_PC;
class QWidgetScrollView;
class UILabel;
class UIWidget;

class ChatChannelSelector : public SelectableWidget {
    COMPONENT(ChatChannelSelector, SelectableWidget)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using ChatFilterType = Logic::Social::ChatFilterType;

    /// The chosen tab's name.
    Event<const std::string&> ChannelSelected;

    void SetChannelList(const std::vector<ChatFilterType>& mainChannels, const std::vector<Room>& conversations);
    void Open(bool open);
    bool IsOpened() const { return IsSelected(); }
    void SelectChannel(ChatFilterType filter);
    void SelectChannel(const std::string& conversationId);
    std::string GetSelectedChannelName() const;
    std::string GetSelectedConversationId() const;
    Shared::Chat::ChannelType GetSelectedChannelType() const;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickTab(ChattingTabWidget_PC& tab);
    void Choose(ChattingTabWidget_PC* tab);
    /// Chooses again, in the rebuilt list, the room or channel that was chosen; none chosen yet takes the island's.
    void RefreshCurrentTab(const std::optional<std::string>& roomId, ChatFilterType filter);
    void UpdateLayout();
    void OnAnyPress(Node* node, bool pressed);

    Link<QWidgetScrollView> _scrollView;
    Link<UIWidget> _scrollBg;
    /// Shows the chosen channel on the selector itself.
    Ref<UILabel> _currentLabel;
    ListObjectPool<ChattingTabWidget_PC> _tabs;

    Ref<ChattingTabWidget_PC> _currentTab;
    std::vector<ChatFilterType> _mainChannels;
    std::vector<Room> _conversations;
};

} // namespace Tarvish
