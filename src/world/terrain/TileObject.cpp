/*
 * Keeps one tile's natural object, structure, landmark and grass in step with the callbacks and
 * the pool that must hear of their removal.
 */
#include "world/terrain/TileObject.h"

#include "actors/naturals/NaturalObject.h"
#include "actors/structures/Artifact.h"
#include "world/terrain/StaticObjectPool.h"

namespace Tarvish {

void TileObject::SetArtifact(Artifact* artifact) {
    if (artifact == _artifact) return;
    // The field changes before either callback runs, so a callback that reads the tile finds the
    // new structure.
    Artifact* const previous = std::exchange(_artifact, artifact);
    if (artifact) artifact->OnAttached();
    if (previous) previous->OnDetached();
}

std::optional<int> TileObject::Stories() const {
    return _artifact && _artifact->BuildCompleted() ? _artifact->Stories.Value() : std::nullopt;
}

bool TileObject::IsIgnoreWaterDepth() const {
    return _artifact && _artifact->IsIgnoreWaterDepth();
}

ImmovableBase* TileObject::GetImmovable() const {
    if (NaturalObject) return NaturalObject;
    return _artifact;
}

void TileObject::RemoveImmovable(bool fastRemove) {
    // The reference is cleared before OnRemoved, so the tile already reads as free of the natural
    // object during the call.
    if (const auto natural = std::exchange(NaturalObject, nullptr)) natural->OnRemoved(fastRemove);
    SetArtifact(nullptr);
    IsIndoor = false;
}

void TileObject::RemoveLandmark() {
    if (LandmarkObject) StaticObjectPool::Instance()->ReturnObject(LandmarkPoolName, LandmarkObject);
    LandmarkObject = nullptr;
    LandmarkPoolName.clear();
}

void TileObject::Reset() {
    RemoveImmovable(true);
    RemoveLandmark();
    IsGrassRemoved = false;
    GrassSprite = nullptr;
}

} // namespace Tarvish
