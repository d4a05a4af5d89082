// One chunk's share of the sea, the lakes or the rivers: 4 by 4 small grids, of which only the wet ones are drawn.
#pragma once

#include "engine/scene/Component.h"
#include "world/water/WaterMask.h"

namespace Tarvish {

class Material;
class MeshRenderer;

class WaterChunk : public Component {
    COMPONENT(WaterChunk, Component)
public:
    /// With that many quads along each water tile.
    void Init(int quads, const std::shared_ptr<Material>& material);
    void SetMaterial(const std::shared_ptr<Material>& material);
    /// Moves it to a chunk's centre. Without a mask it hides.
    void Show(const std::optional<WaterMask>& mask, Vector3 position);

    const std::vector<Ref<MeshRenderer>>& WaterTiles() const { return _waterTiles; }

private:
    std::vector<Ref<MeshRenderer>> _waterTiles;
};

} // namespace Tarvish
