// One emoticon cell of the selector and of the favourites screen: the face, its new-badge and its click. A cell with
// no emoticon shows an empty socket.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class NotificationControl;
class Selectable;
class UISprite;

namespace Logic::Social {
class Emoticon;
}

class EmoticonWidget : public Component {
    COMPONENT(EmoticonWidget, Component)

public:
    static constexpr auto EmptySprite = "bg_cooltime_circle";

    virtual void Set(Logic::Social::Emoticon* emoticon, Callback<> clicked);
    /// Empty for an empty cell.
    const std::string& Key() const { return _key; }

protected:
    void OnAwake() override;

    Link<Selectable> _selectableWidget;
    Ref<UISprite> _iconSprite;
    Ref<NotificationControl> _notification;

private:
    std::string _key;
    Callback<> _clicked;
};

} // namespace Tarvish
