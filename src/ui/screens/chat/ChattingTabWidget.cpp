/*
 * Shows a filter tab's texts and its two state marks, moving the name up or down as the count
 * below it comes and goes. PlaceStateMarks is a free function, so it needs nothing of the tab but
 * the sprites.
 */
#include "ui/screens/chat/ChattingTabWidget.h"

#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(ChattingTabWidget, _nameLabel, _subLabel, _pushStateSprite, _hideStateSprite);

namespace {
constexpr float MarkGap = 2;
}

void PlaceStateMarks(UISprite& push, UISprite& hide, bool pushOff, bool hidden) {
    push.GetNode()->SetActive(pushOff);
    hide.GetNode()->SetActive(hidden);
    Vector3 at = push.GetNode()->LocalPosition();
    // With a hidden mark 20 wide, it stands 22 to the left of the push mark.
    if (pushOff) at.x -= hide.Width() + MarkGap;
    hide.GetNode()->SetLocalPosition(at);
}

void ChattingTabWidget::OnInit() {
    SelectableWidget::OnInit();
    TakeDefaultSound(UISound::ClickType::ButtonMedium);
}

void ChattingTabWidget::Set(const std::string& tabName, const std::string& subText, bool pushOff, bool hidden) {
    Init();
    _nameLabel->SetText(tabName);
    _subLabel->SetText(subText);
    // Without a count below it, the name stands in the middle of the tab.
    AnchorPoint& height = _nameLabel->BottomAnchor;
    if (subText.empty() && height.Absolute != 0) {
        // The lift is saved before it is zeroed, since the branch below has no other source to
        // restore it from.
        _nameRaise = std::exchange(height.Absolute, 0);
        _nameLabel->ResetAndUpdateAnchors();
    } else if (!subText.empty() && height.Absolute == 0 && _nameRaise != 0) {
        height.Absolute = _nameRaise;
        _nameLabel->ResetAndUpdateAnchors();
    }
    PlaceStateMarks(*_pushStateSprite, *_hideStateSprite, pushOff, hidden);
}

} // namespace Tarvish
