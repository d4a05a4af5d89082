/*
 * Once a frame, this reads the fingers, the mouse and the keys, casts each pointer through the
 * cameras to find the node under it, and feeds one PointerTracker per mouse button or finger,
 * which works out presses, drags and clicks. All EventCameras share two variables here: the list
 * of enabled cameras and the pointers. Only the first camera in the list runs the frame, so a
 * second one does not deliver everything twice. Keys come last, so they reach the node that a
 * press in the same frame has selected.
 */
#include "ui/toolkit/events/EventCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "ui/toolkit/events/PointerTracker.h"
#include "ui/toolkit/events/UICollider.h"

#include <algorithm>
#include <array>
#include <map>

namespace Tarvish {
namespace {

constexpr float ScrollPerNotch = 0.1f;
constexpr int BeforeTheGame = -1000;

struct Pointers {
    std::array<PointerTracker, 3> Buttons;
    std::map<int, PointerTracker> Fingers;
    Pointer* Current = nullptr;
    Ref<Node> Selected;
    Ref<Node> Hovered;
    Vector2 LastPosition{};
    // A mouse that has never been used rests in a corner, where it should not hover.
    bool MouseInUse = false;
};

std::vector<EventCamera*> cameras;
Pointers pointers;

// Current is set only around the update, which is how CancelClick, TakePress and
// IsReleaseCancelled find their pointer when a handler calls them. The position is also stored in
// the frame of the release, when isDown is already false but the tracker still says down.
void Deliver(PointerTracker& tracker, int id, Vector2 position, bool isDown, Node* over) {
    if (isDown || tracker.State.IsDown) pointers.LastPosition = position;
    tracker.State.Id = id;
    pointers.Current = &tracker.State;
    tracker.Update(position, isDown, over);
    pointers.Current = nullptr;
}

void SetHovered(Node* node) {
    Node* previous = pointers.Hovered;
    if (node == previous) return;
    // Stored before anyone is told, so a handler that asks for HoveredObject gets the new node.
    // The old node hears that it was left before the new one hears that it was entered.
    pointers.Hovered = node;
    for (const auto& [target, isOver] : {std::pair{previous, false}, {node, true}}) {
        if (!target) continue;
        EventCamera::Hovered.Raise(target, isOver);
        NotifyHandlers(target, &PointerHandler::OnHover, isOver);
    }
}

Vector2 Remapped(Vector2 position, bool down) {
    return EventCamera::PointerRemap ? EventCamera::PointerRemap(position, down) : position;
}

void ProcessMouse() {
    const Vector2 position =
        Remapped(Input::MousePosition(), Input::IsHeld(KeyCode::Mouse0) || Input::IsHeld(KeyCode::Mouse1));
    const bool moved = Input::MouseDelta() != Vector2();
    const bool turned = Input::Wheel().y != 0;
    pointers.MouseInUse |= moved || turned || Input::IsHeld(KeyCode::Mouse0) || Input::IsHeld(KeyCode::Mouse1);
    if (moved) pointers.LastPosition = position;
    const Ref<Node> over = pointers.MouseInUse ? EventCamera::Raycast(position) : nullptr;

    // While a button is held, only what it went down on lights up.
    Pointer& left = pointers.Buttons.front().State;
    // Hover and scroll handlers see the left button as the current pointer; Deliver clears it
    // again below.
    pointers.Current = &left;
    // The trackers are updated further down, so IsDown is still last frame's. With the button held
    // since node A, moving onto B lights nothing, and moving back lights A again.
    const bool lit = !EventCamera::MouseIsFinger && (!left.IsDown || left.Pressed.Get() == over.Get());
    SetHovered(lit ? over.Get() : nullptr);
    if (turned) PointerTracker::Scroll(over, Input::Wheel().y * ScrollPerNotch);
    for (int button = 0; PointerTracker & tracker : pointers.Buttons) {
        // Buttons 0, 1 and 2 get the ids -1, -2 and -3; IsPressTaken reverses this.
        Deliver(tracker, Pointer::LeftButton - button, position, Input::IsHeld(MouseButton(button)), over);
        ++button;
    }
}

void ProcessFingers() {
    for (const Touch& touch : Input::Touches()) {
        // Fingers are handled before the mouse, so after a touch the mouse must move, turn its
        // wheel or hold a button to hover again.
        pointers.MouseInUse = false;
        const bool down = touch.State != Touch::Phase::Ended;
        const Vector2 position = Remapped(touch.Position, down);
        // The entry is made at a finger's first touch and stays after it lifts. IsPressTaken can
        // thus still answer for it, and a second tap with the same number can become a double
        // click.
        Deliver(pointers.Fingers[touch.FingerId], touch.FingerId, position, down, EventCamera::Raycast(position));
    }
}

void ProcessKeys() {
    for (const KeyCode key : Input::KeysDown()) {
        if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6) continue;
        // The selection is asked for twice because a subscriber to KeyPressed may change it before
        // the handlers are told.
        EventCamera::KeyPressed.Raise(EventCamera::SelectedObject(), key);
        NotifyHandlers(EventCamera::SelectedObject(), &PointerHandler::OnKey, key);
    }
}

} // namespace

DEFINE_COMPONENT(EventCamera);

Camera* EventCamera::GetCamera() const {
    if (!_camera) _camera = GetNode()->Get<Camera>();
    return _camera;
}

const std::vector<EventCamera*>& EventCamera::List() {
    return cameras;
}

Camera* EventCamera::MainCamera() {
    // Looked up once, at the first call, and kept for the life of the process.
    static const int layer = LayerNamed("UI");
    for (const EventCamera* events : cameras)
        if (Camera* camera = events->GetCamera(); camera && camera->Mask.Contains(layer)) return camera;
    return cameras.empty() ? nullptr : cameras.front()->GetCamera();
}

Node* EventCamera::Raycast(Vector2 screenPosition) {
    Node* hit = nullptr;
    const Camera* front = nullptr;
    for (const EventCamera* events : cameras) {
        const Camera* camera = events->GetCamera();
        // Only a camera that hit something becomes the front one, so a higher camera with nothing
        // there lets lower ones through. After a hit at order 1, cameras of order 1 or 0 are
        // skipped: on a tie, the first in the list wins.
        if (!camera || !camera->IsEnabled() || (front && camera->Order <= front->Order)) continue;
        if (Node* node = UICollider::Pick(*camera, screenPosition)) {
            hit = node;
            front = camera;
        }
    }
    return hit;
}

bool EventCamera::IsOverUI() {
    const auto holds = [](const PointerTracker& tracker) { return tracker.State.IsDown && tracker.State.Pressed; };
    return HoveredObject() || std::ranges::any_of(pointers.Buttons, holds) ||
           std::ranges::any_of(pointers.Fingers, [&](const auto& finger) { return holds(finger.second); });
}

Node* EventCamera::SelectedObject() {
    return pointers.Selected && pointers.Selected->IsActive() ? pointers.Selected.Get() : nullptr;
}
Node* EventCamera::HoveredObject() {
    return pointers.Hovered && pointers.Hovered->IsActive() ? pointers.Hovered.Get() : nullptr;
}

void EventCamera::SetSelectedObject(Node* node) {
    Node* previous = pointers.Selected;
    if (node == previous) return;
    // Stored before the handlers run, since they may select again. If A loses the selection to B
    // and A's handler selects C, the inner call tells B false and C true, and the check below then
    // keeps B from hearing true.
    pointers.Selected = node;
    NotifyHandlers(previous, &PointerHandler::OnSelect, false);
    // Losing the selection may have passed it on to yet another node.
    if (pointers.Selected.Get() == node) NotifyHandlers(node, &PointerHandler::OnSelect, true);
}

Pointer* EventCamera::CurrentTouch() {
    return pointers.Current;
}
bool Pointer::IsReleaseCancelled() {
    const Pointer* touch = EventCamera::CurrentTouch();
    return touch && !touch->IsDown && touch->Cancelled;
}

Vector2 EventCamera::LastEventPosition() {
    return pointers.LastPosition;
}

Vector3 EventCamera::LastWorldPosition() {
    const Camera* camera = MainCamera();
    // The point is flattened onto the plane z = 0, the one that UICollider::Pick tests as well.
    // Without a camera the result is the origin.
    return camera ? Vector3(Vector2(camera->ScreenToWorld({pointers.LastPosition, 0})), 0) : Vector3();
}

void EventCamera::ForgetPointers() {
    pointers = {};
}

void EventCamera::CancelClick() {
    // The cancellation lasts for one press: the tracker's next press sets the notification back to
    // Always.
    if (pointers.Current) pointers.Current->ClickNotification = Pointer::Click::None;
}

void EventCamera::TakePress() {
    if (pointers.Current) pointers.Current->Taken = true;
}

bool EventCamera::IsPressTaken(int pointerId) {
    if (pointerId < 0) {
        // Id -3 gives -1 + 3 = 2, the middle button; an id below that falls outside the array and
        // counts as not taken.
        const int button = Pointer::LeftButton - pointerId;
        return button < static_cast<int>(pointers.Buttons.size()) && pointers.Buttons[button].State.Taken;
    }
    const auto finger = pointers.Fingers.find(pointerId);
    return finger != pointers.Fingers.end() && finger->second.State.Taken;
}

// The pointers are reset only for the first camera, and not during a delivery, since the tracker
// being updated lives inside them.
void EventCamera::OnEnable() {
    // A new interface knows nothing of what was held on the last one.
    if (cameras.empty() && !pointers.Current) pointers = {.LastPosition = pointers.LastPosition};
    cameras.push_back(this);
}

void EventCamera::OnDisable() {
    // The order of the rest is kept, so when the first camera goes, the next one takes over the
    // frame.
    std::erase(cameras, this);
}

int EventCamera::UpdateOrder() const {
    return BeforeTheGame;
}

void EventCamera::OnUpdate() {
    if (cameras.front() != this) return;
    // A selected node that went inactive is dropped for good, without OnSelect, so it is not
    // selected again when it comes back.
    if (!SelectedObject()) pointers.Selected = nullptr;
    ProcessFingers();
    ProcessMouse();
    ProcessKeys();
}

} // namespace Tarvish
