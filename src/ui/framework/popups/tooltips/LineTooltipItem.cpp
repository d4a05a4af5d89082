#include "ui/framework/popups/tooltips/LineTooltipItem.h"

#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(LineTooltipItem, KeyLabel, ValueLabel, SplitLine);

UIWidget& LineTooltipItem::Widget() const {
    return *Ref(GetNode()->Get<UIWidget>());
}

float LineTooltipItem::FitTexts(int maxWidth, float margin) {
    const float key = KeyLabel->PrintedSize().x;
    const float value = ValueLabel->PrintedSize().x;
    const float gap = key > 0 && value > 0 ? margin : 0;
    const auto limit = static_cast<float>(maxWidth);
    if (maxWidth <= 0 || key + value + gap <= limit) return key + value + gap;

    const auto wrap = [&](UILabel& label, float width) {
        label.SetOverflowMethod(UILabel::Overflow::ResizeHeight);
        label.SetWidth(static_cast<int>(width * (limit - gap) / (key + value)));
    };
    wrap(*KeyLabel, key);
    wrap(*ValueLabel, value);
    return limit;
}

void LineTooltipItem::UpdateLayout(int padding) {
    const auto place = [](const UILabel& label, float x) {
        label.GetNode()->SetLocalPosition({x, label.GetNode()->LocalPosition().y, 0});
    };
    const float half = static_cast<float>(Widget().Width() - padding) / 2;
    place(*KeyLabel, -half);
    place(*ValueLabel, half);
}

} // namespace Tarvish
