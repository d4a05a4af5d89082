/*
 * Applies a state to a widget, with colour, scale, tweens, tween direction and activity resolved
 * separately. NextLook picks the state that supplies an aspect and remembers it in _applied, so
 * that SetState can skip an aspect whose source stays the same; a new tint still rewrites the
 * colour.
 */
#include "ui/framework/controls/selectables/ButtonState.h"

#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

using State = Selectable::State;

// For example, "0.9,reverse" gives a scale of (0.9, 0.9, 1) and a TweenerMod of false. Numbers are
// tried before colours, so a word that parses as a number is never read as a colour.
StateLook StateLook::FromText(std::string_view text) {
    StateLook look;
    for (const std::string_view word : Words(text, ",")) {
        if (word == "on" || word == "off")
            look.Active = word == "on";
        else if (word == "forward" || word == "reverse")
            look.TweenerMod = word == "forward";
        else if (word == "tween")
            look.Tweener = true;
        else if (const auto scale = ParseNumber<float>(word))
            look.Scale = Vector3(*scale, *scale, 1);
        else
            look.Color = Reflect::ParseText<Tarvish::Color>(word);
    }
    return look;
}

const StateLook& ButtonState::LookOf(State state) const {
    switch (state) {
    case State::Selected: return Select;
    case State::Pressed: return Press;
    case State::Disabled: return Disable;
    case State::Hovered: return Hover;
    default: return Base;
    }
}

// Pressed leaves an aspect it does not set as it is. Selected falls back to Pressed if that sets
// it, and other states to Normal. Null means nothing to apply: going from Normal to a Hovered look
// without a scale gives null for the scale.
const StateLook* ButtonState::NextLook(State state, Aspect aspect) {
    const auto sets = [&](State candidate) {
        const StateLook& look = LookOf(candidate);
        const bool aspects[] = {look.Color.has_value(), look.Scale.has_value(), look.Tweener,
                                look.TweenerMod.has_value(), look.Active.has_value()};
        return aspects[aspect];
    };
    if (state == State::Pressed && !sets(state)) return nullptr;
    if (!sets(state)) state = state == State::Selected && sets(State::Pressed) ? State::Pressed : State::Normal;
    return std::exchange(_applied[aspect], state) == state ? nullptr : &LookOf(state);
}

void ButtonState::SetState(State state, Color tint) {
    if (!Widget) return;
    // Taken before a tinted colour is written, so that Normal always has a colour; the dereference
    // below relies on it.
    if (!Base.Color) Base.Color = Widget->GetColor();
    Node& node = *Widget->GetNode();

    const bool tintChanged = std::exchange(_tint, tint) != tint;
    // NextLook stands first because it must record the state even when the tint has changed too.
    if (NextLook(state, ColorAspect) || tintChanged) {
        StopTweens();
        Widget->SetColor(*LookOf(_applied[ColorAspect].value_or(State::Normal)).Color * tint);
    }
    if (const StateLook* look = NextLook(state, ScaleAspect)) {
        StopTweens();
        node.SetLocalScale(look->Scale.value_or(Vector3(1)));
    }
    // Tweens start after the colour and scale steps, whose StopTweens would otherwise halt them at
    // once.
    if (const StateLook* look = NextLook(state, TweenerAspect); look && look->Tweener) PlayTweens(true);
    if (const StateLook* look = NextLook(state, TweenerModAspect); look && look->TweenerMod)
        PlayTweens(*look->TweenerMod);
    if (const StateLook* look = NextLook(state, ActiveAspect); look && look->Active) node.SetActive(*look->Active);
}

void ButtonState::PlayTweens(bool forward) {
    _playing.clear();
    for (Tween* tween : Widget->GetNode()->GetAll<Tween>()) {
        _playing.emplace_back(tween);
        tween->Play(forward);
        tween->ResetToBeginning();
    }
}

void ButtonState::StopTweens() {
    for (const auto& tween : std::exchange(_playing, {})) {
        if (tween) tween->SetEnabled(false);
    }
}

} // namespace Tarvish
