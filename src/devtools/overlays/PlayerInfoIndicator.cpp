#include "devtools/overlays/PlayerInfoIndicator.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/reflect/Enum.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <cmath>

namespace Tarvish::Development {

DEFINE_COMPONENT(PlayerInfoIndicator, _chunkLabel, _playerLabel);

Point2 PlayerInfoIndicator::TileInChunk(float worldX, float worldZ, Point2 chunk) {
    return {static_cast<int>(std::floor((worldX - chunk.x * ChunkUnits) / TileUnits)),
            static_cast<int>(std::floor((worldZ - chunk.y * ChunkUnits) / TileUnits))};
}

void PlayerInfoIndicator::OnUpdate() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    const Vector3 position = player->CurrentPosition();
    const Point2 chunk = Terrain::Util::ClientPositionToChunkCoords(position);
    if (chunk != _chunkCoords || _chunkLabel->GetText().empty()) {
        _chunkCoords = chunk;
        _chunkLabel->SetText(L10N::T::Format("Chunk(X, Y): {0}, {1}", chunk.x, chunk.y));
    }

    const Vector3 world = Terrain::Util::ClientPositionToWorldPosition(position);
    std::string ground = "(no chunk)";
    if (TerrainBase::HasInstance()) {
        if (const TerrainChunkBase* under = TerrainBase::Instance()->GetChunkFromWorldPosition(world)) {
            const Point2 tile = TileInChunk(world.x, world.z, under->Coord());
            ground = L10N::T::Format("{0} ({1}, {2})", EnumName(TerrainBase::Instance()->GetTileBiome(world)), tile.x,
                                     tile.y);
        }
    }
    _playerLabel->SetText(L10N::T::Format("Player ID: {0}\nPlayer Height: {1:F1}\nTile Biome: {2}", player->EntityId,
                                          position.y, ground));
}

} // namespace Tarvish::Development
