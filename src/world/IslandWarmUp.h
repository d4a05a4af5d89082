// Draws a speck of everything that the island can show while its first chunks load. Decoding a sprite sheet or
// compiling a shader takes many frames' time; this way it happens behind the loading curtain and not on a walk.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Material;
class WaterSurface;

/// Its node is scaled to next to nothing, and its children are further samples. It destroys itself once the island
/// has been drawn with its land in.
class IslandWarmUp : public Component {
    COMPONENT(IslandWarmUp, Component)

    /// After the terrain has made the water surfaces, and after the camera has moved.
    int UpdateOrder() const override { return 1000; }
    void OnStart() override;
    void OnUpdate() override;

    void AddGrounds(bool withLava);
    void AddWater(const WaterSurface* surface, int quads);
    void AddSprites();

    /// With a texture in every slot.
    std::shared_ptr<Material> _ground;
    /// The tile sets of islands that have lava.
    std::vector<std::string> _lavaTileSets;
    /// One sprite of each material. Collections that share a material share its shaders, and a sheet that only this
    /// sample drew would be held for the whole visit: the island's own sheets load with the chunks that show them.
    std::vector<std::string> _sprites;

    bool _landed = false;
    bool _watching = false;
    bool _drawn = false;
};

} // namespace Tarvish
