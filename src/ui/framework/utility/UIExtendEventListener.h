// Turns the life of a node into events that others can subscribe to.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class UIExtendEventListener : public Component {
    COMPONENT(UIExtendEventListener, Component)

public:
    static UIExtendEventListener& Get(Node& node) { return *node.GetOrAdd<UIExtendEventListener>(); }

    Event<Node*> Woke;
    Event<Node*> Started;
    Event<Node*> Enabled;
    Event<Node*> Disabled;
    Event<Node*> Destroyed;
    /// Whenever a camera is about to draw the node's renderer.
    Event<Node*> WillRenderObject;

private:
    void OnAwake() override { Woke.Raise(GetNode()); }
    void OnStart() override;
    void OnEnable() override { Enabled.Raise(GetNode()); }
    void OnDisable() override { Disabled.Raise(GetNode()); }
    void OnDestroy() override { Destroyed.Raise(GetNode()); }
};

} // namespace Tarvish
