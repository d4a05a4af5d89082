// Fades, moves, scales and tints the widget on its node, at once or over one shared duration.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class Tween;
class UIWidget;

/// Nothing here activates the node: do that before fading it in.
class AnimationWidget : public Component {
    COMPONENT(AnimationWidget, Component)

public:
    /// The node is switched off when its alpha has reached 0.
    bool DeactiveWhenFadeout = false;

    /// The node's own, which is added if need be, with these settings. Null for a node without a widget.
    static AnimationWidget* Get(Node* node, float duration, float delay = 0, bool deactiveWhenFadeout = false);

    UIWidget* Widget() const;
    float GetDuration() const { return _duration; }
    void SetDuration(float seconds);
    float GetDelay() const { return _delay; }
    void SetDelay(float seconds);

    float GetAlpha() const;
    void SetAlpha(float alpha, bool useTween = true);
    void SetPosition(Vector3 position, bool useTween = true);
    void SetScale(Vector3 scale, bool useTween = true);
    void SetColor(Color color, bool useTween = true);
    /// Where a move or a fade is under way, only where it ends changes, and it keeps its pace and delay; otherwise the
    /// node is put there at once.
    void RetargetPosition(Vector3 position);
    void RetargetAlpha(float alpha);

    /// Switches the node on and fades it in after `delay`, or shows it at once.
    void FadeIn(bool instant, float delay);
    /// Fades the node out without delay, or hides and switches it off at once.
    void FadeOut(bool instant);

protected:
    /// A tweened fade-out has ended, and the node is about to be switched off.
    virtual void OnFadeOut() {}

private:
    template <class T>
    T& GetTweener();
    /// Whether the value is now on its way; if not, it has been set.
    template <class T, class Value>
    bool Change(const Value& value, bool useTween);
    template <class T, class Value>
    void Retarget(const Value& value);
    void ApplyTiming();
    void OnFinishedTweenAlpha();

    float _duration = 0;
    float _delay = 0;
    std::vector<Ref<Tween>> _tweens;
};

} // namespace Tarvish
