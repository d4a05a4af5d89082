// How one widget of a control looks in each of the five states.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Fields.h"
#include "ui/framework/controls/selectables/Selectable.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvish {

class Tween;

/// What a state sets; an aspect left empty is taken from another state.
struct StateLook {
    std::optional<Tarvish::Color> Color;
    std::optional<Vector3> Scale;
    /// Plays the node's tweens from their beginning.
    bool Tweener = false;
    /// Plays them forwards from their beginning (true) or backwards from their end.
    std::optional<bool> TweenerMod;
    std::optional<bool> Active;

    /// Aspects joined by commas: a colour, a scale, "on" or "off", and "tween", "forward" or "reverse".
    static StateLook FromText(std::string_view text);
    FIELDS(Color, Scale, Tweener, TweenerMod, Active)
};

/// Selected falls back on the pressed look, Pressed keeps what was there, and the rest fall back on the base look.
class ButtonState {
public:
    Ref<UIWidget> Widget;
    StateLook Base;
    StateLook Press;
    StateLook Select;
    StateLook Disable;
    StateLook Hover;

    /// Applies only the aspects whose source has changed. The tint is multiplied into the colour.
    void SetState(Selectable::State state, Color tint = Colors::White);

    FIELDS(Widget, Base, Press, Select, Disable, Hover)

private:
    enum Aspect { ColorAspect, ScaleAspect, TweenerAspect, TweenerModAspect, ActiveAspect, AspectCount };

    const StateLook& LookOf(Selectable::State state) const;
    /// The look to take the aspect from; null when that is the one applied last, or none.
    const StateLook* NextLook(Selectable::State state, Aspect aspect);
    void PlayTweens(bool forward);
    void StopTweens();

    std::array<std::optional<Selectable::State>, AspectCount> _applied;
    Color _tint = Colors::White;
    std::vector<Ref<Tween>> _playing;
};

} // namespace Tarvish
