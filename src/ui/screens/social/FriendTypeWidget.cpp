/*
 * Fills one friend level's texts and runs the given action when its button is clicked.
 */
#include "ui/screens/social/FriendTypeWidget.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(FriendTypeWidget, _title, _description, _permissionButton);

void FriendTypeWidget::Set(const std::string& title, const std::string& description, Callback<> clicked) {
    _title->SetText(title);
    _description->SetText(description);
    _clicked = std::move(clicked);
    _permissionButton->GetNode()->SetActive(static_cast<bool>(_clicked));
    // The handler is subscribed once and reads _clicked at the click, so after three calls of Set
    // one click runs the last action, once.
    if (std::exchange(_bound, true)) return;
    _permissionButton->Clicked.Add(this, [this] {
        if (_clicked) _clicked();
    });
}

} // namespace Tarvish
