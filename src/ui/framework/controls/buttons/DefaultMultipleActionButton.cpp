#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"

namespace Tarvish {

DEFINE_COMPONENT(DefaultMultipleActionButton, _multipleActionStyle, _defaultStyle);

void DefaultMultipleActionButton::OnInit() {
    SelectableButton::OnInit();
    // TODO(popups): SubClicked toggles the StringSelector, filled with _actionList and calling Choose: at least as wide
    // as the button, opening upwards from its top-left corner, and forgotten when it hides
}

void DefaultMultipleActionButton::EndLoadAction(int defaultIndex) {
    if (!_defaultStyle) _defaultStyle = GetStyle();
    SetStyle(_actionList.size() > 1 ? _multipleActionStyle : *_defaultStyle);
    SetIndex(defaultIndex);
}

void DefaultMultipleActionButton::Choose(int index) {
    SetIndex(index);
    OnClick();
}

void DefaultMultipleActionButton::SetIndex(int index) {
    _index = index;
    if (index < std::ssize(_actionList)) SetText(index < 0 ? std::string() : _actionList[index]);
}

} // namespace Tarvish
