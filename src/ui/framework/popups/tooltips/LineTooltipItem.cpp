#include "ui/framework/popups/tooltips/LineTooltipItem.h"

#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LineTooltipItem, KeyLabel, ValueLabel, SplitLine);

namespace {

/// A text that needs no more of the line than this is not wrapped.
constexpr float ShortTextShare = 0.3f;

} // namespace

UIWidget& LineTooltipItem::Widget() const {
    return *Ref(GetNode()->Get<UIWidget>());
}

float LineTooltipItem::FitTexts(int maxWidth, float margin) {
    const float key = KeyLabel->PrintedSize().x;
    const float value = ValueLabel->PrintedSize().x;
    const float gap = key > 0 && value > 0 ? margin : 0;
    const auto limit = static_cast<float>(maxWidth);
    if (maxWidth <= 0 || key + value + gap <= limit) return key + value + gap;

    // In strict proportion, a word beside a paragraph would get too little room for a single letter.
    const float room = std::max(limit - gap, 0.f);
    const float keyWidth = std::clamp(key * room / (key + value), std::min(key, room * ShortTextShare),
                                      room - std::min(value, room * ShortTextShare));
    const auto wrap = [](UILabel& label, float printed, float width) {
        if (std::ceil(width) >= printed) return;
        label.SetOverflowMethod(UILabel::Overflow::ResizeHeight);
        label.SetWidth(static_cast<int>(width));
    };
    wrap(*KeyLabel, key, keyWidth);
    wrap(*ValueLabel, value, room - keyWidth);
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
