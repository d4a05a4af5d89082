/*
 * Turns a command's name into the keys bound to it, written as tagged key names in an inner label,
 * with an optional caption after them. While enabled it listens to that command and passes presses
 * on to the KeyCodeLabels below its node, so the drawn keys follow the keyboard. In the other
 * direction, pressing the text with the pointer dispatches the command.
 */
#include "ui/framework/controls/keys/KeyboardShortcutLinkText.h"

#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/keys/KeyCodeLabel.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyboardShortcutLinkText, _labelType);

namespace {

// Indexed by the number of _labelType, so the order here must match that enum.
constexpr std::string_view KeyTags[] = {"keycode_label", "keycode_box", "keycode_box_left", "keycode_box_right"};

// Without a command or the PC interface the set is a default one, and neither the input system nor
// its keyboard is asked.
KeySet FirstKeySetOf(InputCommand command) {
    const bool hasKeys = command != InputCommand::None && Platform::Instance().UsePCUI();
    return hasKeys ? InputSystem::Instance()->Keyboard->GetFirstKeySet(command) : KeySet();
}

} // namespace

void KeyboardShortcutLinkText::SetPresetValue(const std::string& text) {
    const auto parts = SplitInTwo(text);
    // An unknown name counts as None: no keys are drawn and just the caption, if there is one,
    // remains.
    _inputCommand = EnumFromName<InputCommand>(parts ? parts->first : text).value_or(InputCommand::None);

    std::string shown = KeysMarkup();
    if (parts) shown += Concat(shown.empty() ? "" : " ", parts->second);
    _textLabel->SetText(shown);
    // While disabled it only stores the command; OnEnable registers it later.
    if (IsActiveAndEnabled()) ListenTo(_inputCommand);
}

std::string KeyboardShortcutLinkText::KeysMarkup() const {
    const KeySet keys = FirstKeySetOf(_inputCommand);
    if (keys.Code == KeyCode::None) return {};
    const std::string_view tag = KeyTags[static_cast<int>(_labelType)];
    std::string markup;
    // Two keys give two tagged names with a space between. The enum name is the form that
    // KeyCodeLabel can parse back into a key.
    for (const KeyCode key : keys.ToKeyCodes())
        markup += Concat(markup.empty() ? "" : " ", "<", tag, ">", EnumName(key), "</", tag, ">");
    return markup;
}

void KeyboardShortcutLinkText::SetColor(const Color& color) {
    InlineText::SetColor(color);
    _textLabel->SetColor(color.WithAlpha(1));
}

void KeyboardShortcutLinkText::OnEnable() {
    InlineText::OnEnable();
    ListenTo(_inputCommand);
}

void KeyboardShortcutLinkText::OnDisable() {
    InlineText::OnDisable();
    ListenTo(InputCommand::None);
}

// Drops the old registration before making a new one, so a repeated call for the same command
// never registers twice. None just unregisters: its key set has no trigger, and the function
// returns before it needs the input system.
void KeyboardShortcutLinkText::ListenTo(InputCommand command) {
    const InputCommand old = std::exchange(_registeredInputCommand, InputCommand::None);
    // OnDisable may come when the input system no longer exists.
    if (old != InputCommand::None && InputSystem::HasInstance())
        InputSystem::Instance()->Off(old, this, &KeyboardShortcutLinkText::OnKeyEvent);

    // A key whose release is never reported would stay lit.
    if (!HasFlag(FirstKeySetOf(command).Trigger, InputTrigger::DownUp)) return;
    _registeredInputCommand = command;
    InputSystem::Instance()->On(command, this, &KeyboardShortcutLinkText::OnKeyEvent);
}

void KeyboardShortcutLinkText::OnKeyEvent(const InputCommandMessage& message) {
    if (message.CurrentTrigger != InputTrigger::Down && message.CurrentTrigger != InputTrigger::Up) return;
    // Looked up at each event, because a new text can replace the key labels.
    for (auto* key : GetNode()->GetAllInChildren<KeyCodeLabel>())
        key->OnPress(message.CurrentTrigger == InputTrigger::Down);
}

void KeyboardShortcutLinkText::OnHover(bool hovered) {
    for (auto* key : GetNode()->GetAllInChildren<KeyCodeLabel>()) key->OnHover(hovered);
}

// A click sends nothing more: its release has already been sent, and a command that fires on release would run twice.
void KeyboardShortcutLinkText::OnPress(bool pressed) {
    if (_inputCommand == InputCommand::None) return;
    // Sends both halves of the press, Down and then Up, as a held key would.
    InputSystem::Instance()->Keyboard->DispatchCommand(_inputCommand, pressed ? InputTrigger::Down : InputTrigger::Up);
}

} // namespace Tarvish
