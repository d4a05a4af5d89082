// Chat: the list of lines that every chat screen and speech bubble reads, the channel being spoken in, sending with
// its flood and quick-chat limits, and the lines that the client makes itself.
#pragma once

#include "app/GameSystem.h"
#include "core/shared/Chat.h"
#include "engine/base/Event.h"
#include "logic/social/ChatFilterType.h"
#include "logic/social/ZevorazoroConnectionHelper.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct AvailableEmotions;
struct PlayEmoticon;
struct SayInExclusiveChannel;
struct Welcome;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::Social {
class ChatStruct;
class Emotional;
class Emoticon;
class Motion;
} // namespace Tarvish::Logic::Social

namespace Tarvish {

class ChatableBase;

class SocialSystem : public GameSystem<SocialSystem> {
    COMPONENT(SocialSystem, GameSystem)

public:
    using ChannelType = Shared::Chat::ChannelType;
    using ChatFilterType = Logic::Social::ChatFilterType;
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    struct Channel {
        ChannelType Type = ChannelType::Region;
        /// The room's id when Type is Conversation.
        std::string Id;
    };

    static constexpr int MaxChatLogCount = 200;
    static constexpr int CheckCurrentChatCount = 5;
    static constexpr double CheckCurrentChatSeconds = 5.0;
    /// What the client itself says.
    static constexpr auto SystemEntityId = "1000";

    /// A line was added to, or passed through, the chat list.
    Event<const Chat&> ChatAdded;
    /// A speaker's bubble is to go.
    Event<ChatableBase*> ChatHided;
    /// The list changed other than by one appended line.
    Event<> ChatListChanged;

    /// Copied into each received line; the "auto_translation" setting.
    static inline bool AutoTranslation = false;

    const std::vector<Chat>& ChattingList() const { return _chattingList; }
    void AddChat(Chat chat);
    void AddSystemChat(std::string_view chatText, std::string_view speakerName, bool remainColor,
                       ChannelType channelType);
    void HideChat(ChatableBase* chatter) { ChatHided.Raise(chatter); }
    void RemoveChat(ChannelType type);
    void ClearChats();

    void Say(std::string_view message, bool isDictation);
    void Say(const std::string& conversationId, std::string_view message, bool isDictation);
    void QuickSay(std::string_view message, bool isDictation);
    bool CheckQuickChatEnabled(bool wantCheckOnly);
    bool IsBlockedContinuousChat(ChannelType type) const;
    void AddContinuousChatTime(ChannelType type);
    static std::string StripSymbols(std::string_view text);

    bool CanSay() const { return _connectionHelper.State == ZevorazoroConnectionHelper::ConnectState::Ready; }
    void MaybeTryReconnect();
    bool CanSayOrReconnect();
    void SetEndpoints(const std::vector<ZevorazoroConnectionHelper::Endpoint>& endpoints) {
        _connectionHelper.SetEndpoints(endpoints);
    }
    const ZevorazoroConnectionHelper& ConnectionHelper() const { return _connectionHelper; }

    const Channel& CurrentChannel() const { return _currentChannel; }
    void SwitchToChannel(ChannelType type) { _currentChannel = {type, {}}; }
    void SwitchToConversationChannel(std::string conversationId) {
        _currentChannel = {ChannelType::Conversation, std::move(conversationId)};
    }
    static bool IsAllowedChannel(ChannelType type);
    static ChannelType ConvertToChannelType(ChatFilterType filter, ChannelType defaultValue);
    static bool IsVisibleType(ChannelType type, ChatFilterType filter);
    static bool IsVisibleChat(const Logic::Social::ChatStruct& chat, ChatFilterType filter, std::string_view filterId);
    static bool IsBlockTargetChannelType(ChannelType type) { return type == ChannelType::Region; }

    // Emotions

    /// The player's emoticons and motions.
    Logic::Social::Emotional& Emotional() { return *_emotional; }
    /// An emoticon played by the local player went out; its key.
    Event<const std::string&> EmoticonPlayed;
    /// An emoticon is to bubble over a player: the entity id, the emoticon, and whether the local player counts.
    Event<const std::string&, const Logic::Social::Emoticon&, bool> EmoticonShown;

    void GetAvailableEmotions();
    /// Shown over the own figure at once; sent, and said as an icon line, at most once per quick-chat second.
    void PlayEmoticon(const Logic::Social::Emoticon* emoticon);
    bool PlayMotion(const Logic::Social::Motion* motion);
    /// The line is an emoticon's icon, "[icon=...]", of an emoticon that the table knows.
    static bool IsEmoticonLine(std::string_view text);

    SocialSystem();
    ~SocialSystem() override;

private:
    void OnAvailableEmotions(const Messages::AvailableEmotions& record);
    void OnPlayEmoticon(const Messages::PlayEmoticon& record);
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnSay(const Messages::SayInExclusiveChannel& record);
    void SendSay(ChannelType channel, std::string_view text, bool isDictation);

    std::vector<Chat> _chattingList;
    ZevorazoroConnectionHelper _connectionHelper;
    /// Predicted server times of the last sends and refused attempts in the region channel.
    std::deque<double> _currentChatTimestamps;
    /// Real time from which quick chat passes again.
    double _quickChatEnableAt = 0;
    Channel _currentChannel;
    std::unique_ptr<Logic::Social::Emotional> _emotional;
};

} // namespace Tarvish
