#include "actors/structures/modular/EnterableArtifact.h"

#include "world/terrain/TerrainBase.h"

#include "world/terrain/TileObject.h"
#include <algorithm>

namespace Tarvish {

int EnterableArtifact::Stories() const {
    return Artifact->Stories.Value().value_or(1);
}

bool EnterableArtifact::HasRoof() const {
    return Artifact->HasRoof.Value().value_or(true);
}

void EnterableArtifact::ArtifactPlaced() {
    CheckTilesIndoor();
}

void EnterableArtifact::OnUpdateCollider() {
    constexpr float Tile = 200, Margin = 100;
    const float width = Size().x * Tile, depth = Size().y * Tile;
    const float height = static_cast<float>(std::max({1, Artifact->Height(), Stories()})) * Tile;
    Artifact->CreateCollider({width + Margin, height, depth + Margin}, {width / 2, height / 2, depth / 2});
}

void EnterableArtifact::OnRemoved() {
    if (!TerrainBase::HasInstance()) return;
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile() + Point2(x, y));
            if (tile && tile->GetArtifact() == Artifact.Get()) tile->IsIndoor = false;
        }
    }
}

void EnterableArtifact::OnPlayerEnter() {
    _isPlayerInside = true;
    UpdateVisibleState();
}

void EnterableArtifact::OnPlayerExit() {
    _isPlayerInside = false;
    UpdateVisibleState();
}

void EnterableArtifact::CheckTilesIndoor() {
    if (!TerrainBase::HasInstance()) return;
    const bool indoor = HasWall() && HasRoof();
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile() + Point2(x, y));
            if (tile && tile->GetArtifact() == Artifact.Get()) tile->IsIndoor = indoor;
        }
    }
}

} // namespace Tarvish
