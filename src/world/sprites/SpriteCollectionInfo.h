// A sprite collection as the sprite manager knows it: where it lies, whether it has loaded, and its extra materials.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Fields.h"
#include "world/sprites/SpriteObjectType.h"

#include <memory>
#include <string>

namespace Tarvish {

class Material;
class SpriteCollection;

struct SpriteCollectionInfo {
    enum class Status { NotLoaded, Loading, Loaded };

    std::string SpriteCollectionPath;

    FIELDS(SpriteCollectionPath)

    /// That of the group that lists it.
    SpriteObjectType Kind = SpriteObjectType::Unspecified;
    Status LoadStatus = Status::NotLoaded;
    /// Null until it has loaded.
    Ref<SpriteCollection> SpriteCollectionData;
    /// Shared by all its sprites; null when the collection has no material.
    std::shared_ptr<Material> ShadowMaterial, AdditiveMaterial;
    /// Its material without the thinning out around the player, for where that changes nothing; null when it has none.
    std::shared_ptr<Material> PlainMaterial;
    Event<const SpriteCollectionInfo&> Loaded;
};

/// The collections of one kind of sprite, and which copies those sprites carry.
struct SpriteGroup {
    std::vector<SpriteCollectionInfo> SpriteCollectionInfoList;
    bool HasShadow = false;
    bool HasAdditive = false;

    FIELDS(SpriteCollectionInfoList, HasShadow, HasAdditive)
};

} // namespace Tarvish
