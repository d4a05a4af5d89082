/*
 * Shows a bar for the chat on display, which is CurrentConv when a room is set and FilterType
 * otherwise. Both Select overloads store the choice and run RefreshBar, which switches the parts
 * on or off and ends in Reposition, because the buttons' places depend on which of them are
 * active. A one-to-one partner's name arrives later, through OnResponsePartnerInfo. Hovering the
 * hide button starts a wait that OnLateUpdate checks, and a click or the end of the hover cancels
 * it.
 */
#include "ui/screens/chat/ChattingChannelOption.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/screens/chat/ChatRoomOption.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingChannelOption, _emptyBar, _optionBar, _subscriptionCount, _nameLabel, _freqLabel, _hideButton,
                 _hideIcon, _optionButton, _chatUnhideSprite, _chatHideSprite, _buttonOrderFromRight, _buttonSpacing,
                 _showHideTooltipThreshold);

using Logic::Social::ChatChannelInfo;
using Shared::Chat::ChannelType;

namespace {

// The lookup goes by type, so this hides whichever visible WidgetTooltipControl is found, not
// specifically one raised by this bar.
void HideTooltip() {
    if (!UIManager::Popup()) return;
    if (auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); tooltip && tooltip->IsVisible())
        tooltip->Hide();
}

} // namespace

void ChattingChannelOption::OnAwake() {
    // A second call returns here, so the handlers are not added twice and one click cannot toggle
    // the setting twice.
    if (std::exchange(_isInit, true)) return;
    _hideButton->Clicked.Add(this, &ChattingChannelOption::OnClickHide);
    _hideButton->OnHovered.Add(this, &ChattingChannelOption::OnHoverHide);
    _optionButton->Clicked.Add(this, &ChattingChannelOption::OnClickOption);
    RefreshBar();
}

void ChattingChannelOption::Select(ChatFilterType filter) {
    // The same filter still counts as a change while a room is shown, because the bar has to go
    // back from the room to the channel.
    if (filter == FilterType && !CurrentConv) return;
    FilterType = filter;
    CurrentConv = nullptr;
    RefreshBar();
}

// FilterType keeps its value under a room, so a null room brings the bar back to the last filter.
void ChattingChannelOption::Select(const Room& room) {
    if (room == CurrentConv) return;
    CurrentConv = room;
    RefreshBar();
}

bool ChattingChannelOption::IsHidden() const {
    const ChatChannelInfo& settings = SocialSystem::Instance()->ChannelInfo;
    return CurrentConv ? settings.IsHidden(*CurrentConv) : settings.IsHidden(FilterType);
}

void ChattingChannelOption::RefreshBar() {
    const bool channel = !CurrentConv;
    // A room has content whatever the filter is; without one, All and System show the empty bar.
    const bool content = !channel || (FilterType != ChatFilterType::All && FilterType != ChatFilterType::System);
    _optionBar->GetNode()->SetActive(content);
    _emptyBar->GetNode()->SetActive(!content);
    if (content) {
        std::string count;
        if (channel) {
            const auto found =
                std::ranges::find(_mainChannelInfos, FilterType, &std::pair<ChatFilterType, unsigned>::first);
            // A filter missing from the list given to Set counts as zero listeners, which leaves
            // the text empty.
            const unsigned listeners = found != _mainChannelInfos.end() ? found->second : 0;
            if (listeners > 0) count = L10N::T::Format("[icon=icon_chat_member_pc:1.46] {0}", listeners);
        } else if (CurrentConv->EntityCount() > 0) {
            count = L10N::T::_("그룹 채팅 {0}명", CurrentConv->EntityCount());
        }
        const bool individual = !channel && CurrentConv->IsIndividual();
        _subscriptionCount->GetNode()->SetActive(!individual);
        // Both labels stay off until the partner's answer comes, so the previous partner's name is
        // not shown for a new room.
        _nameLabel->GetNode()->SetActive(false);
        _freqLabel->GetNode()->SetActive(false);
        if (individual) {
            // The callback holds its own copy of the room, which lets the answer be matched
            // against whatever is shown by then.
            const Room room = CurrentConv;
            ChattingGroup_PC::RequestPartnerName(
                *room, {this, [this, room](const PlayerInfo& info) { OnResponsePartnerInfo(room, info); }});
        } else {
            _subscriptionCount->SetText(count);
        }
        _optionButton->GetNode()->SetActive(!channel);
        const bool hideable = !channel || ChatChannelInfo::IsHideable(
                                              SocialSystem::ConvertToChannelType(FilterType, ChannelType::Invalid));
        _hideButton->GetNode()->SetActive(hideable);
        _hideIcon->SetSpriteName(IsHidden() ? _chatHideSprite : _chatUnhideSprite);
    }
    Reposition();
}

void ChattingChannelOption::OnResponsePartnerInfo(const Room& room, const PlayerInfo& info) {
    // An answer for a room that has since been left is dropped; otherwise it would put the wrong
    // name on the bar.
    if (room != CurrentConv || !room->IsIndividual()) return;
    _nameLabel->GetNode()->SetActive(true);
    _freqLabel->GetNode()->SetActive(true);
    _nameLabel->SetText(info.Valid ? ChatLineText::Outside(info.Name, ChatLineText::MaxNameLength)
                                   : L10N::T::_("알수없음"));
    _freqLabel->SetText(info.Valid ? L10N::T::Format("#{0:0000} kHz", info.Freq) : std::string("#???? kHz"));
    _freqLabel->ResetAnchors();
}

// Lays the active buttons leftwards from the bar's right edge, measuring from its middle. With a
// bar 400 wide, spacing 4 and buttons 30 and 20 wide, the first centre is at 200 - 4 - 15 = 181,
// the offset grows to 38, and the second is at 200 - 38 - 10 = 152. An inactive button takes no
// room, so this must run after the active states are set.
void ChattingChannelOption::Reposition() {
    int offset = _buttonSpacing;
    for (const auto& button : _buttonOrderFromRight) {
        if (!button || !button->GetNode()->IsActiveSelf()) continue;
        const int width = button->Width();
        button->GetNode()->SetLocalPosition({_optionBar->Width() / 2.0f - offset - width / 2.0f, 0, 0});
        offset += width + _buttonSpacing;
    }
}

void ChattingChannelOption::OnClickHide() {
    ChatChannelInfo& settings = SocialSystem::Instance()->ChannelInfo;
    const bool hidden = CurrentConv ? settings.ToggleHide(*CurrentConv) : settings.ToggleHide(FilterType);
    _hideIcon->SetSpriteName(hidden ? _chatHideSprite : _chatUnhideSprite);
    HideTooltip();
    // Drops a tooltip still waiting for its delay; the next one needs a new hover.
    _showHideTooltip = false;
}

void ChattingChannelOption::OnHoverHide(bool hovered) {
    // A negative time means that the button is not hovered.
    _hideButtonHoveredTime = hovered ? Time::Now() : -1;
    _showHideTooltip = hovered;
    if (!hovered) {
        HideTooltip();
    }
}

void ChattingChannelOption::OnLateUpdate() {
    if (!_showHideTooltip || _hideButtonHoveredTime < 0 ||
        Time::Now() - _hideButtonHoveredTime <= _showHideTooltipThreshold)
        return;
    // Cleared before showing, so one hover raises one tooltip. With a threshold of 0.6 and a hover
    // at 10.0, a frame at 10.5 shows nothing and one at 10.7 does.
    _showHideTooltip = false;
    ChattingGroupBase::ShowToggleButtonTooltip(IsHidden()
                                                   ? L10N::T::_("채널의 대화 내용을 전체 채팅에 표시하지 않습니다.")
                                                   : L10N::T::_("채널의 대화 내용을 전체 채팅에 표시합니다."),
                                               _hideButton->Widget(), {});
}

ChatRoomOption* ChattingChannelOption::ChatRoomOptionBox() {
    return UIManager::Popup() ? UIManager::Popup()->FindTooltip<ChatRoomOption>() : nullptr;
}

void ChattingChannelOption::OnClickOption() {
    ChatRoomOption* popup = ChatRoomOptionBox();
    if (!popup) return;
    // The same button closes an open popup, and this comes before the room check so that it also
    // works once no room is shown.
    if (popup->IsShow()) return popup->Hide();
    if (!CurrentConv) return;
    popup = UIManager::Popup()->Tooltip<ChatRoomOption>();
    popup->Set(CurrentConv, 0);
    popup->Show(_optionButton->Widget(), {0, 8});
}

void ChattingChannelOption::HidePopup() {
    if (ChatRoomOption* popup = ChatRoomOptionBox(); popup && popup->IsShow()) popup->Hide();
}

} // namespace Tarvish
