/*
 * Turns a sprite definition into a mesh and, when given a plain material beside the thinning one,
 * picks between the two just before a camera renders it.
 */
#include "world/sprites/SpriteView.h"

#include "engine/render/Mesh.h"
#include "world/sprites/SpriteCollection.h"
#include "world/sprites/SpriteManager.h"

namespace Tarvish {

DEFINE_COMPONENT(SpriteView);

void SpriteView::Show(const SpriteDefinition& definition, std::shared_ptr<Material> material,
                      std::shared_ptr<Material> plain) {
    if (!GetMesh()) SetMesh(std::make_shared<Mesh>());
    Mesh& mesh = *GetMesh();
    mesh.SetPositions(definition.Vertices());
    mesh.SetUvs(0, definition.Uvs);
    mesh.SetUvs(1, std::vector(definition.Positions.size(), Vector2(definition.Flex, 0)));
    mesh.SetTriangles(definition.Triangles());
    SetColor(Colors::White);
    // Both members must be set before the moves below empty the arguments. Without a plain
    // material both end up null.
    _thinning = plain ? material : nullptr;
    _plain = std::move(plain);
    SetSharedMaterial(std::move(material));
    SortsByOrigin = true;
    // However often the view is shown, it subscribes once. The handler stays when a later call
    // brings no plain material, hence the check at its start.
    if (_plain && !std::exchange(_choosing, true)) WillRender.Add(this, &SpriteView::ChooseMaterial);
}

void SpriteView::SetColor(Color color) {
    _color = color;
    if (GetMesh()) GetMesh()->SetColors(std::vector(GetMesh()->VertexCount(), color));
}

void SpriteView::ChooseMaterial(const Camera& camera) {
    if (!_plain) return;
    const bool thins = AlwaysThinsOut || SpriteManager::Instance()->MayThinOut(*this, *_thinning, camera);
    if (SharedMaterial() != (thins ? _thinning : _plain)) SetSharedMaterial(thins ? _thinning : _plain);
}

} // namespace Tarvish
