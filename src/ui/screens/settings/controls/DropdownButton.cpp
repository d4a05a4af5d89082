/*
 * Turns a plain click into ButtonClicked with the Index held at that moment, so Set can reuse the
 * button for another option.
 */
#include "ui/screens/settings/controls/DropdownButton.h"

#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(DropdownButton, _label);

void DropdownButton::OnInit() {
    Clicked.Add(this, [this] { ButtonClicked.Raise(Index); });
}

void DropdownButton::Set(std::string text, int index) {
    _label->SetText(std::move(text));
    Index = index;
}

} // namespace Tarvish
