// A text of the tribe that members read and that those allowed edit in place: the notice or the introduction. It shows
// what it is given; in its edit mode it counts the characters against its limit and sends through its owner.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Tarvish {
class Selectable;
class SelectableButton;
class UIInput;
class UILabel;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanBulletinBoard : public Component {
    COMPONENT(ClanBulletinBoard, Component)

public:
    void Init(const std::string& defaultText, int wordLimit, std::function<void()> sendButtonClicked,
              bool isLineBreakable);
    const std::string& Text() const { return _text; }
    void SetText(const std::string& value);
    void SetEditMode(bool editMode);
    bool IsEditing() const { return _isEditing; }
    /// Leaves the edit mode first, and then answers false.
    bool Back();
    /// Whether the player may switch to editing.
    void SetEditable(bool editable);

private:
    void RefreshCounter();
    void Send();

    Link<Node> _contentsContainer;
    Link<Node> _mainTextContainer;
    Link<UILabel> _mainTextLabel;
    Link<Node> _defaultTextLabel;
    Link<Node> _editorContainer;
    Link<UIInput> _editorInput;
    Link<UILabel> _wordLimitLabel;
    Link<SelectableButton> _sendButton;
    Link<Selectable> _editorButton;
    std::string _text;
    bool _isEditing = false;
    bool _isLineBreakable = false;
    bool _isInit = false;
    int _wordLimit = 0;
    std::function<void()> _sendButtonClicked;
};

} // namespace Tarvish::UI
