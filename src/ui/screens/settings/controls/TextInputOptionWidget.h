// The text field of a settings row.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarvish {

class UIInput;
struct SettingItem;

class TextInputOptionWidget : public Component {
    COMPONENT(TextInputOptionWidget, Component)

public:
    /// Raised by Return, and by leaving the field.
    Event<TextInputOptionWidget&, const std::string&> OnSubimt;
    std::shared_ptr<SettingItem> Parent;

    const std::string& GetValue() const;
    void SetValue(std::string_view text);

private:
    void OnAwake() override;
    void OnSubmitText();

    Link<UIInput> _input;
};

} // namespace Tarvish
