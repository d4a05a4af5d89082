// The layer of speech bubbles over the characters: every chat line that arrives gets one over its speaker, one bubble
// for each speaker, and the newest line replaces the last.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
}

class CharacterBehavior;
class ChatableBase;
class ChatBubble;

class ChatBubbleGroup : public UIBase {
    COMPONENT(ChatBubbleGroup, UIBase)

public:
    /// The "show_chat_bubble" setting.
    static inline bool On = true;

    void Show(CharacterBehavior* speaker, const std::string& text, float duration, bool isDictation);
    void Hide(const std::string& entityId);
    ChatBubble* Get(const std::string& entityId, bool make);
    const std::vector<ChatBubble*>& ActiveBubbles() const { return _chatBubbles; }

protected:
    void OnStart() override;

private:
    void OnChatAdded(const std::shared_ptr<Logic::Social::ChatStruct>& chat);
    void OnBubbleDisabled(ChatBubble* bubble);

    Link<ChatBubble> _chatBubble;
    std::string _bubbleSound = "ui_chat_bubble";
    float _bubbleDuration = 5;

    std::vector<ChatBubble*> _chatBubbles;
    std::vector<ChatBubble*> _chatBubblePool;
};

} // namespace Tarvish
