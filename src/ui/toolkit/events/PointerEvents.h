// Offers a node's pointer notifications as events, for code that lives on another node.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

/// `PointerEvents::Get(node)->Clicked.Add(this, &Door::Open)`. Each event passes the node first.
class PointerEvents : public Component, public virtual PointerHandler {
    COMPONENT(PointerEvents, Component)

public:
    Event<Node*, bool> Pressed;
    Event<Node*> Clicked;
    Event<Node*> RightClicked;
    Event<Node*> DoubleClicked;
    /// A long press that somebody listens to does not click.
    Event<Node*> LongPressed;
    Event<Node*, bool> Hovered;
    Event<Node*> DragStarted;
    Event<Node*, Vector2> Dragged;
    Event<Node*> DragEnded;
    Event<Node*, float> Scrolled;
    Event<Node*, bool> Selected;
    Event<Node*, KeyCode> KeyPressed;

    /// The node's own, which is added, along with a collider, if need be.
    static PointerEvents* Get(Node* node);

    void OnPress(bool pressed) override { Pressed.Raise(GetNode(), pressed); }
    void OnClick() override { Clicked.Raise(GetNode()); }
    void OnRightClick() override { RightClicked.Raise(GetNode()); }
    void OnDoubleClick() override { DoubleClicked.Raise(GetNode()); }
    void OnLongPress() override;
    void OnHover(bool hovered) override { Hovered.Raise(GetNode(), hovered); }
    void OnDragStart() override { DragStarted.Raise(GetNode()); }
    void OnDrag(Vector2 delta) override { Dragged.Raise(GetNode(), delta); }
    void OnDragEnd() override { DragEnded.Raise(GetNode()); }
    void OnScroll(float delta) override { Scrolled.Raise(GetNode(), delta); }
    void OnSelect(bool selected) override { Selected.Raise(GetNode(), selected); }
    void OnKey(KeyCode key) override { KeyPressed.Raise(GetNode(), key); }
    bool KeepsDrags() const override { return Dragged.HasSubscribers(); }
    bool KeepsWheel() const override { return Scrolled.HasSubscribers(); }
};

} // namespace Tarvish
