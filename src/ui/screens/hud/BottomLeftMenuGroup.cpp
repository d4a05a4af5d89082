/*
 * Ends the drawing mode when the corner's visibility changes, and feeds the one-line chat from two
 * sources. ChatAdded is subscribed once at the start, while the messages of conversations are
 * followed only between OnEnable and OnDisable. A line from a conversation is passed on with that
 * conversation, one from ChatAdded with null.
 */
#include "ui/screens/hud/BottomLeftMenuGroup.h"

#include "actors/character/ChatableBase.h"
#include "logic/input/InputSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chat/LineChatWidget.h"
#include "ui/screens/hud/BottomMenuWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(BottomLeftMenuGroupBase, _bottomMenuWidget);
DEFINE_COMPONENT(BottomLeftMenuGroup, _lineChatWidget);
DEFINE_COMPONENT(BottomLeftMenuGroup_PC);

using Logic::Social::Conversation;

void BottomLeftMenuGroupBase::OnStart() {
    UIBase::OnStart();
    // Strokes drawn while the buttons are hidden would go unnoticed.
    GetVisibleController().Changed.Add(this, [this](bool) {
        if (InputSystem::Instance()->DrawMode()) _bottomMenuWidget->EnableDrawMode(false);
    });
}

void BottomLeftMenuGroup::OnStart() {
    BottomLeftMenuGroupBase::OnStart();
    SocialSystem::Instance()->ChatAdded.Add(this, [this](const SocialSystem::Chat& chat) {
        // A line without a speaker is let through; one with a speaker needs that speaker's
        // consent.
        if (!chat->Chatter || chat->Chatter->ChatLineAddible()) _lineChatWidget->Add(chat, nullptr);
    });
    SocialSystem::Instance()->ChatListChanged.Add(this, [this] { _lineChatWidget->RefreshDelivery(); });
}

void BottomLeftMenuGroup::OnEnable() {
    BottomLeftMenuGroupBase::OnEnable();
    Conversation::MessagesUpdated.Add(this, [this](Conversation& room) {
        // Only the newest message is taken, and an empty room has no back() to read.
        if (room.Messages().empty()) return;
        _lineChatWidget->Add(room.Messages().back(), SocialSystem::Instance()->GetConversation(room.Id()));
    });
}

void BottomLeftMenuGroup::OnDisable() {
    // Without this, the next OnEnable would add a second handler and each message would be added
    // twice.
    Conversation::MessagesUpdated.RemoveAll(this);
    BottomLeftMenuGroupBase::OnDisable();
}

} // namespace Tarvish
