/*
 * Replaces the base's Set with one that also steers a sweep effect and a percentage label. An
 * animated Set restarts the sweep and puts the label plate at its starting alpha; OnUpdate then
 * grows the bar and plays the label's fade when the target is reached. _updated tells OnUpdate
 * whether that fade is still owed.
 */
#include "ui/screens/hud/exp/ExpGauge_PC.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tarvish {

DEFINE_COMPONENT(ExpGauge_PC, _fillEffectTweenerPlayer, _expLabelBG, _expLabel, _expLabelTweenAlpha);

namespace {

constexpr int LabelPlatePadding = 12;

} // namespace

int ExpGauge_PC::FillableWidth() const {
    return _background->Width() + std::abs(_background->LeftAnchor.Absolute) -
           std::abs(_background->RightAnchor.Absolute);
}

void ExpGauge_PC::Set(int level, float ratio, bool instant) {
    _beforeWidth = _currentWidth;
    _targetWidth = static_cast<int>(static_cast<float>(FillableWidth()) * ratio);
    if (instant) {
        _currentWidth = _targetWidth;
        _upper->SetWidth(_currentWidth);
        if (_fillEffectTweenerPlayer) _fillEffectTweenerPlayer->ResetToLast();
        // The alpha at which the fade would end, so the plate appears without playing it.
        _expLabelBG->SetAlpha(_expLabelTweenAlpha->To);
        _updated = true;
        UpdateLabel();
        return;
    }
    if (_fillEffectTweenerPlayer) {
        _fillEffectTweenerPlayer->ResetToBeginning();
        // The sweep lasts as long as the growth, but at least a second: 600 units at 400 a second
        // take 1.5 s, while 100 units would take 0.25 s and get 1 s.
        const float seconds = std::max(static_cast<float>(_targetWidth - _beforeWidth) / _fillSpeed, 1.0f);
        _fillEffectTweenerPlayer->Play(0, 0, seconds);
    }
    _expLabelBG->SetAlpha(_expLabelTweenAlpha->From);
    _updated = false;
}

void ExpGauge_PC::OnUpdate() {
    if (_currentWidth < _targetWidth) {
        _currentWidth = NextWidth(Time::Delta());
        _upper->SetWidth(_currentWidth);
        UpdateLabel();
        if (_currentWidth == _targetWidth) ShowLabel();
    } else if (_currentWidth > _targetWidth) {
        _currentWidth = _targetWidth;
        _upper->SetWidth(_currentWidth);
        UpdateLabel();
        ShowLabel();
    } else if (!_updated) {
        // Reached when a Set left the width unchanged; the plate was put back to its starting
        // alpha and still needs its fade.
        UpdateLabel();
        ShowLabel();
    }
    _updated = true;
}

void ExpGauge_PC::UpdateLabel() {
    const int fillable = FillableWidth();
    // Read back from the drawn width rather than the stored ratio, so the number climbs with the
    // bar. A width of 250 out of 1000 gives 0.25.
    const float ratio = fillable <= 0 ? 0 : std::clamp(static_cast<float>(_currentWidth) / fillable, 0.0f, 1.0f);
    _expLabel->SetText(L10N::T::_("{0:p1}", ratio));
    _expLabelBG->SetWidth(static_cast<int>(std::ceil(_expLabel->PrintedSize().x)) + LabelPlatePadding);
}

void ExpGauge_PC::ShowLabel() {
    _expLabelTweenAlpha->ResetToBeginning();
    _expLabelTweenAlpha->PlayForward();
}

} // namespace Tarvish
