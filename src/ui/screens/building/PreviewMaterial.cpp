/*
 * Walks the renderers under a node and swaps the whole material list of a mesh or skinned mesh for
 * one shared material when a test of the render queues finds a solid part in it.
 */
#include "ui/screens/building/PreviewMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Tarvish {

namespace {

/// The last queue of the solid materials that a preview draws in its own colour.
constexpr int OpaqueQueueEnd = 2100;

} // namespace

void UsePreviewMaterial(Node& object, const std::shared_ptr<Material>& preview) {
    const auto solid = [](const std::shared_ptr<Material>& material) {
        return material && material->Queue() >= RenderQueue::Opaque && material->Queue() <= OpaqueQueueEnd;
    };
    for (Renderer* renderer : object.GetAllInChildren<Renderer>()) {
        if (!dynamic_cast<MeshRenderer*>(renderer) && !dynamic_cast<SkinnedMeshRenderer*>(renderer)) continue;
        // One solid material is enough: a mesh with one at queue 2100 and one at 3000 loses both
        // to the preview, while a mesh with nothing but 2101 and above is left alone.
        if (std::ranges::none_of(renderer->Materials(), solid)) continue;
        renderer->SetMaterials({preview});
    }
}

} // namespace Tarvish
