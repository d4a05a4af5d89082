// Draws a mesh at its node's place.
#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

/// In a template: `<MeshRenderer mesh="quad" material="materials/x"/>`; Mesh::Load tells the names.
class MeshRenderer : public Renderer {
    COMPONENT(MeshRenderer, Renderer)
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    Bounds WorldBounds() const override;
    Geometry BuildGeometry(const Camera& camera) override;

private:
    std::shared_ptr<Mesh> _mesh;
    mutable Bounds _worldBounds;
    mutable uint32_t _boundsPlaceVersion = 0;
    mutable uint32_t _boundsMeshVersion = 0;
};

} // namespace Tarvish
