// The layer of speech bubbles over the characters: every chat line that arrives gets one over its speaker, one bubble
// for each speaker, and the newest line replaces the last.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/chat/ChatBubble.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
}

class CharacterBehavior;
class ChatableBase;
class Texture;

class ChatBubbleGroup : public UIBase {
    COMPONENT(ChatBubbleGroup, UIBase)

public:
    /// The "show_chat_bubble" setting.
    static inline bool On = true;

    /// A chat line: the speaker's portrait, with the expression that the line gives or its words suggest.
    void Show(ChatBubble::Speaker speaker, const std::string& text, PortraitEmotion emotion, float duration,
              bool isDictation);
    /// Any bubble: with no portrait and no icon it shows the words alone. A duration of zero or less is the layer's
    /// own; with none the bubble stays until it is hidden.
    void Show(ChatBubble::Speaker speaker, const std::string& text, const ChatBubble::Look& look,
              std::optional<float> duration);
    void Hide(const std::string& entityId);
    ChatBubble* Get(const std::string& entityId, bool make);
    const std::vector<ChatBubble*>& ActiveBubbles() const { return _chatBubbles; }
    const std::shared_ptr<Texture>& PortraitMask() const { return _portraitMask; }

protected:
    void OnStart() override;

private:
    void OnChatAdded(const std::shared_ptr<Logic::Social::ChatStruct>& chat);
    void OnBubbleDisabled(ChatBubble* bubble);

    Link<ChatBubble> _chatBubble;
    /// Cuts the speakers' portraits out.
    std::shared_ptr<Texture> _portraitMask;
    /// The bubbles' faces, composed once for all of them.
    std::shared_ptr<PortraitAtlas> _portraits = std::make_shared<PortraitAtlas>();
    std::string _bubbleSound = "ui_chat_bubble";
    float _bubbleDuration = 5;

    std::vector<ChatBubble*> _chatBubbles;
    std::vector<ChatBubble*> _chatBubblePool;
};

} // namespace Tarvish
