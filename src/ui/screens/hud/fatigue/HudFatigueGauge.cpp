/*
 * Drives the fatigue bar on two paths. UpdateBar runs on every update and on FatigueUpdated, and
 * sets the fill, the level marks, the arrow and the strip's speed. ChangeLevel runs when the level
 * changes and starts a chain of colour tweens: the old level's tween plays backwards, then the new
 * one's plays forwards, and BeforeDanger adds one more. The steps are linked by finish handlers
 * and share _arrowFatigueLevel, and each step first clears the handlers left by the one before,
 * save the last, which only follows on.
 */
#include "ui/screens/hud/fatigue/HudFatigueGauge.h"

#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/OnBlurMasking.h"
#include "ui/screens/hud/fatigue/FatigueGaugeScrollSprite.h"
#include "ui/screens/hud/fatigue/FatigueTooltip.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/tweens/TweenColor.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(HudFatigueGauge, _scrollSprite, _scollSpeedModifier, _upper, _upperTweenColors, _fatigueLevelGuides,
                 _arrowSprites, _currentArrow, _movableArrow, _arrowIcon, _arrowIconChangeAnimation, _dangerEffect);

namespace {

constexpr int BeforeDanger = static_cast<int>(FatigueSystem::FatigueLevel::BeforeDanger);
// An index into _upperTweenColors, like the levels: the tween in this slot follows the
// BeforeDanger one.
constexpr int AfterBeforeDangerGroup = 4;

} // namespace

void HudFatigueGauge::ShowDetail() {
    PopupGroup* popups = UIManager::Popup();
    FatigueTooltip* tooltip = popups ? popups->FindTooltip<FatigueTooltip>() : nullptr;
    if (!tooltip) return;
    if (tooltip->IsVisible()) return tooltip->Hide();
    tooltip = popups->Tooltip<FatigueTooltip>();
    // A second touch on the bar closes it, rather than closing and opening it again.
    tooltip->HideIgnoreParent = GetNode();
    tooltip->Show(GetNode()->Get<UIWidget>(), {0, 0});
}

void HudFatigueGauge::OnAwake() {
    if (_upperTweenColors.empty()) {
        const auto tweens = _upper->GetNode()->GetAll<TweenColor>();
        // The tweens are collected only if the template lists none and the node has at least five.
        // Each goes into the slot of its Group, 0 to 4, whatever order they come in; a slot that
        // no tween claims stays empty, which ColorTween's callers allow for.
        if (tweens.size() > MaxFatigueLevel) {
            _upperTweenColors.resize(MaxFatigueLevel + 1);
            for (TweenColor* tween : tweens)
                if (tween->Group >= 0 && tween->Group <= MaxFatigueLevel) _upperTweenColors[tween->Group] = tween;
        }
    }
    if (!_dangerEffect) _dangerEffect = GetNode()->Get<OnBlurMasking>();
    if (_dangerEffect) _dangerEffect->OnBlur(false);
    // A touch on the bar tells what makes fatigue change.
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { ShowDetail(); });
    auto& system = *FatigueSystem::Instance();
    system.FatigueUpdated.Add(this, &HudFatigueGauge::UpdateBar);
    UpdateBar();
    system.FatigueLevelChanged.Add(this, &HudFatigueGauge::ChangeLevel);
    // Events tell only of later changes, so the present level is applied by hand once.
    ChangeLevel(system.CurrentFatigueLevel());
}

void HudFatigueGauge::UpdateBar() {
    auto& system = *FatigueSystem::Instance();
    const Logic::Fatigue& fatigue = system.GetFatigue();
    if (_scrollSprite) _scrollSprite->Speed = system.GetFatigueVelocity() * _scollSpeedModifier;
    // With no gauge from the server yet the bar is empty, not full.
    const float ratio = fatigue.HasGauge() ? std::clamp(fatigue.GetRatio(fatigue.Get()), 0.0f, 1.0f) : 0;
    _upper->SetFillAmount(ratio);
    const float width = static_cast<float>(_upper->Width());
    for (std::size_t i = 0; i < _fatigueLevelGuides.size(); ++i) {
        Node* guide = _fatigueLevelGuides[i].Get();
        if (!guide) continue;
        // Guide 0 marks the start of level 1, as level 0 has no mark. A term of 0.6 on a bar 200
        // wide puts the guide at x = 120; a term of 1 or more would lie at or past the bar's end,
        // so that guide is hidden.
        const float term = system.GetFatigueLevelTerm(static_cast<FatigueLevel>(i + 1));
        Vector3 position = guide->LocalPosition();
        position.x = term * width;
        guide->SetLocalPosition(position);
        guide->SetActive(term < 1);
    }
    if (_movableArrow && _currentArrow) {
        Vector3 position = _currentArrow->LocalPosition();
        // The arrow is placed from the fill's own x: with the fill at 10, a width of 200 and a
        // ratio of 0.5 it stands at 110.
        position.x = _upper->GetNode()->LocalPosition().x + ratio * width;
        _currentArrow->SetLocalPosition(position);
    }
}

TweenColor* HudFatigueGauge::ColorTween(int level) const {
    return level >= 0 && level < std::ssize(_upperTweenColors) ? _upperTweenColors[level].Get() : nullptr;
}

void HudFatigueGauge::DisableColorTweens() {
    for (const Ref<TweenColor>& tween : _upperTweenColors) {
        if (!tween) continue;
        tween->SetEnabled(false);
        // Dropping the handler breaks a chain still under way, so a level that changes midway does
        // not set off the old chain's next step.
        tween->SetOnFinished({});
    }
}

void HudFatigueGauge::ChangeLevel(FatigueLevel level) {
    DisableColorTweens();
    if (TweenColor* shown = ColorTween(_arrowFatigueLevel)) {
        _upper->SetColor(shown->To);
        shown->SetEnabled(true);
        // The handler is given no level: it reads _arrowFatigueLevel when it runs, which is set to
        // the new level further down.
        shown->SetOnFinished({this, &HudFatigueGauge::PlayLevelForward});
        // The factor is put at the end so that the reverse play runs from To back to From,
        // matching the colour just set.
        shown->SetFactor(1);
        shown->PlayReverse();
    }
    if (_dangerEffect) _dangerEffect->OnBlur(level == FatigueLevel::Danger);
    _arrowFatigueLevel = static_cast<int>(level);
    // The icon's animation plays only when the sprite really changes, and a level beyond the list
    // keeps the present icon.
    if (_arrowIcon && _arrowFatigueLevel < std::ssize(_arrowSprites) &&
        _arrowIcon->GetSpriteName() != _arrowSprites[_arrowFatigueLevel]) {
        _arrowIcon->SetSpriteName(_arrowSprites[_arrowFatigueLevel]);
        if (_arrowIconChangeAnimation) {
            _arrowIconChangeAnimation->ResetToBeginning();
            _arrowIconChangeAnimation->PlayForward();
        }
    }
}

void HudFatigueGauge::PlayLevelForward() {
    DisableColorTweens();
    TweenColor* tween = ColorTween(_arrowFatigueLevel);
    if (!tween) return;
    _upper->SetColor(tween->From);
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    // DisableColorTweens has cleared the handlers, so for other levels the chain ends here.
    if (_arrowFatigueLevel == BeforeDanger) tween->SetOnFinished({this, &HudFatigueGauge::PlayAfterBeforeDanger});
}

void HudFatigueGauge::PlayAfterBeforeDanger() {
    TweenColor* tween = ColorTween(AfterBeforeDangerGroup);
    if (!tween) return;
    _upper->SetColor(tween->From);
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

} // namespace Tarvish
