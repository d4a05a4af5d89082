// Turns the mouse, fingers and keys into notifications to the interface nodes that its camera draws.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/Pointer.h"

#include <vector>

namespace Tarvish {

class Camera;

/// Its state is that of the whole process. The notifications go out first thing in each frame's updates; see
/// PointerHandler for what they are.
class EventCamera : public Component {
    COMPONENT(EventCamera, Component)

public:
    /// Raised before the node's own handlers; the node is null where the pointer is over nothing.
    static inline Event<Node*, bool> Pressed;
    static inline Event<Node*> Clicked;
    static inline Event<Node*, Vector2> Dragged;
    static inline Event<Node*, float> Scrolled;
    static inline Event<Node*, bool> Hovered;
    /// With the selected node. Mouse buttons are not keys here.
    static inline Event<Node*, KeyCode> KeyPressed;
    /// Moves a pointer, given in screen pixels and whether it is down, before it is cast: a copy of the interface can
    /// pass what touches it on to the original.
    static inline Callback<Vector2(Vector2 position, bool down)> PointerRemap;
    /// A phone's screens are touched, not pointed at: with them the mouse lights up nothing it rests on, as a finger
    /// that has lifted is nowhere, so that a tab tapped a moment ago does not stay lit as if it were the one open.
    static inline bool MouseIsFinger = false;

    Camera* GetCamera() const;

    /// The enabled ones.
    static const std::vector<EventCamera*>& List();
    /// The one that draws the interface layer.
    static Camera* MainCamera();
    /// What a pointer would hit at that screen pixel.
    static Node* Raycast(Vector2 screenPosition);
    /// Whether the mouse, or a finger that is down, is over or holding a node.
    static bool IsOverUI();

    /// The node that was pressed last, or that was selected by code. Null when it is no longer active.
    static Node* SelectedObject();
    static void SetSelectedObject(Node* node);
    /// The node under the mouse.
    static Node* HoveredObject();

    /// The pointer whose notification is being delivered; null at any other time.
    static Pointer* CurrentTouch();
    /// Where the last pointer event happened, in screen pixels and in the interface's world.
    static Vector2 LastEventPosition();
    static Vector3 LastWorldPosition();
    /// The release of the current pointer will not be a click.
    static void CancelClick();
    /// Whatever the current pointer's press or release has done in the interface spends it: the game's walking,
    /// picking and rings leave that press alone.
    static void TakePress();
    /// Whether the interface took the last press of that pointer, a mouse button's or a finger's as in Pointer::Id.
    static bool IsPressTaken(int pointerId);
    /// Forgets every pointer, its press and where the last event happened, as before the first event.
    static void ForgetPointers();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    int UpdateOrder() const override;

    mutable Ref<Camera> _camera;
};

} // namespace Tarvish
