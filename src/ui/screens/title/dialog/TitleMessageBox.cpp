#include "ui/screens/title/dialog/TitleMessageBox.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(TitleMessageBox, _controller);

namespace {

// Its own key: a game message box that closes meanwhile lifts only its own hold.
constexpr const char* HideKey = "TitleMessageBox";
// From the box's lower edge.
constexpr int LowerRow = 54;
constexpr int UpperRow = 140;
constexpr int ButtonHeight = 66;

} // namespace

void TitleMessageBox::Show(TitleMessage message) {
    Hold(true);
    Base::Show(std::move(message));

    UIWidget& ok = *_okButton->Widget();
    ok.BottomAnchor.Absolute = _cancelButton->GetNode()->IsActiveSelf() ? UpperRow : LowerRow;
    ok.TopAnchor.Absolute = ok.BottomAnchor.Absolute + ButtonHeight;
    ok.UpdateAnchors();
}

void TitleMessageBox::Close() {
    Hold(false);
    Base::Close();
}

// The title scene may go (or hide the box with it) while the box is open; the other screens come back all the same.
void TitleMessageBox::OnDisable() {
    Hold(false);
    Base::OnDisable();
}

void TitleMessageBox::Hold(bool hold) {
    if (std::exchange(_holding, hold) == hold) return;
    if (_controller)
        _controller->HideExceptForMe(hold, HideKey);
    else
        VisibleController::HideExceptFor(VisibleType::None, hold, HideKey);
}

} // namespace Tarvish
