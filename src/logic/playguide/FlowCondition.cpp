#include "logic/playguide/FlowCondition.h"

#include "logic/playguide/PlayGuideSystem.h"

namespace Tarvish::Logic::PlayGuide {

void FlowCondition::TryRegister() {
    if (_isRegistered) return;
    _isRegistered = true;
    OnRegister();
}

void FlowCondition::TryUnregister() {
    if (!_isRegistered) return;
    OnUnregister();
    _isRegistered = false;
}

void FlowCondition::Interrupt() {
    PlayGuideSystem::Instance()->BeginFlow(Name, true);
}

std::shared_ptr<FlowCondition> FlowConditionFactory::Create(const FlowJson& flow, const std::string& name) {
    // The guides of the saved world and the creative island begin their flows by name, from their events.
    auto condition = std::make_shared<ManualCondition>();
    condition->Name = name;
    condition->Param = flow.Param;
    condition->SkipLoad = flow.SkipLoad;
    condition->CanRestart = flow.CanRestart;
    condition->Region = flow.Region;
    return condition;
}

} // namespace Tarvish::Logic::PlayGuide
