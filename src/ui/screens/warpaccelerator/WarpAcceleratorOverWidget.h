// The small widget over a running warp accelerator: the phase ring and its waves, or the wait of an intermission.
#pragma once

#include "engine/base/Ref.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorPanel.h"

namespace Tarvish {

class Artifact;

class WarpAcceleratorOverWidget : public WarpAcceleratorPanel {
    COMPONENT(WarpAcceleratorOverWidget, WarpAcceleratorPanel)

public:
    void Set(Artifact& structure, const Messages::WarpAccelerator& accelerator);
    /// Follows the structure on screen, and moves its ring or gauge on; hides itself once the structure is gone.
    void Tick();
    void Clear();

private:
    void OnDisable() override;

    Ref<Artifact> _target;
    Vector3 _targetOffset{};
    Messages::WarpAccelerator _accelerator;
};

} // namespace Tarvish
