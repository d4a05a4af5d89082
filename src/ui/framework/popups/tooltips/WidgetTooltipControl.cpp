/*
 * Keeps the texts and width limits until FillData writes them into the labels. ContentWidth then
 * measures those labels, so it needs them filled, and UpdateLayout passes the resulting width to
 * the title and the layout.
 */
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"

#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WidgetTooltipControl, _titleLabel, _spaceWidget, _textLabel, _layout);

namespace {

/// Beside the body, on both sides together.
constexpr int CommentPadding = 40;

} // namespace

void WidgetTooltipControl::Set(std::string title, std::string text, int maxWidth, int minWidth) {
    Set(SyncString(std::move(title)), SyncString(), SyncString(std::move(text)), maxWidth, minWidth);
}

void WidgetTooltipControl::Set(SyncString title, SyncString subtitle, SyncString text, int maxWidth, int minWidth) {
    _title = std::move(title);
    _subtitle = std::move(subtitle);
    _text = std::move(text);
    // Negative limits also become the safe width.
    _maxWidth = maxWidth >= 1 ? maxWidth : UIManager::SafeWidth();
    _minWidth = minWidth;
}

void WidgetTooltipControl::FillData() {
    if (UIExtension::SetActiveAnd(*_titleLabel->GetNode(), HasTitle())) _titleLabel->Set(_title, _subtitle);
    if (UIExtension::SetActiveAnd(*_textLabel->GetNode(), HasText())) {
        // With a limit of 400 the body wraps at 360, and ContentWidth adds the 40 back.
        _textLabel->SetOverflowWidth(std::max(0, _maxWidth - CommentPadding));
        _textLabel->SetText(_text);
    }
}

int WidgetTooltipControl::ContentWidth() {
    const auto titleWidth = [this](int limit) {
        return HasTitle() ? static_cast<int>(std::ceil(_titleLabel->GetPreferredSize(limit).x)) : 0;
    };
    const int textWidth = HasText() ? static_cast<int>(std::ceil(_textLabel->PrintedSize().x)) + CommentPadding : 0;
    const int natural = std::max(textWidth, titleWidth(0));
    // The minimum is tested first, so it wins even over a smaller maximum.
    if (natural < _minWidth) return _minWidth;
    // Measures the title again, held to the limit: with a limit of 400, a title of 600 that wraps
    // to 380 beside a body of 300 gives 380, not 400.
    if (_maxWidth > 0 && natural > _maxWidth) return std::min(natural, std::max(textWidth, titleWidth(_maxWidth)));
    return natural;
}

void WidgetTooltipControl::UpdateLayout() {
    const int width = ContentWidth();
    if (HasTitle()) _titleLabel->UpdateLayout(width);
    UIExtension::Show(_spaceWidget, HasTitle() && HasText());
    _layout.UpdateLayout(width, 0);
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
