/*
 * Plays one effect at a time and keeps at most one more in _next. Play starts an effect directly
 * when none is running; otherwise OnUpdate starts the waiting one after OnFinish has cleared
 * _isPlaying and while no pause is set.
 */
#include "ui/screens/warpaccelerator/WarpAcceleratorEffects.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorEffects, _effects);

void WarpAcceleratorEffects::Init() {
    for (const Effect& effect : _effects)
        if (effect.Tween) effect.Tween->GetNode()->SetActive(false);
}

void WarpAcceleratorEffects::Play(Kind kind, const Messages::WarpAccelerator& info) {
    const Item item{kind, info};
    if (_isPlaying) {
        _next = item;
        return;
    }
    PlayNow(item);
}

void WarpAcceleratorEffects::OnUpdate() {
    if (_isPause || _isPlaying || !_next) return;
    // The slot is emptied before the effect starts, so an item is played once, even if PlayNow
    // finds no tween for it.
    const Item item = *std::exchange(_next, std::nullopt);
    PlayNow(item);
}

void WarpAcceleratorEffects::PlayNow(const Item& item) {
    const auto index = static_cast<std::size_t>(item.Of);
    // A kind without an effect is dropped before _isPlaying is set; otherwise no OnFinish would
    // come to free the lane.
    if (index >= _effects.size() || !_effects[index].Tween) return;
    const Effect& effect = _effects[index];
    Node* visual = effect.Tween->GetNode();
    visual->SetActive(true);
    // An ended phase is shown as one less than CurrentPhase: a state at phase 3 announces the end
    // of phase 2. The other kinds show no number.
    const std::optional<int> phase = item.Of == Kind::Start ? std::optional(item.Info.CurrentPhase)
                                     : item.Of == Kind::End ? std::optional(item.Info.CurrentPhase - 1)
                                                            : std::nullopt;
    if (phase) {
        if (Node* holder = visual->FindDescendant("_Phase"))
            if (auto* label = holder->Get<UILabel>()) label->SetText(L10N::T::_("{0} 단계", *phase));
    }
    // Set before the tween starts, so that OnFinish has the last word even if it is called at
    // once.
    _isPlaying = true;
    effect.Tween->Play(true, {this, &WarpAcceleratorEffects::OnFinish});
    if (!effect.Sound.Path.empty()) SoundManager::PlayEvent(effect.Sound.Path);
}

void WarpAcceleratorEffects::OnFinish() {
    _isPlaying = false;
    for (const Effect& effect : _effects)
        if (effect.Tween) effect.Tween->GetNode()->SetActive(false);
}

} // namespace Tarvish
