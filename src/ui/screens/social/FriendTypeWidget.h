// One friend level of the friend-level popup: its name, what that level may do on the player's land, and the way to
// the screen where those rights are set.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class SelectableButton;
class UILabel;

class FriendTypeWidget : public Component {
    COMPONENT(FriendTypeWidget, Component)

public:
    /// Without an action the rights button is hidden.
    void Set(const std::string& title, const std::string& description, Callback<> clicked);

private:
    Link<UILabel> _title;
    Link<UILabel> _description;
    Link<SelectableButton> _permissionButton;
    Callback<> _clicked;
    bool _bound = false;
};

} // namespace Tarvish
