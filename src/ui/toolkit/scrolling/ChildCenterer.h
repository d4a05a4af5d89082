// On a scroll view's content: makes the view come to rest with one of the node's children in its middle.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class UIScrollView;

class ChildCenterer : public Component {
    COMPONENT(ChildCenterer, Component)

public:
    Event<Node*> Centered;
    float SpringStrength = 8;
    /// When not 0, a swipe of this many screen pixels turns to the next child, and there is no momentum.
    float NextPageThreshold = 0;

    Node* CenteredChild() const { return _centered; }
    /// On the nearest child.
    void Recenter();
    void CenterOn(Node* child);

private:
    void OnStart() override;

    Ref<UIScrollView> _view;
    Ref<Node> _centered;
};

} // namespace Tarvish
