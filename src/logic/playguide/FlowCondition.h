// What starts a guide flow: a condition that watches the game until the flow's moment comes.
#pragma once

#include "logic/playguide/Flow.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {
class IItemEvaluator;
}

namespace Tarvish::Logic::PlayGuide {

class FlowCondition : public Owner {
public:
    virtual ~FlowCondition() = default;

    std::string Param;
    bool SkipLoad = false;
    bool CanRestart = false;
    std::optional<FlowRegion> Region;
    /// The flow that it starts.
    std::string Name;

    void TryRegister();
    void TryUnregister();
    /// Its moment has come: the guide begins the flow, which discards this condition.
    void Interrupt();
    /// The item test that `Param` writes, built on the first read and kept.
    const IItemEvaluator& TagEval();

    virtual void Process() {}

protected:
    virtual void OnRegister() {}
    virtual void OnUnregister() {}

private:
    std::shared_ptr<const IItemEvaluator> _tagEval;
    bool _isRegistered = false;
};

/// Its flow starts only when other code begins it by name.
class ManualCondition : public FlowCondition {};

namespace FlowConditionFactory {
/// Never null: a type that it does not know makes a manual condition.
std::shared_ptr<FlowCondition> Create(const FlowJson& flow, const std::string& name);
} // namespace FlowConditionFactory

} // namespace Tarvish::Logic::PlayGuide
