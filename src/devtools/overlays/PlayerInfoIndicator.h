// Shows the local player's chunk, entity id, height, and the biome and tile under its feet.
#pragma once

#include "core/maths/Point2.h"
#include "engine/scene/Component.h"

namespace Tarvish {
class UILabel;
}

namespace Tarvish::Development {

class PlayerInfoIndicator : public Component {
    COMPONENT(PlayerInfoIndicator, Component)

public:
    static constexpr int ChunkUnits = 3200;
    static constexpr int TileUnits = 200;

    /// The tile within its chunk, each 0 to 15.
    static Point2 TileInChunk(float worldX, float worldZ, Point2 chunk);

private:
    void OnUpdate() override;

    Link<UILabel> _chunkLabel;
    Link<UILabel> _playerLabel;
    Point2 _chunkCoords;
};

} // namespace Tarvish::Development
