/*
 * Sizes a titled section of a scroll view to fit what it holds. UpdateLayoutItems arranges the
 * pooled items in a grid and fits the height to them, while SetBlank gives a fixed content height
 * and a message instead. Both take the width from the enclosing scroll view and add the title's
 * height, so the section must already be under one.
 */
#include "ui/screens/emotions/EmotionContentWidget.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollViewBase.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(EmotionContentWidget, _titleLabel, _contentWidget, _padding, _subjectItems, _blankText, _button);

void EmotionContentWidget::Init() {
    _subjectItems.Init();
}

void EmotionContentWidget::SetTitle(const std::string& title) {
    if (_titleLabel) _titleLabel->SetText(title);
}

void EmotionContentWidget::HideExtras() {
    if (_blankText) _blankText->GetNode()->SetActive(false);
    if (_button) _button->GetNode()->SetActive(false);
}

QScrollViewBase& EmotionContentWidget::ParentScrollView() const {
    return *GetNode()->GetInParents<QScrollViewBase>();
}

// What the section has beyond its content: 300 less 250 gives a title of 50. This holds only while
// the content's anchors are up to date, which Resize sees to.
float EmotionContentWidget::TitleHeight() const {
    const UIWidget& section = *GetNode()->Get<UIWidget>();
    return static_cast<float>(section.Height() - _contentWidget->Height());
}

namespace {

/// The section's size, with the anchors of all inside it following.
void Resize(UIWidget& section, float width, float height) {
    // The height is rounded up so that a fraction doesn't cut the last row: 120.2 becomes 121.
    section.SetDimensions(static_cast<int>(width), static_cast<int>(std::ceil(height)));
    // Inactive ones are included so that a hidden message or button is in place when it is turned
    // on.
    for (UIRect* rect : section.GetNode()->GetAllInChildren<UIRect>(Inactive::Include)) rect->UpdateAnchors();
}

} // namespace

Vector2 EmotionContentWidget::UpdateLayoutItems() {
    Init();
    const UIWidget* original = UIUtility::GetWidget(_subjectItems.BaseObject.Get());
    // Without a template there is no cell size to lay out by, so the section keeps its size and
    // only the padding is returned.
    if (!original) return _padding * 2.0f;
    const Vector2 size{static_cast<float>(original->Width()), static_cast<float>(original->Height())};
    const float width = ParentScrollView().ViewBreadth();
    const float title = TitleHeight();
    // _padding serves both as the border and as the gaps between cells. A view 600 wide with a
    // padding of 10 leaves 580 for the grid.
    const UIUtility::GridResult grid = UIUtility::WidgetsGridReposition(
        _subjectItems, {.BasePos = UIUtility::GetPosition(*original, {0, 1}) + Vector2(_padding.x, -_padding.y),
                        .Breadth = width - 2 * _padding.x,
                        .BaseNodeSize = size,
                        .RowMargin = _padding.x,
                        .ColMargin = _padding.y});
    // Title, grid and the padding above and below: 50 + 200 + 2 * 10 gives 270.
    Resize(*GetNode()->Get<UIWidget>(), width, title + grid.Size.y + 2 * _padding.y);
    // With no items the template's size stands in, so the caller still gets the size of one padded
    // cell.
    if (_subjectItems.Count() == 0) return size + _padding * 2.0f;
    return Vector2{grid.RowSize, grid.ColSize} + _padding * 2.0f;
}

void EmotionContentWidget::SetBlank(const std::string& text, float targetContentHeight) {
    // The section is resized even if it has no message label.
    Resize(*GetNode()->Get<UIWidget>(), ParentScrollView().ViewBreadth(), TitleHeight() + targetContentHeight);
    if (!_blankText) return;
    _blankText->GetNode()->SetActive(true);
    _blankText->SetText(text);
}

void EmotionContentWidget::ActivateButton(const std::string& text, Callback<> clicked) {
    if (!_button) return;
    _button->GetNode()->SetActive(true);
    _button->SetText(text);
    // Removes the handler of an earlier call, so one click doesn't run old callbacks too; an empty
    // callback leaves the button with none from here.
    _button->Clicked.RemoveAll(this);
    if (clicked) _button->Clicked.Add(this, [clicked] { clicked(); });
}

} // namespace Tarvish
