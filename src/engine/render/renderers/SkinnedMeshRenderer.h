// Draws a mesh deformed by the nodes of a skeleton. Any shader will do.
#pragma once

#include "engine/render/renderers/MeshRenderer.h"

namespace Tarvish {

class SkinnedMeshRenderer : public MeshRenderer {
    COMPONENT(SkinnedMeshRenderer, MeshRenderer)
public:
    /// A box around the root bone that holds the mesh in any pose, so culling need not look at the other bones.
    Bounds WorldBounds() const override;
    Geometry BuildGeometry(const Camera& camera) override;

    /// In the order of the mesh's bind poses. The vertices of a missing bone stay put on this node.
    std::vector<Ref<Node>> Bones;
    Ref<Node> RootBone;
    /// Grows the bounds, for a shader that moves the vertices further.
    float BoundsPadding = 0;

private:
    std::vector<Vector4> _boneRows;
};

} // namespace Tarvish
