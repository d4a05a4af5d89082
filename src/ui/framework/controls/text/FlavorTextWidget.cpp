#include "ui/framework/controls/text/FlavorTextWidget.h"

#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "ui/framework/controls/text/TypeWriterEffect.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(FlavorTextWidget, _flavorTextLabel, _flavorTextPeriod, _flavorTextSpeed, _flavorTexts);

void FlavorTextWidget::OnEnable() {
    UIWidget::OnEnable();
    _flavorTextIndex = -1;
    ShowNext();
}

void FlavorTextWidget::OnUpdate() {
    if (_nextTimeToFlavorTextChange > 0 && Time::Now() > _nextTimeToFlavorTextChange) ShowNext();
}

void FlavorTextWidget::OnClick() {
    if (!_isFlavorTextTyping) ShowNext();
}

void FlavorTextWidget::ShowNext() {
    const int count = static_cast<int>(_flavorTexts.size());
    if (count == 0) return;
    _flavorTextIndex =
        _flavorTextIndex < 0 ? Random::Range(0, count) : (_flavorTextIndex + Random::Range(1, count)) % count;
    _nextTimeToFlavorTextChange = _flavorTextPeriod > 0 ? Time::Now() + _flavorTextPeriod : 0;

    _flavorTextLabel->SetText(L10N::T::_(_flavorTexts[_flavorTextIndex]));
    TypeWriterEffect::Begin(*_flavorTextLabel, _flavorTextSpeed, {this, [this] { _isFlavorTextTyping = false; }});
    _isFlavorTextTyping = true;
}

} // namespace Tarvish
