// Leaves out of the world camera's drawing the figures of other players that a house hides whole, in each frame: a
// crowd of visitors walking about a town spends most of its time behind the houses, and each figure's triangles cost
// the software rasteriser's setting up as much hidden as shown. Their shadows, plates and speech still show.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

struct Bounds;

class OthersOutOfSight : public Component {
    COMPONENT(OthersOutOfSight, Component)
public:
    /// Whether a house stands between the eye and the whole of the box.
    static bool HiddenByHouse(Vector3 eye, const Bounds& box);

private:
    void OnLateUpdate() override;
    void OnDisable() override;
};

} // namespace Tarvish
