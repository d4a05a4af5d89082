// One chat line: who spoke, when, on which channel, and the body that the server sent. Lines are shared between the
// chat list and the screens.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "core/shared/Chat.h"
#include "engine/math/Color.h"
#include "net/messages/social/Radio.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {
class ChatableBase;
}

namespace Tarvish::Logic::Social {

class ChatStruct {
public:
    NESTED_ENUM(ChatMsgType, Talk, Dictation, ChannelUpdated, Link);
    /// A line that the local player sent shows at once, on its way until the chat server says it back, and unsent
    /// when it does not in time; every other line has been said.
    NESTED_ENUM(Delivery, Said, Sending, Unsent);

    /// The speaker of the lines that the client makes itself.
    static constexpr auto SystemEntityId = "1000";

    static const Color ColorMsgRadioDictation;
    static const Color ColorMsgClan;
    static const Color ColorMsgClanWar;
    static const Color ColorMsgSystem;
    static const Color ColorMsgConversation;
    static const Color ColorMsgParty;
    static const Color ColorMsgNotice;
    static const Color ColorNameDefault;
    static const Color ColorNameLocalPlayer;
    static const Color ColorNameNonSystem;
    static const Color ColorNameSystem;

    std::string EntityId;
    /// A speaker that is not a player, such as a character's talk.
    std::shared_ptr<ChatableBase> Chatter;
    /// Server seconds.
    double Time = 0;
    /// How long the bubble of a speaker that is not a player stays.
    float Duration = 0;
    Shared::Chat::ChannelType Type = Shared::Chat::ChannelType::Region;
    /// Announced, but not kept in the chat list.
    bool IsVolatile = false;
    /// As the speaker chose it: markup is theirs, not ours.
    std::optional<std::string> Name;
    PortraitEmotion Emotion = PortraitEmotion::None;
    decltype(Messages::Message_::Body) Body;
    bool TranslationOn = false;
    bool NoBubble = false;
    Delivery SendState = Delivery::Said;

    /// A line as the server sent it; the speaker's name comes with the message when it has one.
    static std::shared_ptr<ChatStruct> Make(const Messages::Message_& message, Shared::Chat::ChannelType type);

    bool Translated() const { return _translated; }

    std::string SourceLang() const;
    bool Translatable() const;
    bool HasTranslatedText() const;
    ChatMsgType MsgType() const;
    bool IsEventMessage() const;
    bool IsNoticeMessage() const;

    /// The display text, without the sender's markup where the sender typed it.
    const std::string& FindText();
    Color GetMsgColor(Color defaultColor) const;
    Color GetNameColor() const;

private:
    std::string ComputeText();

    std::optional<std::string> _cachedText;
    bool _translated = false;
};

} // namespace Tarvish::Logic::Social
