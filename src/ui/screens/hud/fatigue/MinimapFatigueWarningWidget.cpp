/*
 * Shows a warning sprite at the levels BeforeDanger and Danger, and hides it at the others.
 * OnAwake gathers the sprite's alpha tweens, switched off, and OnFatigueLevelChanged runs the one
 * that belongs to the level.
 */
#include "ui/screens/hud/fatigue/MinimapFatigueWarningWidget.h"

#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MinimapFatigueWarningWidget, _fatigueEffectSprite);

void MinimapFatigueWarningWidget::OnAwake() {
    FatigueSystem::Instance()->FatigueLevelChanged.Add(this, &MinimapFatigueWarningWidget::OnFatigueLevelChanged);
    // Only the blink of the level shown runs.
    for (TweenAlpha* tween : _fatigueEffectSprite->GetNode()->GetAll<TweenAlpha>()) {
        tween->SetEnabled(false);
        // The order found here decides which level a tween serves.
        _fatigueEffectTweens.emplace_back(tween);
    }
}

void MinimapFatigueWarningWidget::OnFatigueLevelChanged(FatigueSystem::FatigueLevel level) {
    // Everything is switched off first, so leaving the two warning levels needs no code of its
    // own.
    _fatigueEffectSprite->GetNode()->SetActive(false);
    for (const Ref<TweenAlpha>& tween : _fatigueEffectTweens)
        if (tween) tween->SetEnabled(false);
    using enum FatigueSystem::FatigueLevel;
    if (level != BeforeDanger && level != Danger) return;
    _fatigueEffectSprite->GetNode()->SetActive(true);
    // BeforeDanger gives index 0. With no tween at the index the sprite shows without blinking.
    const auto index = static_cast<std::size_t>(level) - static_cast<std::size_t>(BeforeDanger);
    if (index >= _fatigueEffectTweens.size() || !_fatigueEffectTweens[index]) return;
    _fatigueEffectTweens[index]->ResetToBeginning();
    _fatigueEffectTweens[index]->PlayForward();
}

} // namespace Tarvish
