/*
 * Hands over its mesh with the node's matrix, and keeps the world box until the node's place or
 * the mesh's bounds change version.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/render/Mesh.h"

namespace Tarvish {

DEFINE_COMPONENT(MeshRenderer, _mesh);

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The versions do not tell which mesh was measured: another with an equal bounds version could
    // keep the old box.
    _boundsPlaceVersion = 0;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh) return Bounds::Around(GetNode()->Position());
    if (_boundsPlaceVersion != GetNode()->PlaceVersion() || _boundsMeshVersion != _mesh->BoundsVersion()) {
        _boundsPlaceVersion = GetNode()->PlaceVersion();
        _boundsMeshVersion = _mesh->BoundsVersion();
        _worldBounds = _mesh->LocalBounds().Transformed(GetNode()->LocalToWorld());
    }
    return _worldBounds;
}

Renderer::Geometry MeshRenderer::BuildGeometry(const Camera&) {
    return {_mesh.get(), GetNode()->LocalToWorld()};
}

} // namespace Tarvish
