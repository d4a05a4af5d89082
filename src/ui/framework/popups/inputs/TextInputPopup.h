// A band that slides down from the top of the screen and asks for a text. The caller hears only of a submitted one.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

class UIInput;
class UILabel;

class TextInputPopup : public TooltipBase {
    COMPONENT(TextInputPopup, TooltipBase)

public:
    using Submit = Callback<void(const std::string& text)>;

    static constexpr int DefaultLimit = 140;

    /// An empty button text stands for "OK".
    void Show(Submit onSubmit, std::string comment = {}, const std::string& defaultValue = {}, bool isMultiline = false,
              std::string buttonText = {}, int limitTextCount = DefaultLimit);

    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { OnSubmit(); }

    void OnSubmit();
    void UpdateInputHeight();
    void SlideIn();

    Link<UIInput> _input;
    Link<SelectableButton> _confirmBtn;
    Link<UILabel> _commentLabel;
    /// The frame around the text.
    Link<UIWidget> _textInputWidget;

    Submit _onSubmit;
    std::string _comment;
    std::string _buttonText;
    /// That of the text when the band was last fitted to it.
    int _inputHeight = 0;
};

} // namespace Tarvish
