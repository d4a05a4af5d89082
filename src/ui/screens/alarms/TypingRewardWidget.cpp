/*
 * Takes a banner through typing, rising and hiding. Play restarts the typewriter and the rise
 * tween, and once that tween is disabled OnUpdate drifts the frame upward instead. OnTyped sets
 * the moment to hide, OnUpdate watches for it, and Hide starts the fade or, with no
 * AnimationWidget, calls TimeOut directly.
 */
#include "ui/screens/alarms/TypingRewardWidget.h"

#include "engine/base/Time.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/controls/text/TypeWriterEffect.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TypingRewardWidget, _widget, _particle, _typingSpeed, _scrollUpSpeed, _hideDelay);

namespace {

constexpr float RiseSeconds = 0.2f;
const Vector3 ParticleOffset{-300, 0, 0};

} // namespace

void TypingRewardWidget::OnInit() {
    AlarmRewardWidget::OnInit();
    _animWidget = GetNode()->Get<AnimationWidget>();
    _positionTweener = _widget->GetNode()->GetOrAdd<TweenPosition>();
    _positionTweener->SetEnabled(false);
    if (_subLabel) {
        _typeWriter = _subLabel->GetNode()->GetOrAdd<TypeWriterEffect>();
        _typeWriter->SetInterval(_typingSpeed);
        _typeWriter->Finished.Add(this, &TypingRewardWidget::OnTyped);
    }
    if (!_particle.empty()) ParticleManager::Cache(_particle);
}

void TypingRewardWidget::UpdateLayout() {
    AlarmRewardWidget::UpdateLayout();
    if (!_mainLabel || !_subLabel) return;
    // The main label's x offset is counted on both sides: an offset of 20 and a widest text of 200
    // give 240.
    const float width = std::max(_mainLabel->PrintedSize().x, _subLabel->PrintedSize().x) +
                        2 * _mainLabel->GetNode()->LocalPosition().x;
    const float top = UIUtility::GetPosition(*_mainLabel, {0, 1}).y;
    const float bottom = UIUtility::GetPosition(*_subLabel, {0, 0}).y;
    _widget->SetDimensions(static_cast<int>(width), static_cast<int>(top - bottom));
    UIUtility::UpdateAnchors(_widget->GetNode());
}

void TypingRewardWidget::Play() {
    AlarmRewardWidget::Play();
    if (_typeWriter) {
        _typeWriter->Reset();
        _typeWriter->SetEnabled(true);
        _typeWriter->SetInterval(_typingSpeed);
    }
    _isShow = true;
    // Zero means that no hide is scheduled. A time left from an earlier showing would already be
    // past and would hide the banner at the next update.
    _hideAt = 0;
    if (_animWidget) {
        // Straight on the widget: the animation would take an instant 0 for the end of its fade-out.
        if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetAlpha(0);
        _animWidget->SetAlpha(1);
    }
    _positionTweener->From = {};
    // A frame 80 high rises from 0 to 40.
    _positionTweener->To = {0, static_cast<float>(_widget->Height()) / 2, 0};
    _positionTweener->Duration = RiseSeconds;
    _positionTweener->ResetToBeginning();
    _positionTweener->SetEnabled(true);
    _positionTweener->PlayForward();
    if (!_particle.empty()) ParticleManager::EmitFollow(_particle, GetNode(), ParticleOffset);
}

void TypingRewardWidget::OnTyped() {
    _hideAt = Time::Now() + _hideDelay;
}

void TypingRewardWidget::OnUpdate() {
    AlarmRewardWidget::OnUpdate();
    // The tween and the drift both write the frame's position, so the drift waits until the tween
    // is off.
    if (!_positionTweener->IsEnabled()) {
        Node* frame = _widget->GetNode();
        frame->SetLocalPosition(frame->LocalPosition() + Vector3(0, _scrollUpSpeed * Time::Delta(), 0));
    }
    if (_isShow && _hideAt > 0 && Time::Now() >= _hideAt) Hide();
}

void TypingRewardWidget::Hide() {
    // Cleared first, so that OnUpdate does not call Hide again on each frame of the fade.
    _isShow = false;
    if (_animWidget)
        _animWidget->SetAlpha(0);
    else
        TimeOut();
}

} // namespace Tarvish
