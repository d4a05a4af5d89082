// The buttons at the bottom left of the mobile HUD, and the one-line chat above them.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class LineChatWidget;

/// It also hands every line that arrives to the one-line chat ticker.
class BottomLeftMenuGroup : public UIBase {
    COMPONENT(BottomLeftMenuGroup, UIBase)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Link<LineChatWidget> _lineChatWidget;
};

} // namespace Tarvish
