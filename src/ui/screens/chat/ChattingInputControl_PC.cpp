/*
 * Takes a line of chat from a text field and hands it to listeners, showing or hiding the field as
 * chat becomes possible or not. Setters only change state and mark the layout as out of date;
 * OnLateUpdate then lays out once, however many changes came in the frame. SetFocus is the
 * exception and lays out at once. The connection flag is a cached answer, read again from
 * SocialSystem on refresh, focus and click.
 */
#include "ui/screens/chat/ChattingInputControl_PC.h"

#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ChattingInputControl_PC, _inputLabel, _channelLabel, _channelSelectable, _deleteTextOnFocus);

void ChattingInputControl_PC::OnAwake() {
    Init();
}

// Runs once, from OnAwake or from an earlier SetAllChatChannel. The default margin must be read
// before UpdateLayout first moves the field, and a second run would also add the handlers twice.
void ChattingInputControl_PC::Init() {
    if (std::exchange(_isInit, true)) return;
    _inputLabelDefaultLeftMargin = InputLabelWidget().LeftAnchor.Absolute;
    InputSystem::Instance()->On(InputCommand::SelectAllChatInput, this, [this] {
        if (IsFocused()) _inputLabel->SetSelection(0, static_cast<int>(_inputLabel->GetValue().size()));
    });
    _inputLabel->OnSubmit.Add(this, &ChattingInputControl_PC::OnSubmit);
    if (PointerEvents* events = PointerEvents::Get(GetNode())) {
        events->Clicked.Add(this, [this] {
            _isConnected = SocialSystem::Instance()->CanSay();
            if (IsAvailable()) _inputLabel->SetSelected(true);
        });
    }
    _channelLabel->GetNode()->SetActive(false);
}

UIWidget& ChattingInputControl_PC::InputLabelWidget() const {
    return *_inputLabel->GetNode()->Get<UIWidget>();
}

UIWidget* ChattingInputControl_PC::Widget() const {
    return GetNode()->Get<UIWidget>();
}

bool ChattingInputControl_PC::IsFocused() const {
    return _inputLabel->IsSelected();
}

// The text is copied first, and the field is emptied after the listeners return, so anything a
// listener writes into it is lost.
void ChattingInputControl_PC::OnSubmit() {
    const std::string text = _inputLabel->GetValue();
    Submitted.Raise(text);
    _inputLabel->SetValue("");
}

void ChattingInputControl_PC::SetAllChatChannel(bool isAllChatChannel) {
    Init();
    _isAllChatChannel = isAllChatChannel;
    Refresh();
}

void ChattingInputControl_PC::SetEnabled(bool enabled) {
    if (enabled == _isEnabled) return;
    _isEnabled = enabled;
    Refresh();
}

void ChattingInputControl_PC::Refresh() {
    _isConnected = SocialSystem::Instance()->CanSay();
    // Focus is dropped here, before the later layout switches the field's node off.
    if (!IsAvailable() && IsFocused()) _inputLabel->RemoveFocus();
    _needUpdateLayout = true;
}

void ChattingInputControl_PC::SetChannelName(const std::string& name) {
    _channelName = "[" + name + "]";
    Refresh();
}

void ChattingInputControl_PC::SetFocus(bool isSelected, bool isClearText) {
    _isConnected = SocialSystem::Instance()->CanSay();
    // The field must stand before it can take the focus.
    UpdateLayout();
    _inputLabel->SetSelected(isSelected && IsAvailable());
    if (_deleteTextOnFocus && isClearText) _inputLabel->SetValue("");
    // Focus may have changed since the layout above, and the channel label's selected look follows
    // it.
    _needUpdateLayout = true;
}

void ChattingInputControl_PC::OnLateUpdate() {
    if (std::exchange(_needUpdateLayout, false)) UpdateLayout();
}

// With the control's edge at -200, the label at -188 and a default margin of 10, the inset is 12.
// For a label 50 wide, UpdateLayout then starts the field at 2 * 12 + 50 = 74.
int ChattingInputControl_PC::LabelInset() const {
    // The field starts after the label as far as the label stands from the control's edge, not over its end.
    const UIWidget* control = Widget();
    if (!control) return _inputLabelDefaultLeftMargin;
    const float edge = control->LocalBox().Min.x;
    const float label = _channelLabel->GetNode()->LocalPosition().x;
    return std::max(_inputLabelDefaultLeftMargin, static_cast<int>(std::lround(label - edge)));
}

void ChattingInputControl_PC::UpdateLayout() {
    if (_channelSelectable) _channelSelectable->SetSelected(IsFocused());
    const bool available = IsAvailable();
    _inputLabel->GetNode()->SetActive(available);
    // Whatever stands in front of the text: the say channel in the all-channel view, or why there is no field.
    const bool labelShown = _isAllChatChannel || !available;
    _channelLabel->GetNode()->SetActive(labelShown);
    // A disabled view outranks a lost connection: the reconnecting text shows only while input is
    // enabled. The text is set before the label's width is used for the margin below.
    _channelLabel->SetText(available    ? _channelName
                           : _isEnabled ? L10N::T::_("재접속 중...")
                                        : L10N::T::_("채팅 불가"));
    UIWidget& field = InputLabelWidget();
    field.LeftAnchor.Absolute =
        _isAllChatChannel && available ? 2 * LabelInset() + _channelLabel->Width() : _inputLabelDefaultLeftMargin;
    field.ResetAnchors();
    if (UIWidget* widget = Widget()) widget->ResetAnchors();
}

} // namespace Tarvish
