/*
 * Draws three layers over the base's widths: _fill jumps to the target in Set, _upper grows
 * towards it in OnUpdate, and the flash runs between them. The flash fades in during growth and
 * out once the width has arrived.
 */
#include "ui/screens/hud/exp/ExpGauge.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ExpGauge, _label, _paddingWidget, _fill);

namespace {

constexpr float FlashFadeSeconds = 0.2f;

float EaseOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

} // namespace

void ExpGauge::OnAwake() {
    _fill->SetWidth(0);
    ExpGaugeBase::OnAwake();
}

void ExpGauge::Set(int level, float ratio, bool instant) {
    ExpGaugeBase::Set(level, ratio, instant);
    // The level goes in as argument 1 and the ratio as argument 0. The base passes -1 when there
    // is no statistics system, which shows as level 1.
    _label->SetText(L10N::T::_("[c][257C25]{1:lv:}[-][/c]   {0:p1}", ratio, std::max(level, 1)));
    ShowFilled(*_fill, _targetWidth);
}

void ExpGauge::OnChanged() {
    if (_paddingWidget) {
        const bool portrait = UIManager::IsPortraitScreen();
        _paddingWidget->GetNode()->SetActive(portrait);
        // Done before the base's OnChanged, which updates the anchors and measures the gauge
        // again.
        if (portrait) _paddingWidget->SetWidth(static_cast<int>(UIManager::ScreenHeight() * UIManager::SafeArea().Y));
    }
    ExpGaugeBase::OnChanged();
}

void ExpGauge::OnUpdate() {
    const float delta = Time::Delta();
    if (_currentWidth < _targetWidth) {
        _currentWidth = NextWidth(delta);
        ShowFilled(*_upper, _currentWidth);
        // A frame of 0.05 s adds a quarter, so full alpha takes 0.2 s.
        _fillEffectAlpha = std::min(_fillEffectAlpha + delta / FlashFadeSeconds, 1.0f);
        if (_fillEffect) {
            _fillEffect->SetAlpha(_fillEffectAlpha);
            // Easing keeps the flash ahead of the bar: growing from 100 to 200 with the bar at
            // 150, progress 0.5 eases to 0.75 and the flash is 175 wide.
            const int span = _targetWidth - _beforeWidth;
            const float progress = span == 0 ? 1 : static_cast<float>(_currentWidth - _beforeWidth) / span;
            _fillEffect->SetWidth(_beforeWidth + static_cast<int>(std::round(EaseOutQuad(progress) * span)));
        }
    } else if (_currentWidth > _targetWidth) {
        // A lower target, as after gaining a level, is taken at once without shrinking step by
        // step.
        _currentWidth = _targetWidth;
        ShowFilled(*_upper, _currentWidth);
        SwitchOffFillEffect();
    } else if (_enableFillEffect) {
        if (_fillEffectAlpha > 0) {
            _fillEffectAlpha -= delta / FlashFadeSeconds;
            if (_fillEffect) _fillEffect->SetAlpha(std::max(_fillEffectAlpha, 0.0f));
        } else {
            SwitchOffFillEffect();
        }
    }
}

void ExpGauge::SwitchOffFillEffect() {
    _fillEffectAlpha = 0;
    _enableFillEffect = false;
    if (!_fillEffect) return;
    _fillEffect->SetAlpha(0);
    _fillEffect->GetNode()->SetActive(false);
}

} // namespace Tarvish
