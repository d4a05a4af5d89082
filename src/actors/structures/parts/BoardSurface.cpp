#include "actors/structures/parts/BoardSurface.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"

#include <memory>

namespace Tarvish::BoardSurface {
namespace {

/// Each surface has its own material, since each shows its own picture.
constexpr const char* SurfaceShader = "Tarvish/Unlit/Transparent";

std::shared_ptr<Mesh> UnitQuad() {
    static const std::shared_ptr<Mesh> quad = [] {
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder& builder = MeshBuilder::Scratch();
        builder.AddQuad({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, Colors::White);
        builder.WriteTo(*mesh);
        return mesh;
    }();
    return quad;
}

} // namespace

MeshRenderer* Make(Node& root, const char* name) {
    Node* container = root.FindDescendant(name);
    if (!container) return nullptr;
    auto* renderer = container->GetOrAdd<MeshRenderer>();
    renderer->SetMesh(UnitQuad());
    renderer->SetMaterials({Material::Create(SurfaceShader)});
    renderer->SetEnabled(false);
    return renderer;
}

} // namespace Tarvish::BoardSurface
