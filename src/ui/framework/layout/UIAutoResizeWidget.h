// Sizes its widget, once when it wakes, to hold some other widgets and a margin.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UIWidget;

class UIAutoResizeWidget : public Component {
    COMPONENT(UIAutoResizeWidget, Component)

    void OnAwake() override;

    std::vector<Link<UIWidget>> _components;
    int _leftMargin = 0;
    int _rightMargin = 0;
    int _topMargin = 0;
    int _bottomMargin = 0;
};

} // namespace Tarvish
