// A count towards a target, as a bar and "current / target".
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
class UISprite;

class ToDoProgressGauge : public Component {
    COMPONENT(ToDoProgressGauge, Component)

public:
    void Set(int current, int target);

private:
    Link<UISprite> _bar;
    Link<UILabel> _label;
};

} // namespace Tarvish
