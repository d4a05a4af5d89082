// One motion cell of a list or quick slot: the motion's name, coloured for a rare or equipment motion and faded for
// one not owned, the equipment mark, the new-badge and the click.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class NotificationControl;
class Selectable;
class UILabel;
class UISprite;

namespace Logic::Social {
class Motion;
}

class MotionWidget : public Component {
    COMPONENT(MotionWidget, Component)

public:
    void Set(Logic::Social::Motion* motion, Callback<> clicked);
    Logic::Social::Motion* Data() const { return _motion; }

protected:
    void OnAwake() override;

    Link<UILabel> _textLabel;
    Link<UISprite> _background;
    Link<Selectable> _selectableWidget;
    Ref<NotificationControl> _notification;
    Ref<UISprite> _byEquipment;

private:
    Logic::Social::Motion* _motion = nullptr;
    Callback<> _clicked;
};

} // namespace Tarvish
