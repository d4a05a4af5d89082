/*
 * Shows either a filter or a room in one tab and keeps its unread mark. Which of the two it is
 * depends solely on whether _currentConv is set, so both Set overloads change that first. New
 * lines reach the UpdateNotification overloads, which settle HasNewChat, and RefreshNotification
 * then shows the mark or, on a selected tab, clears it.
 */
#include "ui/screens/chat/ChattingTabWidget_PC.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingTabWidget_PC, _nameLabel, _notification, _sidePadding);

using Logic::Social::ChatFilterType;
using Logic::Social::Conversation;

void ChattingTabWidget_PC::OnInit() {
    SelectableWidget::OnInit();
    TakeDefaultSound(UISound::ClickType::ButtonMedium);
    Clicked.Add(this, [this] { TabClicked.Raise(*this); });
}

void ChattingTabWidget_PC::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    const bool selected = IsSelected();
    // Runs just on the step from unselected to selected, so other state changes of a selected tab
    // don't mark it read again.
    if (selected && !_wasSelected) RefreshNotification();
    _wasSelected = selected;
}

void ChattingTabWidget_PC::SetCurrentConv(const Room& room) {
    if (room == _currentConv) return;
    _currentConv = room;
    _id = room ? room->Id() : std::string();
}

std::string ChattingTabWidget_PC::TabName() const {
    return _nameLabel->GetText();
}

void ChattingTabWidget_PC::SetName(const std::string& name) {
    _nameLabel->SetText(name);
    // The tab is as wide as its name plus padding: a label of 80 with padding 24 gives 104.
    if (UIWidget* widget = Widget()) widget->SetWidth(_nameLabel->Width() + _sidePadding);
}

void ChattingTabWidget_PC::Set(ChatFilterType filter) {
    Init();
    SetCurrentConv(nullptr);
    FilterType = filter;
    HasNewChat = false;
    SetName(L10N::T::GetName(filter));
    RefreshNotification();
}

void ChattingTabWidget_PC::Set(const Room& room) {
    Init();
    SetCurrentConv(room);
    HasNewChat = room && room->NewCount() > 0;
    if (room && room->IsIndividual()) {
        // The name stays blank until the partner's info arrives.
        SetName({});
        ChattingGroup_PC::RequestPartnerName(
            *room, {this, [this, room](const PlayerInfo& info) {
                        // By the time the answer comes, the tab may show another room or a filter,
                        // or the room may no longer be one-to-one; the late name is then dropped.
                        if (_currentConv != room || !room->IsIndividual()) return;
                        SetName(info.Valid ? ChatLineText::Outside(info.Name, ChatLineText::MaxNameLength)
                                           : L10N::T::_("알수없음"));
                        IndividualTabCreated.Raise();
                    }});
    } else {
        SetName(room ? ChattingGroup_PC::GetConversationName(*room) : std::string());
    }
    RefreshNotification();
}

void ChattingTabWidget_PC::RefreshNotification() {
    if (!_notification) return;
    if (IsSelected()) return MarkAsRead();
    _notification->GetNode()->SetActive(HasNewChat);
}

void ChattingTabWidget_PC::MarkAsRead() {
    // A tab without a mark changes nothing here, neither its flag nor the room's unread count.
    if (!_notification) return;
    HasNewChat = false;
    if (_currentConv) _currentConv->MarkAsRead();
    _notification->GetNode()->SetActive(false);
}

void ChattingTabWidget_PC::UpdateNotification(const Chat& chat, bool isCurrentlyAllChatChannel) {
    if (_currentConv || chat->IsVolatile || IsSelected()) return;
    // These two filters never light up for a new line.
    if (FilterType == ChatFilterType::All || FilterType == ChatFilterType::System) return;
    if (!SocialSystem::IsVisibleChat(*chat, FilterType, {})) return;
    // The open all-channel view already shows lines of a filter that isn't hidden, so they count
    // as read.
    if (isCurrentlyAllChatChannel && !SocialSystem::Instance()->ChannelInfo.IsHidden(FilterType)) return MarkAsRead();
    HasNewChat = true;
    RefreshNotification();
}

void ChattingTabWidget_PC::UpdateNotification(const Conversation& room, bool isCurrentlyAllChatChannel) {
    if (!_currentConv || room.Id() != _id) return;
    if (isCurrentlyAllChatChannel && !SocialSystem::Instance()->ChannelInfo.IsHidden(room)) return MarkAsRead();
    // Follows the room's own count, so the mark also goes out once that count is back to 0.
    HasNewChat = room.NewCount() > 0;
    RefreshNotification();
}

} // namespace Tarvish
