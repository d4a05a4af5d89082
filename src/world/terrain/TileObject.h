// What stands on one tile of a loaded chunk.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Tarvish {

class Artifact;
class ImmovableBase;
class NaturalObject;
class Sprite;

class TileObject {
public:
    Ref<Tarvish::NaturalObject> NaturalObject;
    /// A patch of grass or a puddle.
    Ref<Sprite> GrassSprite;
    Ref<Node> LandmarkObject;
    std::string LandmarkPoolName;
    bool IsIndoor = false;
    /// No grass may be added until the chunk loads again.
    bool IsGrassRemoved = false;

    Artifact* GetArtifact() const { return _artifact; }
    /// Tells the new and then the old structure, which count their tiles.
    void SetArtifact(Artifact* artifact);
    /// Those of a finished structure.
    std::optional<int> Stories() const;
    bool IsIgnoreWaterDepth() const;

    /// Grass and landmarks do not count.
    bool IsEmpty() const { return !NaturalObject && !_artifact; }
    /// The natural object, else the structure.
    ImmovableBase* GetImmovable() const;

    /// Takes both away. Unless `fastRemove`, a tree is seen to fall.
    void RemoveImmovable(bool fastRemove);
    void RemoveLandmark();
    void Reset();

private:
    Ref<Artifact> _artifact;
};

} // namespace Tarvish
