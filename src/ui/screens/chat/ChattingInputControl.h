// The mobile chat window's input: a text field, a send button, and a tag button that opens the chatting actions.
// Its look tells whether the player can chat now: enabled, disabled for the view, or waiting for the chat server.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

class SelectableButton;
class StringSelector;
class UIInput;
class UISprite;

class ChattingInputControl : public Component {
    COMPONENT(ChattingInputControl, Component)

public:
    struct ChattingAction {
        std::string Name;
        /// None: always offered.
        std::function<bool()> Validator;
        std::function<void()> Do;
    };

    Event<const std::string&> Submitted;

    void SetConnected(bool connected);
    void SetEnabled(bool enabled);
    void FocusInputText(bool focus);
    UIInput& Input() const { return *_inputLabel; }
    /// The actions offered now, in order.
    std::vector<std::string> OfferedActions() const;
    /// Offers the player's scores, and says the one chosen in chat as a link to its shared sheet.
    static void ShareMusicSheet();

protected:
    void OnAwake() override;
    void OnDisable() override;

private:
    void Init();
    void OnSubmit();
    void ToggleActions();
    void CloseActions();
    void Redraw();
    static void InviteToClan();

    Link<SelectableButton> _sendButton;
    Link<SelectableButton> _chatTagButton;
    Link<UIInput> _inputLabel;
    Link<UISprite> _bg;

    bool _isConnected = false;
    bool _isEnabled = false;
    Ref<StringSelector> _stringSelector;
    std::vector<ChattingAction> _chattingActions;
    std::vector<ChattingAction> _currentChattingActions;
    bool _isInit = false;
};

} // namespace Tarvish
