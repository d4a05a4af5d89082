#include "ui/screens/chat/ChattingGroup_PC.h"

#include "engine/base/Time.h"
#include "logic/input/InputSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chat/ChatLineList.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingGroup_PC, _chatLineList, _input, _windowWidget, _windowBgExpand, _windowBgShrink,
                 _hideOnShrinks, _hideOnHides, _waitTimeUntilHide, _chatLineCountOnShrink, _shrinkPadding, _fullHeight);

void ChattingGroup_PC::OnStart() {
    ChattingGroupBase::OnStart();
    IsConnectionClosed = true;
    InputSystem& input = *InputSystem::Instance();
    input.On(InputCommand::PopChatImmediately, this, &ChattingGroup_PC::OnPressEnter);
    input.On(InputCommand::Back, this, [this] {
        if (IsOpened() && Visibility == ChatVisibility::Full) Shrink();
    });
    // TODO(chat tabs): ChatTabSwitch steps through the tab list of filters and conversations.
    GetVisibleController().Changed.Add(this, [this](bool visible) {
        if (!visible && Visibility == ChatVisibility::Full) Shrink();
    });
    UIBase::UIOpened.Add(this, [this] {
        if (CurrentUI() != this && Visibility == ChatVisibility::Full) Shrink();
    });
    _input->OnSubmit.Add(this, &ChattingGroup_PC::OnSubmit);
    _chatLineList->PositionUpdated.Add(this, &ChattingGroup_PC::OnChatLinePositionUpdate);
    // TODO(chat tabs): the tab list, the channel bar, the input channel selector and the room maker.
    // TODO(share position): the position sharer beside the input.
    Open();
    Visibility = ChatVisibility::Full;
    Hide();
}

bool ChattingGroup_PC::Open(ChatFilterType filterType, const std::string& filterId) {
    SetFilterType(filterType);
    FilterId = filterId;
    RefreshChannel();
    if (!IsOpened() && !BaseOpen()) return false;
    Show(true);
    return true;
}

void ChattingGroup_PC::RefreshChannel() {
    // TODO(chat tabs): the all-channel view, which merges every channel and conversation that is not hidden.
    _chatLineList->Set(SocialSystem::Instance()->ChattingList(), FilterType(), FilterId, false);
}

void ChattingGroup_PC::OnPressEnter() {
    // TODO(bottom menu): clear the PC bottom menu's emotion-tooltip mark.
    if (!IsVisible()) return;
    if (Visibility != ChatVisibility::Full)
        Show(true);
    else
        Shrink();
}

void ChattingGroup_PC::Show(bool isFocus) {
    if (!IsOpened() || HoldShowState) return;
    if (Visibility != ChatVisibility::Full) {
        SetState(ChatVisibility::Full);
        UpdateWindowHeight(false);
        SetWidgetsAlpha(false, false);
    }
    if (isFocus && SocialSystem::Instance()->CanSay()) {
        _input->ShouldWaitFlushedInputString = true;
        _input->SetSelected(true);
    }
}

void ChattingGroup_PC::Shrink() {
    if (!IsOpened() || HoldShowState || Visibility == ChatVisibility::Shrink) return;
    if (_chatLineList->IsEmpty()) return Hide();
    SetState(ChatVisibility::Shrink);
    UpdateWindowHeight(true);
    SetWidgetsAlpha(true, false);
    _input->SetValue("");
    _input->RemoveFocus();
    _hiddenTime = Time::Now();
}

void ChattingGroup_PC::Hide() {
    if (!IsOpened() || HoldShowState || Visibility == ChatVisibility::Hide) return;
    SetState(ChatVisibility::Hide);
    SetWidgetsAlpha(true, true);
    _input->SetValue("");
    _input->RemoveFocus();
}

void ChattingGroup_PC::SetState(ChatVisibility visibility) {
    Visibility = visibility;
    ShowStateChanged.Raise(visibility);
}

void ChattingGroup_PC::SetWidgetsAlpha(bool shrink, bool hide) {
    for (const auto& widget : _hideOnShrinks) {
        if (widget) widget->SetAlpha(shrink ? 0 : 1);
    }
    for (const auto& widget : _hideOnHides) {
        if (widget) widget->SetAlpha(hide ? 0 : 1);
    }
}

void ChattingGroup_PC::OnLateUpdate() {
    if (Visibility == ChatVisibility::Shrink && Time::Now() > _hiddenTime + _waitTimeUntilHide) Hide();
}

void ChattingGroup_PC::OnScreenResized() {
    ChattingGroupBase::OnScreenResized();
    UpdateWindowHeight(Visibility == ChatVisibility::Shrink);
}

void ChattingGroup_PC::UpdateWindowHeight(bool isShrink) {
    _windowWidget->SetHeight(isShrink ? _chatLineList->GetHeightOnShrink(_chatLineCountOnShrink) + _shrinkPadding
                                      : _fullHeight);
    _windowBgExpand->GetNode()->SetActive(!isShrink);
    _windowBgShrink->GetNode()->SetActive(isShrink);
}

void ChattingGroup_PC::OnSubmit() {
    const std::string text = _input->GetValue();
    if (text.empty()) return Shrink();
    _input->SetValue("");
    Say(text);
    // The field keeps the focus, so that the next line can follow at once.
    _input->SetSelected(true);
}

void ChattingGroup_PC::OnChatLinePositionUpdate() {
    if (Visibility == ChatVisibility::Hide)
        Shrink();
    else if (Visibility == ChatVisibility::Shrink)
        UpdateWindowHeight(true);
}

void ChattingGroup_PC::ZevorazoroConnectUpdated(bool) {
    // TODO(chat input): the input control shows whether the chat server can be reached.
}

void ChattingGroup_PC::SocialSystem_ChatAdded(const Chat& chat) {
    if (chat->IsVolatile) return;
    if (SocialSystem::IsVisibleChat(*chat, FilterType(), FilterId)) _chatLineList->Append(chat);
    // TODO(chat tabs): the unread marks of the tabs.
}

void ChattingGroup_PC::SocialSystem_ChatListChanged() {
    RefreshChannel();
}

} // namespace Tarvish
