#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/ProgressGauge.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ProgressGaugeGroup);

namespace {

/// How much of a gauge shows where the name of a player in front of what it times lies over it.
constexpr float UnderNameRatio = 0.2f;

} // namespace

void ProgressGaugeGroup::OnAwake() {
    Base::OnAwake();
    for (ProgressGauge* gauge : GetNode()->GetAllInChildren<ProgressGauge>(Inactive::Include)) {
        gauge->GetNode()->SetActive(false);
        _progressGaugeBase.emplace_back(gauge);
    }
    SetChildrenActive(true);
}

ProgressGauge* ProgressGaugeGroup::GetGauge(const ComponentType& type) {
    ProgressGauge* gauge = TakeFromPool(type);
    if (!gauge) return nullptr;
    AddGauge(gauge);
    gauge->GetNode()->SetActive(true);
    return gauge;
}

void ProgressGaugeGroup::AddGauge(ProgressGauge* gauge) {
    if (!gauge || !_progressGauges.insert(gauge).second) return;
    gauge->Ended = {this, &ProgressGaugeGroup::ReturnGauge};
}

ProgressGauge* ProgressGaugeGroup::Play(const ComponentType& type, const Logic::Timer::TimerPtr& timer) {
    ProgressGauge* gauge = GetGauge(type);
    if (gauge) gauge->Play(timer);
    return gauge;
}

ProgressGauge* ProgressGaugeGroup::TakeFromPool(const ComponentType& type) {
    auto& stack = _gaugePool[&type];
    ProgressGauge* gauge = nullptr;
    while (!stack.empty() && !gauge) {
        gauge = stack.back().Get();
        stack.pop_back();
    }
    if (!gauge) {
        const auto found = std::ranges::find_if(
            _progressGaugeBase, [&](const Ref<ProgressGauge>& base) { return base && &base->GetType() == &type; });
        if (found == _progressGaugeBase.end()) return nullptr;
        Node* original = (*found)->GetNode();
        Node* copy = original->Clone(original->Parent());
        gauge = copy->Get<ProgressGauge>();
    }
    gauge->IsPooledGauge = true;
    gauge->GetNode()->SetActive(true);
    return gauge;
}

void ProgressGaugeGroup::OnLateUpdate() {
    // The gauges hang over the things they time, and are drawn over the names; but the name of a player who stands in
    // front of such a thing is what the eye reads first, so the gauge gives way where that name lies over it.
    const auto* plates = UIManager::FindMade<PlayerFloatingGroup>();
    for (ProgressGauge* gauge : _progressGauges) {
        if (!gauge || !gauge->GetNode()->IsActive()) continue;
        const std::optional<float> depth = gauge->Depth();
        bool underName = false;
        if (plates && depth)
            if (const std::optional<Box2> drawn = gauge->DrawnIn(plates->GetNode()))
                underName = plates->NearerNameOver(Rect::FromCorners(drawn->Min, drawn->Max), *depth);
        gauge->Widget()->SetVisibleRatio(underName ? UnderNameRatio : 1);
    }
}

void ProgressGaugeGroup::ReturnGauge(ProgressGauge* gauge) {
    _progressGauges.erase(gauge);
    gauge->Widget()->SetVisibleRatio(1);
    if (!gauge->IsPooledGauge) return;
    _gaugePool[&gauge->GetType()].emplace_back(gauge);
    gauge->GetNode()->SetActive(false);
}

std::vector<const Node*> ProgressGaugeGroup::Shown() const {
    std::vector<const Node*> shown;
    for (ProgressGauge* gauge : _progressGauges)
        if (gauge && gauge->GetNode()->IsActive()) shown.push_back(gauge->GetNode());
    return shown;
}

} // namespace Tarvish
