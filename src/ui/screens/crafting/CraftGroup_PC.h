// The crafting screen of the PC: one step strip down the side, and the screen stays open while the player walks.
#pragma once

#include "ui/screens/crafting/CraftGroupBase.h"

namespace Tarvish {

class CraftGroup_PC : public CraftGroupBase {
    COMPONENT(CraftGroup_PC, CraftGroupBase)
};

} // namespace Tarvish
