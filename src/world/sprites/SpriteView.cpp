#include "world/sprites/SpriteView.h"

#include "engine/render/Mesh.h"
#include "world/sprites/SpriteCollection.h"

namespace Tarvish {

DEFINE_COMPONENT(SpriteView);

void SpriteView::Show(const SpriteDefinition& definition, std::shared_ptr<Material> material) {
    if (!GetMesh()) SetMesh(std::make_shared<Mesh>());
    Mesh& mesh = *GetMesh();
    mesh.SetPositions(definition.Vertices());
    mesh.SetUvs(0, definition.Uvs);
    mesh.SetUvs(1, std::vector(definition.Positions.size(), Vector2(definition.Flex, 0)));
    mesh.SetTriangles(definition.Triangles());
    SetColor(Colors::White);
    SetSharedMaterial(std::move(material));
    SortsByOrigin = true;
}

void SpriteView::SetColor(Color color) {
    _color = color;
    if (GetMesh()) GetMesh()->SetColors(std::vector(GetMesh()->VertexCount(), color));
}

} // namespace Tarvish
