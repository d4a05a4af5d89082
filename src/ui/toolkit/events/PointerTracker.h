// Follows one pointer and works out its presses, clicks, long presses and drags. Internal to the event camera.
#pragma once

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <optional>
#include <vector>

namespace Tarvish {

class UIScrollView;

/// Calls a notification on every handler of an active node.
template <class... Parameters, class... Arguments>
void NotifyHandlers(Node* node, void (PointerHandler::*notification)(Parameters...), Arguments... arguments) {
    if (!node) return;
    // A node's memory lasts the frame, even if a handler destroys it.
    for (PointerHandler* handler : node->GetAll<PointerHandler>())
        if (node->IsActive()) Guarded([&] { (handler->*notification)(arguments...); });
}

class PointerTracker {
public:
    Pointer State;

    /// Takes this frame's state of the pointer; `over` is the node under it.
    void Update(Vector2 position, bool isDown, Node* over);
    /// The wheel was turned over that node.
    static void Scroll(Node* node, float delta);

private:
    void Press();
    void Hold();
    void StartDrag();
    void Release();
    void Click();

    /// Those above the pressed node that its drag may move, nearest first; one, once the drag has started.
    std::vector<Ref<UIScrollView>> _scrollViews;
    double _pressTime = 0;
    float _farthest = 0;
    bool _longPressed = false;
    std::optional<double> _clickTime;
    Ref<Node> _clicked;
    /// The node under a drag when it last moved onto another one.
    Ref<Node> _draggedOver;
};

} // namespace Tarvish
