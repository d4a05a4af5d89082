#include "ui/screens/chat/ChatInputLineTextWidget.h"

#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "logic/social/ChatStruct.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ChatInputLineTextWidget, _textLabel);

void ChatInputLineTextWidget::Set(Logic::Social::ChatStruct& chat) {
    // Names and words are escaped by ChatLineText; the age is the game's own.
    _textLabel->SetText(L10N::T::Format("{0} [c][888888][size=16]{1}[/size][-][/c]", ChatLineText::Line(chat),
                                        Times::Timeago(chat.Time)));
}

} // namespace Tarvish
