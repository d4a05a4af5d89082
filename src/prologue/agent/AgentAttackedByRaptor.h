// The scripted scene before the fight: behind the rear car's door an agent is taken by the raptor. The door opens,
// the player is frightened and slowed, the door closes again, and the guide tells the player to take the axe.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace Tarvish {

class TriggerDoorController;

class AgentAttackedByRaptor : public Component {
    COMPONENT(AgentAttackedByRaptor, Component)
public:
    void ShowObject(const std::string& name);
    void HideObject(const std::string& name);

private:
    void OnStart() override;
    Routine Play();
    /// The agent is dragged through the open door, out of sight under the next car's roof.
    Routine TakeAgent(float seconds);

    float _beforeAttackedDelay = 2;
    float _doorDelayBegin = 0.5f;
    float _doorOpeningDelay = 9;
    float _getAxeMsgDelay = 2;
    std::string _targetDoorName = "Trigger_train_06_door_02";
    std::string _motionName = "AgentAttackedByRaptor";
    /// Where the agent is dragged, in the world.
    Vector3 _takenTo{0.0f};
    Ref<TriggerDoorController> _targetDoor;
};

} // namespace Tarvish
