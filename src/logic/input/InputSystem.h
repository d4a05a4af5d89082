// Turns the devices into commands and hands each to its handlers, by priority. Game code never reads a device itself.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "logic/input/InputCommand.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Tarvish {

class InputDraw;
class InputGamepad;
class InputGesture;
class InputKeyboard;
class InputMouse;
class InputTouch;

class InputSystem : public GameSystem<InputSystem> {
    COMPONENT(InputSystem, GameSystem)
public:
    NESTED_ENUM(Priority, Highest, Higher, Default, Lower, Lowest);

    InputSystem();
    ~InputSystem() override;

    static inline bool IsMouseButtonReversed = false;

    /// `handler` is a function or a method of `owner`, and takes the message or nothing.
    template <class T, class Handler>
    void On(InputCommand command, T* owner, Handler handler, Priority priority = Priority::Default) {
        HandlersOf(command, priority).Add(owner, handler);
    }
    template <class Method>
    void Off(InputCommand command, const Owner* owner, Method method, Priority priority = Priority::Default) {
        HandlersOf(command, priority).Remove(owner, method);
    }
    /// Keeps the command that is being handled from the lower priorities.
    void StopPropagation() { _stopPropagation = true; }
    void Dispatch(const InputCommandMessage& message);

    /// Those who move the player look at the lock; commands are sent regardless.
    bool MoveLock() const;
    /// A lock taken for a holder lapses once no holder is left, since whatever was to lift it may have gone with its
    /// holder; one taken for none waits to be lifted. Lifting it lifts every lock.
    void SetMoveLock(bool locked, const Owner* holder = nullptr);
    /// A duration of zero or less locks until it is unlocked.
    void MoveLockTimer(float duration);
    Event<> MoveLocked;

    /// Sends Move for a tilt of the stick or the keys, turned to suit the camera's diagonal view.
    void MoveManually(Vector2 tilt);
    /// Whether that has happened in this frame.
    bool MovedByManual() const { return _movedByManual; }
    bool AllowJoystickMove = true;
    bool AllowVirtualStickMove = true;

    /// While it is on, a finger draws on the ground instead of moving the player.
    bool DrawMode() const { return _drawMode; }
    void SetDrawMode(bool on);
    Event<bool> DrawModeChanged;

    /// Empty when there is no input system.
    static std::string GetKeyCaption(InputCommand command, InputLayer layer = InputLayer::All);

    // The devices, each in its own header.
    const std::unique_ptr<InputTouch> Touch;
    const std::unique_ptr<InputDraw> Draw;
    const std::unique_ptr<InputGesture> Gesture;
    const std::unique_ptr<InputKeyboard> Keyboard;
    const std::unique_ptr<InputGamepad> Gamepad;
    const std::unique_ptr<InputMouse> Mouse;

private:
    using Handlers = Event<const InputCommandMessage&>;

    /// After the interface has seen the pointer, before the player's controller.
    int UpdateOrder() const override { return -500; }
    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Handlers& HandlersOf(InputCommand command, Priority priority);

    std::map<InputCommand, std::array<Handlers, static_cast<int>(Priority::Lowest) + 1>> _handlers;
    bool _stopPropagation = false;
    double _moveLockedUntil = 0;
    /// Whether a lock was taken for none, or by the timer; else it lasts only while one of its holders does.
    bool _isMoveLockHeldByNone = false;
    std::vector<Lifetime> _moveLockHolders;
    bool _movedByManual = false;
    bool _drawMode = false;
};

} // namespace Tarvish
