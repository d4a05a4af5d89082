// The build placement screen of the mobile interface: its buttons follow the preview, and confirm takes the place of
// rotate when the structure cannot turn.
#pragma once

#include "ui/screens/building/BuildGridGroupBase.h"

namespace Tarvish {

class BuildGridGroup : public BuildGridGroupBase {
    COMPONENT(BuildGridGroup, BuildGridGroupBase)

protected:
    void OnStart() override;
    void SetButtons(bool rotatable) override;
};

} // namespace Tarvish
