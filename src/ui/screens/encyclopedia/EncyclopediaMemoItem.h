// One collected memo in the encyclopedia's grid: its number, which a tap opens.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;

class EncyclopediaMemoItem : public Component {
    COMPONENT(EncyclopediaMemoItem, Component)

public:
    void Set(int index);
    int Index() const { return _index; }

private:
    Link<UILabel> _indexLabel;
    Link<Node> _newMaker;
    int _index = -1;
};

} // namespace Tarvish
