/*
 * Turns a sprite's rows of left and right points into mesh data, and finds definitions by name.
 */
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

std::vector<int> SpriteDefinition::Triangles() const {
    const int rows = int(Positions.size()) / 2;
    const std::vector<int> strips = Strips.empty() ? std::vector{rows} : Strips;
    std::vector<int> indices;
    int first = 0;
    for (const int count : strips) {
        // Strips {2, 3} over five rows join rows 0-1, 2-3 and 3-4 but not 1-2, which leaves the
        // gap between strips open. Counts below 0 or beyond the last row are cut off.
        const int end = std::min(first + std::max(count, 0), rows);
        for (int row = first; row + 1 < end; ++row) {
            const int left = 2 * row;
            // Row 0 gives the triangles 0, 2, 3 and 0, 3, 1.
            indices.insert(indices.end(), {left, left + 2, left + 3, left, left + 3, left + 1});
        }
        first = end;
    }
    return indices;
}

Bounds SpriteDefinition::GetBounds() const {
    // Starting from the first point keeps the origin out of the box unless the picture covers it.
    Bounds bounds = Bounds::Around(Positions.empty() ? Vector3() : Vector3(Positions.front(), 0));
    for (const Vector2& position : Positions) bounds.Include(Vector3(position, 0));
    return bounds;
}

const SpriteDefinition* SpriteCollection::Find(std::string_view name) const {
    // The first of equal names wins. The pointer holds only while Definitions is not changed.
    const auto found = std::ranges::find(Definitions, name, &SpriteDefinition::Name);
    return found != Definitions.end() ? &*found : nullptr;
}

} // namespace Tarvish
