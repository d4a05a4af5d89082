// The prologue's story triggers that act on other objects: switching objects on or off, calling a step by name, and
// the train's doors, which open as a player walks up and close behind.
#pragma once

#include "audio/SoundTypes.h"
#include "core/scene/Singleton.h"
#include "engine/scene/Routine.h"
#include "prologue/script/ScriptMessage.h"
#include "prologue/triggers/TriggerOnce.h"

#include <string>
#include <vector>

namespace Tarvish {

/// After a delay, switches the listed objects on, or off.
class TriggerActivateTarget : public TriggerOnce {
    COMPONENT(TriggerActivateTarget, TriggerOnce)
private:
    bool TriggerEntered(Collider& other) override;
    Routine Apply(float delay);

    std::vector<Ref<Node>> _targetObjects;
    bool _activateTarget = true;
    float _delay = 0;
};

/// Sends a named step to its target as a player walks in, and another as they walk out.
class TriggerCallFunction : public TriggerOnce {
    COMPONENT(TriggerCallFunction, TriggerOnce)
private:
    bool TriggerEntered(Collider& other) override;
    bool TriggerExited(Collider& other) override;

    Ref<Node> _targetObj;
    std::string _onTriggerEnter;
    std::string _onTriggerExit;
};

/// A scripted moment that lasts a while: it begins as a player walks in, or by the message "BeginEvent".
class TriggerTimedEvent : public TriggerOnce, public IScriptMessageReceiver {
    COMPONENT(TriggerTimedEvent, TriggerOnce)
public:
    virtual void BeginEvent() = 0;
    virtual void EndEvent() = 0;
    bool ReceiveScriptMessage(std::string_view name) override;

protected:
    /// Ends the moment once its time is up.
    void EndLater();

    float _duration = 3;

private:
    bool TriggerEntered(Collider& other) override;
};

/// The camera looks at a point for a while, then comes back to the player; then a step of the prologue manager.
class TriggerPanningCamera : public TriggerTimedEvent {
    COMPONENT(TriggerPanningCamera, TriggerTimedEvent)
public:
    void BeginEvent() override;
    void EndEvent() override;

private:
    float _cameraPanningTime = 0.3f;
    float _cameraReturningTime = 0.3f;
    float _fovRatio = 1;
    float _fovTime = 0.3f;
    float _fovReturningTime = 0.3f;
    Vector3 _cameraTargetPosRel{100, 100, 100};
    std::string _onFinishCmd;
};

/// The player cannot walk for a while.
class TriggerPlayerMoveLock : public TriggerTimedEvent {
    COMPONENT(TriggerPlayerMoveLock, TriggerTimedEvent)
public:
    void BeginEvent() override;
    void EndEvent() override;
};

/// Moves the local player to a place; a place left at zero is the trigger's own.
class TriggerTeleport : public TriggerOnce {
    COMPONENT(TriggerTeleport, TriggerOnce)
private:
    void OnAwake() override;
    bool TriggerEntered(Collider& other) override;

    Vector3 _teleportTo{0.0f};
};

/// A door of the train: it opens as a player walks up and closes as they leave, every time.
class TriggerDoorController : public Component {
    COMPONENT(TriggerDoorController, Component)
public:
    NESTED_ENUM(DoorStyle, RotateDoor, SlidingDoor);

    void DoorOpen();
    void DoorClose();
    /// The door's closed place is where it stands now.
    void SetTargetDoor(Node& door);
    bool IsOpen() const { return _open; }

private:
    void OnAwake() override;
    void Move(bool open);

    Ref<Node> _targetDoor;
    Vector3 _destAngles{0, 0, 90};
    Vector3 _destSlides{150, 0, 0};
    Vector3 _initDoorPos{0.0f};
    SoundEventType _doorOpenSound;
    SoundEventType _doorCloseSound;
    DoorStyle _doorStyle = DoorStyle::SlidingDoor;
    float _duration = 0.5f;
    RoutineHandle _motion;
    bool _open = false;
};

/// Binds the door triggers below it to the train model's doors of the same name without "Trigger_".
class TriggersManager : public Singleton<TriggersManager> {
    COMPONENT(TriggersManager, Singleton)
private:
    void OnStart() override;
};

} // namespace Tarvish
