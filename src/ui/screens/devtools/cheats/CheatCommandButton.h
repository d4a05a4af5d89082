// One button of the cheat columns: it runs a cheat, switches one, asks first, asks for a number, opens the next
// column's panel or a page of the item-making screen.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class CheatCommandMultiplyButton;
class UILabel;
class UISprite;

class CheatCommandButton : public Component, public virtual PointerHandler {
    COMPONENT(CheatCommandButton, Component)

public:
    NESTED_ENUM(ButtonType, Push = 0, Toggle = 1, Select = 2, Confirm = 3, InputNumber = 4, ParentMenu = 5, Page = 6,
                Macro = 7, Seperator = 8);

    bool isChecked = false;
    bool pressed = false;
    bool disabled = false;
    int multiplyCount = 0;
    /// What the button does.
    ButtonType CommandType = ButtonType::Push;
    /// The cheat, the format, the child panel's name or the page's name, by type.
    std::string Command;
    /// The question of a confirmation, or the prompt of an input.
    std::string Message;
    std::string Group;
    /// The choices of a Select button: key and label.
    std::vector<std::pair<std::string, std::string>> kwargs;
    /// With the button and 0, or the repeat count for the repeat button.
    Event<CheatCommandButton&, int> Clicked;

    /// Lays the button out for its type.
    void Setup(ButtonType type, const std::string& text, const std::string& command, bool isDisabled);
    void SetText(const std::string& text);
    const std::string& GetText() const;
    void SetIsChecked(bool checked);
    /// Hidden below 1.
    void SetMultiplyButton(int count);
    /// Moves a Select button on to its next choice.
    void NextChoice();
    void RefreshColor();

    void OnPress(bool isPressed) override;
    void OnClick() override;

private:
    void OnAwake() override;
    std::pair<Color, Color> CurrentColors() const;

    Link<UISprite> _border;
    Link<UILabel> _label;
    Link<UISprite> _background;
    Link<UISprite> _icon;
    Link<UISprite> _arrow;
    Link<UISprite> _checkBox;
    Link<CheatCommandMultiplyButton> _buttonMultiply;
    Link<UILabel> _labelMultiply;
    Link<UISprite> _borderMultiply;
    Color _defaultForegroundColor = Colors::White;
    Color _defaultBackgroundColor = Colors::Black;
    Color _selectForegroundColor = Colors::White;
    Color _selectBackgroundColor = Colors::Gray;
    Color _toggleForegroundColor = Colors::White;
    Color _toggleBackgroundColor = Colors::Gray;
    Color _disabledForegroundColor = Colors::Gray;
    Color _disabledBackgroundColor = Colors::Black;
    std::string _checkedSpriteName = "button_checkbox_selected";
    std::string _uncheckedSpriteName = "button_checkbox_normal";
};

} // namespace Tarvish
