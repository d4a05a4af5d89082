/*
 * Loads a set of action captions, shows the current one on the button and lets a popup list pick
 * another, which also clicks the button.
 */
#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"

#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(DefaultMultipleActionButton, _multipleActionStyle, _defaultStyle);

void DefaultMultipleActionButton::OnInit() {
    SelectableButton::OnInit();
    SubClicked.Add(this, &DefaultMultipleActionButton::ToggleList);
}

void DefaultMultipleActionButton::ToggleList() {
    if (_list) return _list->Hide();
    _list = PopupGroup::Take<StringSelector>();
    if (!_list) return;
    _list->Set(_actionList, {this, &DefaultMultipleActionButton::Choose}, false);
    _list->MinWidth = Widget()->Width();
    _list->AutoPosition = false;
    _list->AddOnFinished({this, [this] { _list = nullptr; }});
    _list->Show();
    // The list's bottom-left corner goes on the button's top-left one, both in the coordinates of
    // the list's parent, so it opens upward.
    UIUtility::SetPosition(_list->Widget(), Widget()->BoxIn(_list->GetNode()->Parent()).At({0, 1}), {0, 0});
}

void DefaultMultipleActionButton::EndLoadAction(int defaultIndex) {
    // Saved once, before the style first changes; read on a later load, it could already be the
    // style for several actions.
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
    // std::ssize is signed, so an index of -1 passes this test and blanks the caption.
    if (index < std::ssize(_actionList)) SetText(index < 0 ? std::string() : _actionList[index]);
}

} // namespace Tarvish
