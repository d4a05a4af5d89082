// The prologue's heads-up display. Its template holds the widgets; they keep themselves up to date.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class ProloguePlayerHudGroup : public UIBase {
    COMPONENT(ProloguePlayerHudGroup, UIBase)
};

} // namespace Tarvish
