// Places the controls in their rows, and the rows on the page.
#include "ui/screens/settings/ConfigMainWidget.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/controls/GridWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

namespace {

/// Between a row's ends and what it holds, and above a grid that has no heading.
constexpr int Margin = 20;
/// Above the first row, and between two buttons.
constexpr int Gap = 10;
constexpr Vector2 LeftMiddle{0, 0.5f};
constexpr Vector2 RightMiddle{1, 0.5f};

// Takes y as the distance down from the top of the row holder, hence the minus sign, and leaves
// the row's height alone.
void Place(const SettingItem& item, int x, int y, int width) {
    item.Widget->SetWidth(width);
    item.GameObj()->SetLocalPosition(Vector3(x, -y, 0));
}

int PreferredWidth(const SettingItem& item) {
    return item.ContentsAs<SelectableButton>()->GetPreferredSize().x;
}

// The preferred width must be strictly under half the line: at a width of 1000, 499 fits and 500
// does not. A null item gives false, so the row after the last one can be asked about without a
// bounds check.
bool FitsHalfLine(const SettingItem* item, int width) {
    return item && item->Type() == SettingType::Button && PreferredWidth(*item) < width / 2;
}

/// The button stands at the row's end and the kind of login just before it.
void PlaceAccountParts(const SettingItem& item, int width) {
    auto& button = dynamic_cast<SelectableButton&>(*item.SubContent);
    const int buttonWidth = button.GetPreferredSize().x;
    UIWidget& frame = *button.Widget();
    frame.LeftAnchor.Absolute = width - buttonWidth - Margin;
    frame.RightAnchor.Absolute = -Margin;
    frame.UpdateAnchors();

    // With a width of 1000 and a button of 150, the button spans 830 to 980 and the text ends at
    // 810. A hidden button gives up its room, and the text then ends at 980.
    const int end = width - Margin - (button.GetNode()->IsActiveSelf() ? buttonWidth + Margin : 0);
    UIUtility::SetPosition(*item.ContentsAs<UILabel>(), Vector2(end, -item.Widget->Height() / 2), RightMiddle);
}

} // namespace

int ConfigMainWidget::RowWidth() const {
    return static_cast<int>(_scrollView->Panel()->GetWidth());
}

void ConfigMainWidget::SetItemChild(const SettingItem& item, Node& control, int parentWidth, bool showLine) const {
    using enum SettingType;
    item.ShowBgLine(showLine);
    // A button box is anchored over its whole row.
    if (item.Type() == ButtonBox) return;

    UIWidget& widget = *control.Get<UIWidget>();
    // In a row of 1000 with a caption of 600, the room is 400: a slider is capped at 360, becomes
    // 340 wide and starts at 640, while a text label becomes 380 wide and starts at 600. The width
    // has to be set before start is worked out from it. Check boxes and switches keep their own
    // width.
    if (item.Type() != CheckBox && item.Type() != Switch) {
        const int room = parentWidth - item.Label->Width();
        widget.SetWidth((item.Type() == TextLabel ? room : std::min(room, _minItemChildWidth)) - Margin);
    }
    const Vector2 start(parentWidth - Margin - widget.Width(), -item.Widget->Height() / 2);
    UIUtility::SetPosition(widget, start, LeftMiddle);
}

void ConfigMainWidget::RepositionWidgets() {
    const int width = RowWidth();
    const auto rowAt = [this](std::size_t index) {
        return index < _settingItems.size() ? _settingItems[index].get() : nullptr;
    };
    int y = Gap;
    for (std::size_t index = 0; const SettingItem* item = rowAt(index); ++index) {
        // A grid places its own rows.
        if (item->GameObj()->Parent() != _rowHolder->GetNode()) continue;

        if (item->Type() == SettingType::TinyButton) {
            Place(*item, Margin, y, PreferredWidth(*item) + Gap);
        } else if (FitsHalfLine(item, width) && FitsHalfLine(rowAt(index + 1), width)) {
            // At a width of 1000, half is 480: the buttons span 20 to 500 and 510 to 990, which is
            // also where a button alone on its line ends. The ++index below keeps the loop from
            // placing the second button again.
            const int half = width / 2 - Margin;
            Place(*item, Margin, y, half);
            Place(*rowAt(++index), Margin + half + Gap, y, half);
        } else if (item->Type() == SettingType::Button) {
            Place(*item, Margin, y, width - Margin - Gap);
        } else {
            if (auto* grid = item->ContentsAs<GridWidget>()) grid->Reposition(*this);
            Place(*item, 0, y, width);
            if (item->Type() == SettingType::Account) PlaceAccountParts(*item, width);
        }

        // After a pair, this is the row behind both buttons. The height is added last, once a grid
        // has repositioned its rows, and only once for a pair.
        const SettingItem* next = rowAt(index + 1);
        if (next && next->Type() == SettingType::Grid && item->Type() != SettingType::Category) y += Margin;
        y += item->Widget->Height();
    }
    _emptyWidget->GetNode()->SetLocalPosition(Vector3(0, -y, 0));
    _rectLayout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    _scrollView->ResetPosition();
}

} // namespace Tarvish
