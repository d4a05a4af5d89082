// The HUD screen that holds one template of each kind of progress gauge and hands out pooled copies of them.
#pragma once

#include "logic/timers/Timer.h"
#include "ui/framework/screens/UIBase.h"

#include <map>
#include <set>
#include <vector>

namespace Tarvish {

class ProgressGauge;

class ProgressGaugeGroup : public UIBase {
    COMPONENT(ProgressGaugeGroup, UIBase)

public:
    /// Null when no template is of exactly that class.
    ProgressGauge* GetGauge(const ComponentType& type);
    void AddGauge(ProgressGauge* gauge);
    ProgressGauge* Play(const ComponentType& type, const Logic::Timer::TimerPtr& timer);
    template <class T>
    T* Play(const Logic::Timer::TimerPtr& timer) {
        return static_cast<T*>(Play(T::Type, timer));
    }

    /// Gauges handed out and not yet ended.
    std::size_t ActiveCount() const { return _progressGauges.size(); }
    /// The nodes of the gauges that show now, for what must keep clear of them.
    std::vector<const Node*> Shown() const;

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    ProgressGauge* TakeFromPool(const ComponentType& type);
    void ReturnGauge(ProgressGauge* gauge);

    std::vector<Ref<ProgressGauge>> _progressGaugeBase;
    std::set<ProgressGauge*> _progressGauges;
    std::map<const ComponentType*, std::vector<Ref<ProgressGauge>>> _gaugePool;
};

} // namespace Tarvish
