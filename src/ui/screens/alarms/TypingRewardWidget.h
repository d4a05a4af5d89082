// A reward banner that types its second line, floats up, and fades out a moment after the last letter.
#pragma once

#include "ui/screens/alarms/AlarmRewardWidget.h"

#include <string>

namespace Tarvish {

class AnimationWidget;
class TweenPosition;
class TypeWriterEffect;
class UIWidget;

class TypingRewardWidget : public AlarmRewardWidget {
    COMPONENT(TypingRewardWidget, AlarmRewardWidget)

public:
    /// Fades out, which ends the banner.
    void Hide();

protected:
    void OnInit() override;
    void Play() override;
    void UpdateLayout() override;
    void OnUpdate() override;

private:
    void OnTyped();

    Link<UIWidget> _widget;
    /// Sparkles beside the banner as it comes.
    std::string _particle;
    /// Seconds a letter.
    float _typingSpeed = 0.04f;
    /// Units a second.
    float _scrollUpSpeed = 12;
    float _hideDelay = 1.5f;

    Ref<TypeWriterEffect> _typeWriter;
    Ref<TweenPosition> _positionTweener;
    Ref<AnimationWidget> _animWidget;
    double _hideAt = 0;
    bool _isShow = false;
};

} // namespace Tarvish
