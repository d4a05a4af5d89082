// A button that stands for one of several actions. With more than one it grows an arrow that lists them.
#pragma once

#include "ui/framework/controls/buttons/SelectableButton.h"

namespace Tarvish {

class StringSelector;

class DefaultMultipleActionButton : public SelectableButton {
    COMPONENT(DefaultMultipleActionButton, SelectableButton)

public:
    void BeginLoadAction() { _actionList.clear(); }
    void AddAction(std::string text) { _actionList.push_back(std::move(text)); }
    void EndLoadAction(int defaultIndex);

    int Index() const { return _index; }
    /// What choosing from the list does: the action becomes the button's own, and the button is clicked.
    void Choose(int index);

private:
    void OnInit() override;
    void SetIndex(int index);
    void ToggleList();

    PresetButton::Style _multipleActionStyle = PresetButton::Style::SolidPopup;
    std::optional<PresetButton::Style> _defaultStyle;
    std::vector<std::string> _actionList;
    int _index = 0;
    /// While it is open for this button.
    Ref<StringSelector> _list;
};

} // namespace Tarvish
