// The build placement screen of the PC interface: its buttons show their keys, which work as well.
#pragma once

#include "ui/screens/building/BuildGridGroupBase.h"

namespace Tarvish {

class BuildGridGroup_PC : public BuildGridGroupBase {
    COMPONENT(BuildGridGroup_PC, BuildGridGroupBase)

protected:
    void OnStart() override;

private:
    Link<UILabel> _confirmKey;
    Link<UILabel> _rotateKey;
    Link<UILabel> _cancelKey;
};

} // namespace Tarvish
