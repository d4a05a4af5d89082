// The surface of the island's rivers. Its waves drift in two phases, half a period apart, that fade into each other.
#pragma once

#include "world/water/WaterMask.h"
#include "world/water/WaterSurface.h"

namespace Tarvish {

class River : public WaterSurface {
    COMPONENT(River, WaterSurface)
public:
    struct RiverSet {
        std::string RiverType;
        std::shared_ptr<Tarvish::Material> Material;
        float Speed = 0.17f;
        float PhaseLength = 0.5f;
        FIELDS(RiverType, Material, Speed, PhaseLength)
    };

    /// Null in a scene without one.
    static River* FindRiver();

    void SetMaterialType(const std::string& type) override;

private:
    const std::string& IslandType() const override;
    int QuadsPerTile() const override { return WaterMask::RiverQuads; }
    void Animate(Material& material) override;
    void AdvancePhases();

    std::vector<RiverSet> _riverSets;
    float _speed = 0, _phaseLength = 1;
    float _delta1 = 0, _delta2 = 0;
};

} // namespace Tarvish
