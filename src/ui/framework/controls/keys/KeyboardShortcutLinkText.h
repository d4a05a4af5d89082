// The keys of a command inside rich text; they light while held, and a click stands in for them. Its value is the
// command's name and perhaps ", description". The mobile interface shows only the description.
#pragma once

#include "logic/input/InputCommand.h"
#include "ui/framework/controls/text/InlineText.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

struct InputCommandMessage;

class KeyboardShortcutLinkText : public InlineText, public virtual PointerHandler {
    COMPONENT(KeyboardShortcutLinkText, InlineText)

public:
    NESTED_ENUM(KeyCodeLabelType, Text, Box, LeftArrow, RightArrow);

    void SetPresetValue(const std::string& text) override;
    void SetColor(const Color& color) override;

    void OnHover(bool hovered) override;
    void OnPress(bool pressed) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string KeysMarkup() const;
    void ListenTo(InputCommand command);
    void OnKeyEvent(const InputCommandMessage& message);

    KeyCodeLabelType _labelType = KeyCodeLabelType::Box;
    InputCommand _inputCommand = InputCommand::None;
    InputCommand _registeredInputCommand = InputCommand::None;
};

} // namespace Tarvish
