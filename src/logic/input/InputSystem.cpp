/*
 * Runs the devices once a frame in a fixed order and passes their commands to the handlers, from
 * the highest priority to the lowest. Touch comes first, and a frame that it takes is kept from
 * the virtual stick, while keyboard and mouse run regardless. The move lock is a state for others
 * to query, which dispatching ignores. The late update drops ended touches and the mark of manual
 * movement.
 */
#include "logic/input/InputSystem.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "logic/input/InputDraw.h"
#include "logic/input/InputGamepad.h"
#include "logic/input/InputGesture.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputMouse.h"
#include "logic/input/InputTouch.h"
#include "logic/input/InputVirtualStick.h"
#include "ui/screens/devtools/DevelopmentConsoleGroup.h"
#include "ui/toolkit/text/UIInput.h"

#include <algorithm>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(InputSystem);

// The devices receive a system that is still being built: the handler map is declared after them,
// so their constructors must not register handlers or dispatch.
InputSystem::InputSystem()
    : Touch(std::make_unique<InputTouch>(*this)), Draw(std::make_unique<InputDraw>(*this)),
      Gesture(std::make_unique<InputGesture>(*this)), Keyboard(std::make_unique<InputKeyboard>(*this)),
      Gamepad(std::make_unique<InputGamepad>(*this)), Mouse(std::make_unique<InputMouse>(*this)) {}
// Defined here because the header merely declares the device classes, and unique_ptr needs the
// complete types to delete them.
InputSystem::~InputSystem() = default;

void InputSystem::OnAwake() {
    Keyboard->InitShortcut();
    Keyboard->ClaimLayer(InputLayer::TitleUI, {this, &GameManager::IsTitleScene});
    Keyboard->ClaimLayer(InputLayer::InputText, {this, [] {
                                                     const UIInput* field = UIInput::Selection();
                                                     // A field can stay selected while its node is
                                                     // inactive, and must not claim the keys then.
                                                     return field && field->GetNode()->IsActive();
                                                 }});
}

void InputSystem::OnUpdate() {
    if (!Application::IsFocused()) return;
    if (DevelopmentConsoleGroup::HoldsPointer()) return;
    const Camera* camera = Camera::ForLayer(LayerNamed("Default"));
    Touch->ProcessBegin();
    // The order is the precedence: the first consumer to answer true keeps the later ones from
    // running at all in this frame.
    const bool isTouchTaken = (_drawMode && camera && Draw->Process(Touch->Events(), *camera)) ||
                              Touch->ProcessTouch() || Touch->ProcessPickingAction(camera) ||
                              Gesture->Process(Touch->Events());
    Draw->HandOverPoints();
    if (!isTouchTaken && AllowVirtualStickMove) InputVirtualStick::Process(*this);
    Keyboard->Process();
    Gamepad->Process(!isTouchTaken && AllowJoystickMove);
    Mouse->ProcessWheel();
    if (camera && !Platform::Instance().IsMobile()) Mouse->ProcessButtons(*camera);
}

void InputSystem::OnLateUpdate() {
    Touch->ProcessEnd();
    _movedByManual = false;
}

// Creates the entry on first use. A std::map keeps its elements in place, so a handler may
// register for another command during a dispatch.
InputSystem::Handlers& InputSystem::HandlersOf(InputCommand command, Priority priority) {
    return _handlers[command][static_cast<int>(priority)];
}

void InputSystem::Dispatch(const InputCommandMessage& message) {
    // Saving the flag gives a nested dispatch a fresh start and keeps its stop from leaking out:
    // if the inner one is stopped, the outer still reaches its lower priorities.
    const bool outer = std::exchange(_stopPropagation, false); // A handler may dispatch a command of its own.
    for (const Handlers& handlers : _handlers[message.Command]) {
        if (!_stopPropagation) handlers.Raise(message);
    }
    _stopPropagation = outer;
}

bool InputSystem::MoveLock() const {
    // Both halves must hold: a holder's lock has an infinite deadline, yet ends as soon as the
    // last holder is gone.
    return Time::Now() < _moveLockedUntil &&
           (_isMoveLockHeldByNone || std::ranges::any_of(_moveLockHolders, &Lifetime::IsAlive));
}

void InputSystem::SetMoveLock(bool locked, const Owner* holder) {
    if (!locked) {
        _moveLockedUntil = 0;
        _isMoveLockHeldByNone = false;
        _moveLockHolders.clear();
        return;
    }
    if (!holder) return MoveLockTimer(0);
    // Dead holders are dropped here, so the list doesn't grow with each object that ever took a
    // lock.
    std::erase_if(_moveLockHolders, [](const Lifetime& life) { return !life.IsAlive(); });
    // A holder that locks twice is listed once.
    if (std::ranges::find(_moveLockHolders, holder->GetLifetime()) == _moveLockHolders.end())
        _moveLockHolders.push_back(holder->GetLifetime());
    _moveLockedUntil = std::numeric_limits<double>::infinity();
    MoveLocked.Raise();
}

void InputSystem::MoveLockTimer(float duration) {
    // At time 100 a duration of 2 locks until 102, and a duration of 0 gives an infinite deadline.
    _moveLockedUntil = duration > 0 ? Time::Now() + duration : std::numeric_limits<double>::infinity();
    _isMoveLockHeldByNone = true;
    MoveLocked.Raise();
}

void InputSystem::MoveManually(Vector2 tilt) {
    // Set before the dispatch, so that the handlers of Move already see it.
    _movedByManual = true;
    // A tilt of (0, 1) becomes (1, 0, 1), scaled to about (0.71, 0, 0.71). Normalizing drops the
    // strength of the tilt.
    Dispatch(
        {.Command = InputCommand::Move, .MoveDirection = Normalized(Vector3(tilt.x + tilt.y, 0, tilt.y - tilt.x))});
}

void InputSystem::SetDrawMode(bool on) {
    // The new mode is stored before the event is raised, and setting the same mode again raises
    // nothing.
    if (std::exchange(_drawMode, on) != on) DrawModeChanged.Raise(on);
}

std::string InputSystem::GetKeyCaption(InputCommand command, InputLayer layer) {
    return HasInstance() ? Instance()->Keyboard->GetKeyCaption(command, layer) : std::string();
}

} // namespace Tarvish
