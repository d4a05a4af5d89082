// A spring for a scrolling panel: the content moves while the clip region stays where it is.
#pragma once

#include "ui/toolkit/tweens/SpringMover.h"

namespace Tarvish {

class PanelSpring : public SpringMover {
    COMPONENT(PanelSpring, SpringMover)

public:
    static PanelSpring* Begin(Node* node, Vector3 target, float strength);

protected:
    void MoveTo(Vector3 position) override;
};

} // namespace Tarvish
