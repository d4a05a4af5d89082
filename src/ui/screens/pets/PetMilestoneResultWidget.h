// What a picked attribute changed in the pet: bag and speed over the title, three gauges (life, lifespan, vitality)
// and the battle values, each showing the value before and what it gained.
#pragma once

#include "core/shared/Ability.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetGrowth.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <tuple>

namespace Tarvish {

class PetMilestoneGaugeResultWidget;
class RectLayoutComponent;
class TweenerPlayer;
class UILabel;
class UIWidget;

class PetMilestoneResultWidget : public Component, public IUIInitializable {
    COMPONENT(PetMilestoneResultWidget, Component)

public:
    static constexpr float GaugeStepSeconds = 0.3f;

    void Init() override;
    void Set(const Messages::MilestoneResult& result);
    void SetTitleStats(const Messages::MilestoneResult& result);
    void SetGaugeStats(const Messages::MilestoneResult& result);
    void SetBattleStats(const Messages::MilestoneResult& result);
    void PlayAnimation();
    /// Whether the stat grew, its value before and its value now; 0 for what a map lacks.
    static std::tuple<bool, float, float> TryGetChangedStat(const Messages::MilestoneResult& result,
                                                            Shared::Ability::Derived key);

    const ListObjectPool<PetMilestoneGaugeResultWidget>& Gauges() const { return _gaugeResults; }
    UILabel& ContainerSize() const { return *_containerSizeLabel; }
    UILabel& AttackValue() const { return *_attackValueLabel; }

private:
    void OnAwake() override { Init(); }

    Link<UILabel> _containerSizeLabel;
    Link<UILabel> _speedLabel;
    Link<UILabel> _attackLabel;
    Link<UILabel> _defenceLabel;
    Link<UILabel> _accuracyLabel;
    Link<UILabel> _attackValueLabel;
    Link<UILabel> _defenceValueLabel;
    Link<UILabel> _accuracyValueLabel;
    Link<UIWidget> _gaugeWidget;
    Link<PetMilestoneGaugeResultWidget> _gaugeResultWidgetBase;
    Link<TweenerPlayer> _titleTweener;
    Link<TweenerPlayer> _statsTweener;

    Ref<RectLayoutComponent> _layout;
    ListObjectPool<PetMilestoneGaugeResultWidget> _gaugeResults;
    bool _initialized = false;
};

} // namespace Tarvish
