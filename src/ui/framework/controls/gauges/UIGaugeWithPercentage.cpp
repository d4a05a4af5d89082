/*
 * Shows a ratio as a text and as a content sprite sized within a frame. Both gauge setters go
 * through Show, which keeps the ratio so that the content can be fitted again when the frame
 * changes.
 */
#include "ui/framework/controls/gauges/UIGaugeWithPercentage.h"

#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(UIGaugeWithPercentage, _titleText, _progressPctText, _progressGaugeFrame, _progressGaugeContent,
                 _padding, _ratio);

namespace {

std::string Highlighted(const std::string& number) {
    return UIExtension::ToEncodedColor(number, PresetColor::UIYellow);
}

} // namespace

void UIGaugeWithPercentage::OnAwake() {
    // The content's width is worked out in pixels from the frame's, so it has to follow each
    // change of the frame.
    _progressGaugeFrame->OnChange.Add(this, &UIGaugeWithPercentage::FitContent);
}

UIGaugeWithPercentage& UIGaugeWithPercentage::SetTitle(const std::string& title) {
    GetNode()->SetActive(true);
    if (_titleText) _titleText->SetText(title);
    return *this;
}

UIGaugeWithPercentage& UIGaugeWithPercentage::SetGaugeAsPct(double ratio) {
    Show(Highlighted(L10N::T::Format("{0:f0}", ratio * 100)) + "%", ratio);
    return *this;
}

// A denominator of 0 gives an empty bar. The text keeps the numbers as given, so 150 of 100 reads
// 150/100 beside a full bar.
UIGaugeWithPercentage& UIGaugeWithPercentage::SetGauge(double numerator, double denominator) {
    const std::string text = L10N::T::Format("{0}/{1}", Highlighted(L10N::T::Format("{0}", numerator)), denominator);
    Show(text, denominator != 0 ? numerator / denominator : 0);
    return *this;
}

void UIGaugeWithPercentage::Show(const std::string& text, double ratio) {
    GetNode()->SetActive(true);
    _progressPctText->SetText(text);
    _ratio = Maths::Clamp(ratio, 0.0, 1.0);
    FitContent();
}

void UIGaugeWithPercentage::FitContent() {
    // A frame 200 wide with a padding of 5 leaves 190, so a ratio of 0.5 gives 95.
    const int width = static_cast<int>((_progressGaugeFrame->Width() - 2 * _padding) * _ratio);
    _progressGaugeContent->SetWidth(width);
    // A widget cannot be as narrow as nothing.
    _progressGaugeContent->SetVisible(width > 0);
}

} // namespace Tarvish
