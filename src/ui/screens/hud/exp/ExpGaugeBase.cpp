/*
 * Turns the player's total experience into bar widths. Refresh reads the experience, Set(exp)
 * turns it into a level and ratio, and the virtual Set stores the target width. An instant Set
 * draws at once; otherwise _currentWidth is left behind for a subclass's OnUpdate to advance with
 * NextWidth.
 */
#include "ui/screens/hud/exp/ExpGaugeBase.h"

#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ExpGaugeBase, _background, _upper, _fillEffect, _fillSpeed, _layout);

// With bounds 100 and 300, 150 experience gives 0.25.
float ExpGaugeBase::Ratio(int exp, int lower, int upper) {
    if (upper == lower) return 0;
    // Clamped, since a record of the server may come before the level's.
    return std::clamp(static_cast<float>(exp - lower) / static_cast<float>(upper - lower), 0.0f, 1.0f);
}

void ExpGaugeBase::OnAwake() {
    UIWidget::OnAwake();
    _upper->SetWidth(0);
    _currentWidth = -1;
    AddOnChange(this, [this] { OnChanged(); });
}

void ExpGaugeBase::OnEnable() {
    UIWidget::OnEnable();
    StatisticsSystem::Instance()->StatisticsUpdated.Add(this, [this] { Refresh(false); });
    Refresh(true);
}

void ExpGaugeBase::OnDisable() {
    // Asks first, as the system may be gone by the time the widget is disabled.
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->StatisticsUpdated.RemoveAll(this);
    UIWidget::OnDisable();
}

void ExpGaugeBase::Refresh(bool instant) {
    if (!StatisticsSystem::HasInstance()) return;
    Set(StatisticsSystem::Instance()->Exp(), instant || UIManager::IsLoadingCurtain());
}

void ExpGaugeBase::Set(int exp, bool instant) {
    const int level = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : -1;
    const auto [lower, upper] = StatisticsSystem::GetExpRange(level);
    // Reaches the subclass's override, so the derived gauges draw in their own way.
    Set(level, Ratio(exp, lower, upper), instant);
}

void ExpGaugeBase::OnChanged() {
    if (_layout) _layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    // Comes last, because the target is computed from the background's width, which the layout and
    // anchors may just have changed. Instant, so a resize does not animate.
    Refresh(true);
}

void ExpGaugeBase::Set(int level, float ratio, bool instant) {
    _beforeWidth = _currentWidth;
    _targetWidth = static_cast<int>(static_cast<float>(_background->Width()) * ratio);
    if (instant) {
        _currentWidth = _targetWidth;
        ShowFilled(*_upper, _currentWidth);
        if (_fillEffect) _fillEffect->GetNode()->SetActive(false);
        return;
    }
    _enableFillEffect = true;
    if (_fillEffect) _fillEffect->GetNode()->SetActive(true);
}

void ExpGaugeBase::ShowFilled(UISprite& sprite, int width) const {
    sprite.SetWidth(width);
    sprite.SetAlpha(width == 0 ? 0.0f : 1.0f);
}

int ExpGaugeBase::NextWidth(float delta) const {
    // Cut to whole units: 400 a second over 0.016 s gives 6. From 97 towards 100 the gap of 3 is
    // smaller, so the bar lands exactly on 100.
    const int step = static_cast<int>(static_cast<float>(_fillSpeed) * delta);
    return _targetWidth - _currentWidth < step ? _targetWidth : _currentWidth + step;
}

} // namespace Tarvish
