#include "world/sprites/SpriteCollection.h"

#include "engine/render/Material.h"

namespace Tarvish {

DEFINE_COMPONENT(SpriteCollection, Material, Definitions);

std::vector<Vector3> SpriteDefinition::Vertices() const {
    std::vector<Vector3> vertices;
    vertices.reserve(Positions.size());
    for (const Vector2& position : Positions) vertices.emplace_back(position, 0);
    return vertices;
}

Bounds SpriteDefinition::GetBounds() const {
    Bounds bounds = Bounds::Around(Positions.empty() ? Vector3() : Vector3(Positions.front(), 0));
    for (const Vector2& position : Positions) bounds.Include(Vector3(position, 0));
    return bounds;
}

const SpriteDefinition* SpriteCollection::Find(std::string_view name) const {
    const auto found = std::ranges::find(Definitions, name, &SpriteDefinition::Name);
    return found != Definitions.end() ? &*found : nullptr;
}

} // namespace Tarvish
