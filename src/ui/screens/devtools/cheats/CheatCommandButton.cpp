/*
 * Lays out one cheat button for its type, colours it by its state and reports its clicks. Setup
 * comes first and resets the state; presses and checks then go through RefreshColor, which asks
 * CurrentColors for one pair of colours and paints the parts with it. Clicks on the button and on
 * its repeat button both end in the Clicked event, told apart by the count. Running the command is
 * left to the listeners.
 */
#include "ui/screens/devtools/cheats/CheatCommandButton.h"

#include "core/text/L10N.h"
#include "ui/screens/devtools/cheats/CheatCommandMultiplyButton.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CheatCommandButton, _border, _label, _background, _icon, _arrow, _checkBox, _buttonMultiply,
                 _labelMultiply, _borderMultiply, _defaultForegroundColor, _defaultBackgroundColor,
                 _selectForegroundColor, _selectBackgroundColor, _toggleForegroundColor, _toggleBackgroundColor,
                 _disabledForegroundColor, _disabledBackgroundColor, _checkedSpriteName, _uncheckedSpriteName);

namespace {
constexpr const char* MissingSprite = "icon_question";
}

void CheatCommandButton::OnAwake() {
    _buttonMultiply->Pressed.Add(this, [this](bool isPressed) { OnPress(isPressed); });
    _buttonMultiply->Clicked.Add(this, [this] {
        // The repeat button reports its clicks apart from OnClick, so the disabled state has to be
        // tested here too.
        if (!disabled) Clicked.Raise(*this, multiplyCount);
    });
}

void CheatCommandButton::Setup(ButtonType type, const std::string& text, const std::string& command, bool isDisabled) {
    CommandType = type;
    Command = command;
    // A separator is disabled whatever the caller passes, so it takes the disabled colours and
    // never raises Clicked.
    disabled = isDisabled || type == ButtonType::Seperator;
    isChecked = pressed = false;
    SetText(text);
    _icon->GetNode()->SetActive(false);
    _arrow->GetNode()->SetActive(type == ButtonType::ParentMenu);
    _checkBox->GetNode()->SetActive(type == ButtonType::Toggle);
    SetMultiplyButton(0);
    // Comes after the type and the disabled state are set, because it picks the check box sprite
    // by type and recolours the button by both.
    SetIsChecked(false);
}

void CheatCommandButton::SetText(const std::string& text) {
    _label->SetText(text);
}

const std::string& CheatCommandButton::GetText() const {
    return _label->GetText();
}

void CheatCommandButton::SetIsChecked(bool checked) {
    isChecked = checked;
    if (CommandType == ButtonType::Toggle)
        _checkBox->SetSprite(checked ? _checkedSpriteName : _uncheckedSpriteName, MissingSprite);
    RefreshColor();
}

void CheatCommandButton::SetMultiplyButton(int count) {
    multiplyCount = count;
    _buttonMultiply->GetNode()->SetActive(count >= 1);
    if (count >= 1) _labelMultiply->SetText(L10N::T::Format("x{0}", count));
}

void CheatCommandButton::NextChoice() {
    if (kwargs.empty()) return;
    // The current choice is found by its key, which Command holds. With three choices and the last
    // one current, (2 + 1) % 3 wraps to 0. A Command that is not among the keys moves on to index
    // 1, or to 0 when there is just one choice.
    const auto current = std::ranges::find(kwargs, Command, &std::pair<std::string, std::string>::first);
    const std::size_t next = current == kwargs.end() ? std::min<std::size_t>(1, kwargs.size() - 1)
                                                     : (current - kwargs.begin() + 1) % kwargs.size();
    Command = kwargs[next].first;
    SetText(kwargs[next].second);
}

std::pair<Color, Color> CheatCommandButton::CurrentColors() const {
    // The order of the tests is the priority: disabled wins over pressed, and pressed over
    // checked. A checked toggle therefore shows the select colours while it is held down, and its
    // toggle colours after the release.
    if (disabled) return {_disabledForegroundColor, _disabledBackgroundColor};
    const std::pair select{_selectForegroundColor, _selectBackgroundColor};
    const std::pair normal{_defaultForegroundColor, _defaultBackgroundColor};
    if (pressed) return select;
    if (CommandType == ButtonType::Toggle && isChecked) return {_toggleForegroundColor, _toggleBackgroundColor};
    if (CommandType == ButtonType::ParentMenu && isChecked) return select;
    return normal;
}

void CheatCommandButton::RefreshColor() {
    const auto [foreground, background] = CurrentColors();
    for (UISprite* sprite : {_icon.Get(), _arrow.Get(), _checkBox.Get(), _borderMultiply.Get(), _border.Get()})
        sprite->SetColor(foreground);
    _labelMultiply->SetColor(foreground);
    _label->SetColor(foreground);
    _background->SetColor(background);
}

void CheatCommandButton::OnPress(bool isPressed) {
    if (disabled) return;
    pressed = isPressed;
    RefreshColor();
}

void CheatCommandButton::OnClick() {
    if (disabled) return;
    // Moves on before the event is raised, so listeners already read the new choice from Command.
    if (CommandType == ButtonType::Select) NextChoice();
    Clicked.Raise(*this, 0);
}

} // namespace Tarvish
