// The buttons at the bottom left of the mobile HUD.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class Selectable;

class BottomLeftMenuGroup : public UIBase {
    COMPONENT(BottomLeftMenuGroup, UIBase)

protected:
    void OnStart() override;

private:
    /// Opens the chat input with the keyboard up.
    Link<Selectable> _chatButton;
};

} // namespace Tarvish
