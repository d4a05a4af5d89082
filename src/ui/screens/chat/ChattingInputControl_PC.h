// The PC chat window's text field. In the all-channel view the say channel's name stands in front of the text; while
// the chat server cannot be reached, or the view takes no input, the field gives way to a word on why.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/utility/UICursorChangable.h"

#include <string>

namespace Tarvish {

class SelectableWidget;
class UIInput;
class UILabel;
class UIWidget;

class ChattingInputControl_PC : public Component, public IUICursorChangable {
    COMPONENT(ChattingInputControl_PC, Component)

public:
    Event<const std::string&> Submitted;

    UIWidget* Widget() const;
    UIInput& Input() const { return *_inputLabel; }
    bool IsAvailable() const { return _isConnected && _isEnabled; }
    bool IsFocused() const;
    bool IsAllChatChannel() const { return _isAllChatChannel; }
    void SetAllChatChannel(bool isAllChatChannel);
    void SetEnabled(bool enabled);
    void Refresh();
    void SetChannelName(const std::string& name);
    void SetFocus(bool isSelected, bool isClearText);

    bool IsCursorChangable() const override { return true; }
    std::optional<GameCursorType> SpecifiedCursor() const override { return GameCursorType::Chatting; }

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    void Init();
    void OnSubmit();
    void UpdateLayout();
    int LabelInset() const;
    UIWidget& InputLabelWidget() const;

    Link<UIInput> _inputLabel;
    Link<UILabel> _channelLabel;
    Ref<SelectableWidget> _channelSelectable;
    bool _deleteTextOnFocus = true;

    std::string _channelName;
    int _inputLabelDefaultLeftMargin = 0;
    bool _isConnected = false;
    bool _isEnabled = true;
    bool _isAllChatChannel = false;
    bool _needUpdateLayout = false;
    bool _isInit = false;
};

} // namespace Tarvish
