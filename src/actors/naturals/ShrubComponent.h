// Bends a shrub while somebody pushes through it, and when a gust passes.
#pragma once

#include "actors/naturals/NaturalComponent.h"

namespace Tarvish {

class ShrubComponent : public NaturalComponent {
    COMPONENT(ShrubComponent, NaturalComponent)
public:
    /// With true every frame while somebody moves in it, and with false when they stop or leave.
    void Shake(bool shake);
    /// A gust of that many seconds, which sweeps along +x. Ignored while it sways or shakes.
    void Sway(float windTime);

private:
    Routine SwayWithGust(float windTime);
    /// Shifts each vertex sideways by that share of its height.
    void Lean(float lean);

    RoutineHandle _sway;
    bool _isShaking = false;
};

} // namespace Tarvish
