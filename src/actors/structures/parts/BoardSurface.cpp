/*
 * Prepares the quad that carries a board's picture and turns it towards the viewer. All surfaces
 * share one mesh, built on first use. FaceTheCamera works on the node's place relative to its
 * parent, the board, and may be called again whenever the view changes.
 */
#include "actors/structures/parts/BoardSurface.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"

#include <cmath>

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

void FaceTheCamera(MeshRenderer& surface) {
    Node& node = *surface.GetNode();
    const Node* board = node.Parent();
    if (!board || !MainCamera::HasInstance()) return;
    // The template puts the surface just before the face that looks towards the board's -z.
    const Vector3 front = board->Rotation() * -Axis::Forward;
    // The ray runs away from the eye, so a positive product means that the front looks away too:
    // both along (0, 0, -1) give 1, and the surface changes sides.
    const Vector3 seen = MainCamera::WorldToScreenRay(board->Position()).Direction;
    const bool turned = glm::dot(front, seen) > 0;
    Vector3 at = node.LocalPosition();
    // Only the sign changes, so the template's distance from the board survives repeated calls: -3
    // becomes 3 and later -3 again. The half turn below keeps the picture from being seen from
    // behind.
    at.z = turned ? std::abs(at.z) : -std::abs(at.z);
    node.SetLocalPosition(at);
    node.SetLocalRotation(turned ? glm::angleAxis(glm::pi<float>(), Axis::Up) : Quaternion(1, 0, 0, 0));
}

} // namespace Tarvish::BoardSurface
