#include "ui/screens/chat/ChattingGroupBase.h"

#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingGroupBase, _defaultFilterType);

namespace {
constexpr float ClosedReportDelay = 0.1f;
}

void ChattingGroupBase::OnStart() {
    UIBase::OnStart();
    auto& connection = Connections::Zevorazoro();
    connection.ConnectionSucceed.Add(this, [this] {
        if (!IsConnectionClosed) return;
        IsConnectionClosed = false;
        ZevorazoroConnectUpdated(true);
    });
    connection.ConnectionClosed.Add(this, &ChattingGroupBase::OnConnectionClosed);
    SocialSystem& social = *SocialSystem::Instance();
    social.ChatAdded.Add(this, [this](const Chat& chat) { SocialSystem_ChatAdded(chat); });
    social.ChatListChanged.Add(this, [this] { SocialSystem_ChatListChanged(); });
    // TODO(conversations): subscriber counts, rooms, new rooms and their members refresh the tabs; a room's messages.
    // TODO(chat channel settings): SaveChannelInfo when the window closes.
}

void ChattingGroupBase::OnConnectionClosed() {
    QUtility::DelayedCall(
        this,
        [this] {
            if (GameManager::IsSceneClosing || IsConnectionClosed) return;
            IsConnectionClosed = true;
            ZevorazoroConnectUpdated(false);
        },
        ClosedReportDelay);
}

bool ChattingGroupBase::Open() {
    const auto channel = SocialSystem::ConvertToChannelType(_filterType, Shared::Chat::ChannelType::Invalid);
    if (!SocialSystem::IsAllowedChannel(channel)) SetFilterType(_defaultFilterType);
    // TODO(conversations): back to the last conversation shown, when there is one.
    return Open(_filterType, {});
}

void ChattingGroupBase::SetFilterType(ChatFilterType filterType) {
    _filterType = filterType;
    using Shared::Chat::ChannelType;
    SocialSystem& social = *SocialSystem::Instance();
    const ChannelType channel = SocialSystem::ConvertToChannelType(filterType, ChannelType::Invalid);
    if (channel == ChannelType::Invalid || channel == ChannelType::System) {
        // TODO(conversations): SwitchChannel(0) keeps the say channel, moving it only when it is no longer allowed.
        if (!SocialSystem::IsAllowedChannel(social.CurrentChannel().Type)) social.SwitchToChannel(ChannelType::Region);
    } else {
        social.SwitchToChannel(channel);
    }
}

void ChattingGroupBase::Say(const std::string& text) {
    SocialSystem& social = *SocialSystem::Instance();
    const auto& channel = social.CurrentChannel();
    if (channel.Type == Shared::Chat::ChannelType::Conversation)
        social.Say(channel.Id, text, false);
    else
        social.Say(text, false);
}

std::vector<std::pair<ChattingGroupBase::ChatFilterType, unsigned>> ChattingGroupBase::GetVisibleFilterList() const {
    std::vector<std::pair<ChatFilterType, unsigned>> filters;
    for (const ChatFilterType filter : EnumValues<ChatFilterType>()) {
        if (!SocialSystem::IsAllowedChannel(
                SocialSystem::ConvertToChannelType(filter, Shared::Chat::ChannelType::Invalid)))
            continue;
        // TODO(conversations): the channel's listener count as the chat server last reported it.
        filters.emplace_back(filter, 0u);
    }
    return filters;
}

} // namespace Tarvish
