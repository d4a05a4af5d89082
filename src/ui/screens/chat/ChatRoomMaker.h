// The PC chat window's button for a new room: it opens its choices, which start the player search on its search,
// friends or tribe tab.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class Selectable;

class ChatRoomMaker : public Component {
    COMPONENT(ChatRoomMaker, Component)

public:
    /// The index of the choice: 0 search, 1 friends, 2 tribe.
    Event<int> TabClicked;

    void Open(bool open);
    bool IsOpened() const { return _isOpened; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnyPress(Node* node, bool pressed);

    Link<Selectable> _button;
    std::vector<Ref<Selectable>> _buttons;
    Link<Node> _buttonsTweener;
    bool _isOpened = false;
    int _fullHeight = 0;
    int _rowStep = 0;
};

} // namespace Tarvish
