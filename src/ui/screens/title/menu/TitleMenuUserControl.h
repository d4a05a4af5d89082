// The title's menu on the mobile interface, where a tap anywhere starts the game.
#pragma once

#include "ui/screens/title/menu/TitleMenuUserControlBase.h"

namespace Tarvish {

class TitleMenuUserControl : public TitleMenuUserControlBase {
    COMPONENT(TitleMenuUserControl, TitleMenuUserControlBase)

public:
    void ShowCluster(Callback<> onConfirm, Callback<> onPlayerSelection, Callback<> onLogout,
                     bool autoConfirm) override;
};

} // namespace Tarvish
