/*
 * Sizes the banner's frame to the wider of its two labels and centres a line that has no partner.
 * OnInit stores the labels' starting positions and each layout works from those copies, so a line
 * once moved to the middle goes back to its place when both texts are present.
 */
#include "ui/screens/alarms/TextResizeRewardWidget.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TextResizeRewardWidget, _textWidget, _leftPadding, _rightPadding, _centerYPos);

namespace {

/// The sub text may take this share of the screen's width before it wraps.
constexpr float SubWidthShare = 0.6f;

} // namespace

void TextResizeRewardWidget::OnInit() {
    TweenerRewardWidget::OnInit();
    if (_mainLabel) _baseMainTextPos = _mainLabel->GetNode()->LocalPosition();
    if (_subLabel) _baseSubTextPos = _subLabel->GetNode()->LocalPosition();
}

void TextResizeRewardWidget::UpdateLayout() {
    Vector3 main = _baseMainTextPos;
    Vector3 sub = _baseSubTextPos;
    float mainWidth = 0;
    float subWidth = 0;
    if (!_mainLabel || _mainLabel->GetText().empty())
        sub.y = _centerYPos;
    else
        mainWidth = _mainLabel->PrintedSize().x;
    if (!_subLabel || _subLabel->GetText().empty()) {
        main.y = _centerYPos;
    } else {
        // The width limit goes in before the text is measured, because wrapping decides the
        // printed width. A screen 1000 wide allows 600.
        _subLabel->SetWidth(static_cast<int>(std::floor(UIManager::ScreenWidth() * SubWidthShare)));
        subWidth = _subLabel->PrintedSize().x;
    }
    if (_mainLabel) _mainLabel->GetNode()->SetLocalPosition(main);
    if (_subLabel) _subLabel->GetNode()->SetLocalPosition(sub);
    // Paddings of 20 and 30 around texts 150.7 and 90 wide give 20 + 150 + 30 = 200.
    _textWidget->SetWidth(_leftPadding + static_cast<int>(std::max(mainWidth, subWidth)) + _rightPadding);
    UIUtility::UpdateAnchors(_textWidget->GetNode());
}

} // namespace Tarvish
