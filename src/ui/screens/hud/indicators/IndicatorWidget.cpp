/*
 * Fills one line with its icon, text and optional gauge, and fits the background around them. Set
 * does the whole job and may be called again on a reused widget, since it sets or hides each part
 * anew. The order matters: the icon's size and the printed text give the background's width, and
 * the layout runs again once the gauge is shown or hidden.
 */
#include "ui/screens/hud/indicators/IndicatorWidget.h"

#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/SpriteAtlas.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(IndicatorWidget, _iconSprite, _textLabel, _gaugeWidget, _gaugeUpperSprite, _gaugeSubSprite,
                 _gaugeLabelWidget, _bg, _minGaugePixel);

namespace {

constexpr int GaugeRoom = 46;
constexpr int PlainRoom = 35;

} // namespace

void IndicatorWidget::Set(const std::string& icon, const std::string& text, Color iconColor,
                          const std::optional<Gauge>& gauge) {
    _iconSprite->SetSpriteName(icon);
    _iconSprite->SetColor(iconColor);
    _textLabel->SetText(text);
    if (auto* layout = GetNode()->GetInChildren<RectLayoutComponent>(Inactive::Include)) layout->UpdateLayout();
    const int height = _iconSprite->Height();
    int width = height;
    if (const UISpriteData* sprite = _iconSprite->GetAtlasSprite()) {
        const glm::ivec2 full = sprite->FullSize();
        // Keeps the sprite's proportions at the icon's height: 64 by 48 at height 30 gives 1920 /
        // 48 = 40. Without a usable sprite the icon stays square.
        if (full.y > 0) width = height * full.x / full.y;
    }
    _iconSprite->SetDimensions(width, height);
    const int textWidth = static_cast<int>(_textLabel->PrintedSize().x);
    if (gauge) {
        ShowGauge(*gauge);
        if (_bg) _bg->SetWidth(width + textWidth + (_gaugeWidget ? _gaugeWidget->Width() : 0) + GaugeRoom);
    } else {
        HideGauge();
        if (_bg) _bg->SetWidth(width + textWidth + PlainRoom);
    }
    // A row skips what is hidden: lay it out again now that the gauge is shown or gone.
    if (auto* layout = GetNode()->GetInChildren<RectLayoutComponent>(Inactive::Include)) layout->UpdateLayout();
}

void IndicatorWidget::ShowGauge(const Gauge& gauge) {
    // A maximum of zero or less would spoil the divisions below, so such a gauge is hidden.
    if (!_gaugeWidget || !_gaugeSubSprite || gauge.Max <= 0) return HideGauge();
    const float after = static_cast<float>(gauge.Current) / gauge.Max;
    const float before = static_cast<float>(gauge.Current - gauge.Delta) / gauge.Max;
    // The share of the bar that _minGaugePixel fills: 2 pixels of 100 give 0.02.
    const float least =
        _gaugeSubSprite->Width() > 0 ? static_cast<float>(_minGaugePixel) / _gaugeSubSprite->Width() : 0;
    // The gain is the stretch between the two fills: 10 gained to reach 50 of 100 gives 0.4 and
    // 0.5. A gain of 1 of 200 would be too thin, so this fill drops to 0.02 below the other.
    if (_gaugeUpperSprite)
        _gaugeUpperSprite->SetFillAmount(std::clamp(after - before < least ? after - least : before, 0.0f, 1.0f));
    _gaugeSubSprite->SetFillAmount(std::clamp(after, 0.0f, 1.0f));
    // Gauge turns a current value below 1 into the maximum, so the label shows then too.
    if (_gaugeLabelWidget) _gaugeLabelWidget->SetActive(gauge.Current == gauge.Max);
    UIUtility::UpdateAnchors(_gaugeWidget->GetNode());
    _gaugeWidget->GetNode()->SetActive(true);
}

void IndicatorWidget::HideGauge() {
    if (_gaugeWidget) _gaugeWidget->GetNode()->SetActive(false);
}

} // namespace Tarvish
