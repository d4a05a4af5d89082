#include "ui/screens/hud/BottomLeftMenuGroup.h"

#include "actors/character/ChatableBase.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/screens/chat/LineChatWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(BottomLeftMenuGroup, _lineChatWidget);

using Logic::Social::Conversation;

void BottomLeftMenuGroup::OnStart() {
    UIBase::OnStart();
    SocialSystem::Instance()->ChatAdded.Add(this, [this](const SocialSystem::Chat& chat) {
        if (!chat->Chatter || chat->Chatter->ChatLineAddible()) _lineChatWidget->Add(chat, nullptr);
    });
}

void BottomLeftMenuGroup::OnEnable() {
    UIBase::OnEnable();
    Conversation::MessagesUpdated.Add(this, [this](Conversation& room) {
        if (room.Messages().empty()) return;
        _lineChatWidget->Add(room.Messages().back(), SocialSystem::Instance()->GetConversation(room.Id()));
    });
}

void BottomLeftMenuGroup::OnDisable() {
    Conversation::MessagesUpdated.RemoveAll(this);
    UIBase::OnDisable();
}

} // namespace Tarvish
