/*
 * Turns incoming chat lines into bubbles and keeps the bubbles for reuse. A line from SocialSystem
 * passes the filters in OnChatAdded, the first Show works out an icon or a portrait, and the
 * second Show fetches the speaker's bubble, fills it and starts its timer. Bubbles in use and idle
 * ones sit in two lists. Get moves a bubble into the first, and the bubble's own Disabled event
 * moves it back to the second.
 */
#include "ui/screens/chat/ChatBubbleGroup.h"

#include "actors/character/ChatableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "audio/SoundManager.h"
#include "engine/render/Texture.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatLineText.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatBubbleGroup, _chatBubble, _portraitMask, _bubbleSound, _bubbleDuration);

void ChatBubbleGroup::OnStart() {
    UIBase::OnStart();
    _chatBubble->GetNode()->SetActive(false);
    // The first bubble pops with its sound, not after its bank has loaded.
    if (!_bubbleSound.empty()) SoundManager::PrepareEvent(_bubbleSound);
    SocialSystem& social = *SocialSystem::Instance();
    social.ChatAdded.Add(this, &ChatBubbleGroup::OnChatAdded);
    // The event may carry no chatter, and without one there is no entity id to look up.
    social.ChatHided.Add(this, [this](ChatableBase* chatter) {
        if (chatter) Hide(chatter->EntityId());
    });
}

void ChatBubbleGroup::OnChatAdded(const std::shared_ptr<Logic::Social::ChatStruct>& chat) {
    // An emoticon's icon line bubbles as the emoticon itself.
    if (chat->HasTranslatedText() || chat->NoBubble || SocialSystem::IsEmoticonLine(chat->FindText())) return;
    ChatBubble::Speaker speaker;
    if (chat->Chatter) {
        // Characters that are not players speak through an adapter of their own.
        speaker.Chatter = chat->Chatter;
    } else {
        if (!PlayerManager::HasInstance()) return;
        PlayerBehavior* player = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(chat->EntityId);
        // A player who is unknown or not visible gets no bubble, and the line is dropped here, not
        // kept for later.
        if (!player || !player->GetVisible()) return;
        speaker.Character = player;
    }
    Show(std::move(speaker), ChatLineText::Outside(chat->FindText(), ChatLineText::MaxBubbleLength), chat->Emotion,
         chat->Duration, chat->Body.As<Messages::RadioDictation>() != nullptr);
}

void ChatBubbleGroup::Show(ChatBubble::Speaker speaker, const std::string& text, PortraitEmotion emotion,
                           float duration, bool isDictation) {
    // An adapter of the speaker's own wins over the character's. The other Show picks in the same
    // order, so the look and the bubble's id come from the same chatter.
    const ChatableBase* chatter = speaker.Chatter     ? speaker.Chatter.get()
                                  : speaker.Character ? &speaker.Character->GetChatableBase()
                                                      : nullptr;
    if (!chatter) return;
    ChatBubble::Look look{.IsDictation = isDictation};
    if (const std::string icon = chatter->PortraitName(); !icon.empty()) {
        look.Icon = icon;
    } else {
        PortraitArgument portrait = chatter->GetPortraitArgument(emotion);
        portrait.Mask = _portraitMask;
        // The words are consulted when neither the line nor the chatter gives an expression. Smile
        // is tested before Sad, so a text that matches both smiles.
        if (portrait.Emotion == PortraitEmotion::None) {
            const SocialSystem& social = *SocialSystem::Instance();
            portrait.Emotion = social.IsTextEmotion(text, Logic::Social::Emotion::Smile) ? PortraitEmotion::Smile
                               : social.IsTextEmotion(text, Logic::Social::Emotion::Sad) ? PortraitEmotion::Sad
                                                                                         : PortraitEmotion::Normal;
        }
        look.Portrait = std::move(portrait);
    }
    Show(std::move(speaker), text, look, duration);
}

void ChatBubbleGroup::Show(ChatBubble::Speaker speaker, const std::string& text, const ChatBubble::Look& look,
                           std::optional<float> duration) {
    if ((!speaker.Character && !speaker.Chatter) || !On) return;
    // Words made only of markup and icons say nothing.
    if (!text.empty() && !ChatLineText::HasCharacter(text)) return;
    const ChatableBase& chatter = speaker.Chatter ? *speaker.Chatter : speaker.Character->GetChatableBase();
    // Asking with the speaker's id returns the bubble already up, so a second line overwrites the
    // first.
    ChatBubble* bubble = Get(chatter.EntityId(), true);
    if (!bubble) return;
    // Read before the speaker is moved into the bubble below. The local player's bubble has no
    // name and leans left.
    const bool own = chatter.IsLocalPlayer();
    const std::string name =
        own ? std::string() : ChatLineText::Outside(chatter.ChatterName(), ChatLineText::MaxNameLength);
    bubble->AlwaysInScreen = look.AlwaysInScreen;
    bubble->Set(std::move(speaker), name, text, look);
    bubble->Align = own ? ChatBubble::ChatBubbleAlign::Left : ChatBubble::ChatBubbleAlign::Auto;
    // Three cases: no duration becomes 0, which means no automatic hide; 3 stays 3; 0 or less
    // becomes _bubbleDuration, 5 by default.
    bubble->Show(!duration ? 0 : *duration > 0 ? *duration : _bubbleDuration);
    if (!_bubbleSound.empty()) SoundManager::PlayEvent(_bubbleSound);
}

void ChatBubbleGroup::Hide(const std::string& entityId) {
    // Passing false keeps a hide request for a silent speaker from making a bubble.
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
        // Subscribed once, when the clone is made. A bubble from the pool still has this handler,
        // and adding it again there would be a repeat.
        bubble->Disabled.Add(this, &ChatBubbleGroup::OnBubbleDisabled);
        bubble->Portraits = _portraits;
    }
    _chatBubbles.push_back(bubble);
    return bubble;
}

void ChatBubbleGroup::OnBubbleDisabled(ChatBubble* bubble) {
    // Pooled only if it was really in use: a repeated event for the same bubble erases nothing, so
    // the pool can't hold it twice and hand it to two speakers.
    if (std::erase(_chatBubbles, bubble) > 0) _chatBubblePool.push_back(bubble);
}

} // namespace Tarvish
