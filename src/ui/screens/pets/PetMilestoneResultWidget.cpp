/*
 * Fills the panel that shows what a milestone result did to the pet's stats. Set prepares the
 * widget if needed, writes the title, gauge and battle texts, updates the layout and then starts
 * the tweens. Each text depends on TryGetChangedStat: a stat that grew shows its old value and the
 * gain, any other just its current value. The gauges come from a pool that SetGaugeStats refills
 * and PlayAnimation walks, so the filling has to come first.
 */
#include "ui/screens/pets/PetMilestoneResultWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetMilestoneGaugeResultWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneResultWidget, _containerSizeLabel, _speedLabel, _attackLabel, _defenceLabel,
                 _accuracyLabel, _attackValueLabel, _defenceValueLabel, _accuracyValueLabel, _gaugeWidget,
                 _gaugeResultWidgetBase, _titleTweener, _statsTweener);

using L10N::T::_;
using Shared::Ability::Derived;

namespace {

constexpr float GaugeMargin = 25;
constexpr int GaugeAreaPadding = 40;
constexpr Color LifeColor{182 / 255.f, 57 / 255.f, 45 / 255.f, 1};

// Looks the key up without inserting it, as the map is const.
float ValueOf(const OrderedMap<Derived, float>& stats, Derived key) {
    const auto found = stats.find(key);
    return found == stats.end() ? 0 : found->second;
}

std::string Duration(float seconds) {
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

} // namespace

void PetMilestoneResultWidget::Init() {
    // Both OnAwake and Set call this, in either order. The flag makes later calls return at once,
    // so gauges already loaded are not cleared again.
    if (std::exchange(_initialized, true)) return;
    _layout = GetNode()->Get<RectLayoutComponent>();
    // The pool gets its template before its own Init and is emptied afterwards, so the first load
    // starts with no gauges.
    _gaugeResults.BaseObject = _gaugeResultWidgetBase.Get();
    _gaugeResults.UseBase = true;
    _gaugeResults.Init();
    _gaugeResults.Clear();
    _attackLabel->SetText(_("공격"));
    _defenceLabel->SetText(_("방어"));
    _accuracyLabel->SetText(_("명중"));
}

std::tuple<bool, float, float> PetMilestoneResultWidget::TryGetChangedStat(const Messages::MilestoneResult& result,
                                                                           Derived key) {
    const float previous = ValueOf(result.OriginalStat, key);
    const float current = ValueOf(result.NewStat, key);
    // A loss counts as unchanged: 100 falling to 90 gives false and the panel shows a plain 90.
    // For stats that are not negative, true also implies a current value above 0, which the gauge
    // ratios rely on when dividing by it. A stat found only in NewStat with 30 gives true, 0 and
    // 30.
    return {current - previous > 0, previous, current};
}

void PetMilestoneResultWidget::Set(const Messages::MilestoneResult& result) {
    Init();
    SetTitleStats(result);
    SetGaugeStats(result);
    SetBattleStats(result);
    // Runs after the texts and the gauge area's height are set, since both can alter the sizes
    // being arranged. The component is optional on the node.
    if (_layout) _layout->UpdateLayout();
    PlayAnimation();
}

void PetMilestoneResultWidget::SetTitleStats(const Messages::MilestoneResult& result) {
    const auto title = [&](UILabel& label, Derived key, const char* icon) {
        const auto [changed, previous, current] = TryGetChangedStat(result, key);
        // Going from 20 to 25 prints 20 followed by an emphasised +5.
        label.SetText(changed ? L10N::T::Format("[icon={0}] {1:0} <em>+{2:0}</em>", icon, previous, current - previous)
                              : L10N::T::Format("[icon={0}] {1:0}", icon, current));
    };
    title(*_containerSizeLabel, Derived::InventoryCapacity, "bg_equip_bag");
    title(*_speedLabel, Derived::Speed, "icon_se_charge");
}

void PetMilestoneResultWidget::SetGaugeStats(const Messages::MilestoneResult& result) {
    // The GetNext calls between BeginLoad and EndLoad fix the order of the gauges, and with it the
    // order in which they animate.
    _gaugeResults.BeginLoad();
    {
        // The ratio is the share of the new maximum the pet had before: 150 growing to 200 gives
        // 0.75. Without growth it is 1.
        const auto [changed, previous, current] = TryGetChangedStat(result, Derived::LifeMax);
        _gaugeResults.GetNext()->Set(_("생명"),
                                     changed ? L10N::T::Format("{0:0} <em>+{1:0}</em>", previous, current - previous)
                                             : L10N::T::Format("{0:0}", current),
                                     changed ? previous / current : 1, LifeColor);
    }
    {
        const auto [changed, previous, current] = TryGetChangedStat(result, Derived::LifeSpan);
        _gaugeResults.GetNext()->Set(
            _("수명"),
            changed ? L10N::T::Format("{0} <em>+{1}</em>", Duration(previous), Duration(current - previous))
                    : Duration(current),
            changed ? previous / current : 1, PresetColor::UIYellow);
    }
    {
        const auto [changed, previous, current] = TryGetChangedStat(result, Derived::HungryMax);
        _gaugeResults.GetNext()->Set(_("활력"),
                                     changed ? L10N::T::Format("{0} <em>+{1}</em>", previous, current - previous)
                                             : L10N::T::Format("{0:0}", current),
                                     changed ? previous / current : 1, PresetColor::UIYellow);
    }
    _gaugeResults.EndLoad();
    // Measured after EndLoad, when the set of gauges is final. The length loses its fraction
    // before the padding is added, so 210.6 makes a height of 250.
    const float length = UIUtility::Reposition(_gaugeResults, {0, -1}, GaugeMargin);
    _gaugeWidget->SetHeight(static_cast<int>(length) + GaugeAreaPadding);
}

void PetMilestoneResultWidget::SetBattleStats(const Messages::MilestoneResult& result) {
    const auto battle = [&](UILabel& label, Derived key) {
        const auto [changed, previous, current] = TryGetChangedStat(result, key);
        label.SetText(changed ? L10N::T::_("{0:0} <em>+{1:0}</em>", previous, current - previous)
                              : L10N::T::_("{0:0}", current));
    };
    battle(*_attackValueLabel, Derived::Attack);
    battle(*_defenceValueLabel, Derived::Defense);
    battle(*_accuracyValueLabel, Derived::Accuracy);
}

void PetMilestoneResultWidget::PlayAnimation() {
    _titleTweener->Play();
    float delay = 0;
    // The delay grows before it is used, so the three gauges start at 0.3, 0.6 and 0.9 seconds.
    // The battle values follow one step later, at 0.3 * (3 + 1) = 1.2.
    for (PetMilestoneGaugeResultWidget* gauge : _gaugeResults) gauge->PlayAnimation(delay += GaugeStepSeconds);
    _statsTweener->Play(GaugeStepSeconds * static_cast<float>(_gaugeResults.Count() + 1));
}

} // namespace Tarvish
