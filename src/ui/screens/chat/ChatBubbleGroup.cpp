#include "ui/screens/chat/ChatBubbleGroup.h"

#include "actors/character/ChatableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "audio/SoundManager.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatLineText.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatBubbleGroup, _chatBubble, _bubbleSound, _bubbleDuration);

void ChatBubbleGroup::OnStart() {
    UIBase::OnStart();
    _chatBubble->GetNode()->SetActive(false);
    SocialSystem& social = *SocialSystem::Instance();
    social.ChatAdded.Add(this, &ChatBubbleGroup::OnChatAdded);
    social.ChatHided.Add(this, [this](ChatableBase* chatter) {
        if (chatter) Hide(chatter->EntityId());
    });
}

void ChatBubbleGroup::OnChatAdded(const std::shared_ptr<Logic::Social::ChatStruct>& chat) {
    // An emoticon's icon line bubbles as the emoticon itself.
    if (chat->HasTranslatedText() || chat->NoBubble || SocialSystem::IsEmoticonLine(chat->FindText())) return;
    // TODO(scene chat): a line's own Chatter, for the talk of characters that are not players.
    if (!PlayerManager::HasInstance()) return;
    PlayerBehavior* player = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(chat->EntityId);
    if (!player || !player->GetVisible()) return;
    Show(player, ChatLineText::Outside(chat->FindText(), ChatLineText::MaxTextLength), chat->Duration,
         chat->Body.As<Messages::RadioDictation>() != nullptr);
}

void ChatBubbleGroup::Show(CharacterBehavior* speaker, const std::string& text, float duration, bool isDictation) {
    if (!speaker || !On || text.empty()) return;
    ChatableBase& chatter = speaker->GetChatableBase();
    ChatBubble* bubble = Get(chatter.EntityId(), true);
    if (!bubble) return;
    // TODO(chat portraits): the speaker's portrait, with the expression that the words of the line suggest.
    const std::string name = chatter.IsLocalPlayer()
                                 ? std::string()
                                 : ChatLineText::Outside(chatter.ChatterName(), ChatLineText::MaxNameLength);
    bubble->Set(speaker, name, text, isDictation);
    bubble->Show(duration > 0 ? duration : _bubbleDuration);
    if (!_bubbleSound.empty()) SoundManager::PlayEvent(_bubbleSound);
}

void ChatBubbleGroup::Hide(const std::string& entityId) {
    if (ChatBubble* bubble = Get(entityId, false)) bubble->Hide();
}

ChatBubble* ChatBubbleGroup::Get(const std::string& entityId, bool make) {
    const auto found =
        std::ranges::find_if(_chatBubbles, [&](const ChatBubble* bubble) { return bubble->Id() == entityId; });
    if (found != _chatBubbles.end()) return *found;
    if (!make) return nullptr;
    ChatBubble* bubble = nullptr;
    if (!_chatBubblePool.empty()) {
        bubble = _chatBubblePool.back();
        _chatBubblePool.pop_back();
    } else {
        Node* template_ = _chatBubble->GetNode();
        bubble = template_->Clone(template_->Parent())->Get<ChatBubble>();
        bubble->Disabled.Add(this, &ChatBubbleGroup::OnBubbleDisabled);
    }
    _chatBubbles.push_back(bubble);
    return bubble;
}

void ChatBubbleGroup::OnBubbleDisabled(ChatBubble* bubble) {
    if (std::erase(_chatBubbles, bubble) > 0) _chatBubblePool.push_back(bubble);
}

} // namespace Tarvish
