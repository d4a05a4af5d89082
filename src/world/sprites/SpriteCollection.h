// The sprites that share one texture. It is the only component of a collection's template.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class Material;

/// How many tiles a shrub hinders movement on.
ENUM(ColliderSizeType, None, Tiny, Small, Medium, Large);

struct SpriteDefinition {
    std::string Name;
    /// Strips that hug the picture, one after the other: a left and a right point for each row, from the bottom up.
    std::vector<Vector2> Positions, Uvs;
    /// How many rows each strip has; none is one strip of all of them.
    std::vector<int> Strips;
    OrderedMap<std::string, Vector2> AttachPoints;
    /// How far the breeze bends it, as a share of its height.
    float Flex = 0;
    ColliderSizeType SpriteColliderSize = ColliderSizeType::None;
    bool IsShakable = false, IsSwayable = false;
    /// The sprite that is left when it is felled.
    std::string StumpName;
    /// From 1 on, it is rolled by a random angle.
    int RandomYaw = 0;
    float MinSizeRatio = 1, MaxSizeRatio = 1;
    float MinBrightness = 1, MaxBrightness = 1;

    FIELDS(Name, Positions, Uvs, Strips, AttachPoints, Flex, SpriteColliderSize, IsShakable, IsSwayable, StumpName,
           RandomYaw, MinSizeRatio, MaxSizeRatio, MinBrightness, MaxBrightness)

    std::vector<Vector3> Vertices() const;
    /// Two triangles between each row of a strip and the next.
    std::vector<int> Triangles() const;
    Bounds GetBounds() const;
};

class SpriteCollection : public Component {
    COMPONENT(SpriteCollection, Component)
public:
    std::shared_ptr<Tarvish::Material> Material;
    std::vector<SpriteDefinition> Definitions;

    /// Null when there is none of that name.
    const SpriteDefinition* Find(std::string_view name) const;
};

} // namespace Tarvish
