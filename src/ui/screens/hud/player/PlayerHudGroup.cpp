/*
 * Turns taps on the three gauges into a walk through their tooltips. The first tap explains the
 * gauge that was hit; a tap within five seconds of the last explains the next gauge in turn,
 * wherever it lands. A selection box flashes around the gauge being explained.
 */
#include "ui/screens/hud/player/PlayerHudGroup.h"

#include "engine/base/Time.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerHudGroup, _selectedBox, _bottomLine);

void PlayerHudGroup::StartVariant() {
    for (Node* gauge : {LifeGauge(), EnergyGauge(), FatigueGauge()})
        PointerEvents::Get(gauge)->Clicked.Add(this, &PlayerHudGroup::OnClickHudGauge);
}

void PlayerHudGroup::SetBottomLineVisible(bool visible, const std::string& key) {
    for (const Ref<VisibleController>& part : _bottomLine)
        if (part) part->SetVisible(visible, key);
}

// Goes round from life to energy to fatigue and back to life; any other node leads to life.
Node* PlayerHudGroup::After(Node* gauge) const {
    if (gauge == LifeGauge()) return EnergyGauge();
    if (gauge == EnergyGauge()) return FatigueGauge();
    return LifeGauge();
}

void PlayerHudGroup::OnClickHudGauge(Node* tapped) {
    const float now = static_cast<float>(Time::Now());
    Node* gauge = tapped;
    // A tap on energy at second 10 shows energy and notes fatigue as next. A tap on life at 14
    // then shows fatigue and renews the wait until 19; a tap at 20 is too late and shows the gauge
    // it hits.
    if (_nextVisibleGaugeTooltip && now <= _lastGaugeTooltipTime + TooltipSeconds)
        gauge = _nextVisibleGaugeTooltip.Get();
    _lastGaugeTooltipTime = now;
    _nextVisibleGaugeTooltip = After(gauge);
    ShowGaugeTooltip(gauge, TooltipSeconds);
    ShowSelectedBox(gauge);
}

void PlayerHudGroup::ShowSelectedBox(Node* gauge) {
    if (!_selectedBox || !gauge) return;
    const UIWidget* widget = UIUtility::NeededOn<UIWidget>(gauge, "to put the selection box around");
    if (!widget) return;
    Node* box = _selectedBox->GetNode();
    // Goes through world space because the gauge and the box may have different parents.
    const Vector3 world = gauge->ToWorld(widget->LocalCenter());
    box->SetLocalPosition(box->Parent() ? box->Parent()->ToLocal(world) : world);
    const int width = widget->Width() + SelectionMargin;
    const int height = widget->Height() + SelectionMargin;
    if (auto* frame = box->Get<UIWidget>()) frame->SetDimensions(width, height);
    box->SetActive(true);
    // The last flash faded the box to 0, so it has to be made opaque before it fades again.
    if (auto* frame = box->Get<UIWidget>()) frame->SetAlpha(1);
    TweenAlpha::Begin(box, 0.6f, 0);
    auto* grow = TweenScale::Begin(box, 0.3f, Vector3(1));
    // Starts the box at the gauge's own size: a gauge 190 wide gets a box of 200, which starts at
    // 1 - 10 / 200 = 0.95 and grows to 1.
    grow->From =
        Vector3(1 - static_cast<float>(SelectionMargin) / width, 1 - static_cast<float>(SelectionMargin) / height, 1);
    // From is set after Begin, so the tween is put back to its start to take it up.
    grow->ResetToBeginning();
    grow->PlayForward();
}

} // namespace Tarvish
