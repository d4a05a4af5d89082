// The surface of the island's lakes.
#pragma once

#include "world/water/WaterBase.h"

namespace Tarvish {

class Lake : public WaterBase {
    COMPONENT(Lake, WaterBase)
public:
    struct LakeSet {
        std::string LakeType;
        std::shared_ptr<Tarvish::Material> Material;
        FIELDS(LakeType, Material)
    };

    /// Null in a scene without one.
    static Lake* FindLake();

    void SetMaterialType(const std::string& type) override { ChooseSet(_lakeSets, &LakeSet::LakeType, type); }

private:
    const std::string& IslandType() const override;
    void Animate(Material& material) override;

    std::vector<LakeSet> _lakeSets;
};

} // namespace Tarvish
