#include "ui/screens/hud/BottomLeftMenuGroup.h"

#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatInputGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(BottomLeftMenuGroup, _chatButton);

void BottomLeftMenuGroup::OnStart() {
    UIBase::OnStart();
    _chatButton->Clicked.Add(this, [] { UIManager::Open<ChatInputGroup>(); });
    // TODO(quick chat): a long press on the chat button shows the quick chat phrases.
    // TODO(emoticons): the emotion button beside it.
}

} // namespace Tarvish
