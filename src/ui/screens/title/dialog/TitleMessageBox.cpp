#include "ui/screens/title/dialog/TitleMessageBox.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleMessageBox, _controller);

namespace {

constexpr const char* HideKey = "MessageBox";
// From the box's lower edge.
constexpr int LowerRow = 54;
constexpr int UpperRow = 140;
constexpr int ButtonHeight = 66;

} // namespace

void TitleMessageBox::Show(TitleMessage message) {
    _controller->HideExceptForMe(true, HideKey);
    Base::Show(std::move(message));

    UIWidget& ok = *_okButton->Widget();
    ok.BottomAnchor.Absolute = _cancelButton->GetNode()->IsActiveSelf() ? UpperRow : LowerRow;
    ok.TopAnchor.Absolute = ok.BottomAnchor.Absolute + ButtonHeight;
    ok.UpdateAnchors();
}

void TitleMessageBox::Close() {
    _controller->HideExceptForMe(false, HideKey);
    Base::Close();
}

} // namespace Tarvish
