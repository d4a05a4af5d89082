/*
 * Builds the matrix that flattens points along the light onto a plane, publishes it to the
 * shaders, and widens mesh bounds to take in their shadows. The chosen option lives outside the
 * component, so it can be read and changed without an instance.
 */
#include "render/shadows/PlaneShadowManager.h"

#include "app/GameManager.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "render/shadows/ShadowBounds.h"

#include <algorithm>

namespace Tarvish {
namespace {

ShadowOption chosenOption = ShadowOption::Simple;

} // namespace

DEFINE_COMPONENT(PlaneShadowManager, _plane, _lightDir, _material);

ShadowOption PlaneShadowManager::Option() {
    return chosenOption;
}

void PlaneShadowManager::ChangeOption(ShadowOption option) {
    if (GameManager::IsPrologueMode) option = ShadowOption::Normal;
    // Stored before the event is raised, so that listeners who ask for Option() get the new one.
    if (std::exchange(chosenOption, option) != option) OptionChanged.Raise();
}

void PlaneShadowManager::UpdateShadowMatrix() {
    const Vector3 light = _lightDir->Forward();
    const Vector3 down = -_plane->Up();
    // After the divide by w, a point p becomes p - light * dot(down, p) / dot(light, down), on a
    // plane through the origin. With down (0, -1, 0) and light (0.6, -0.8, 0), the point (0, 4, 0)
    // lands on (3, 0, 0).
    _projectionMatrix = Matrix4(glm::dot(light, down)) - glm::outerProduct(Vector4(light, 0), Vector4(down, 0));
    ShaderGlobals().SetMatrix("_projectionMatrix", _projectionMatrix);
    ShaderGlobals().SetVector("_planeNormal", _plane->Up());
}

void PlaneShadowManager::ExpandBound(Node& object) {
    if (!HasInstance()) return;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (renderer->CastsShadow && renderer->GetMesh() && !renderer->GetMesh()->IsSkinned())
            Instance()->ApplyExpandedBounds(renderer->GetMesh(), renderer->GetNode()->Rotation());
    }
}

void PlaneShadowManager::ApplyExpandedBounds(const std::shared_ptr<Mesh>& mesh, Quaternion rotation) {
    std::vector<Quaternion>& applied = _expandedMesh[mesh];
    const ShadowBounds* table = ShadowBounds::Instance();
    // A rotation widens a mesh once, and is noted only when there is a table, so a call made
    // without one can be repeated later.
    if (!table || std::ranges::count(applied, rotation) > 0) return;
    applied.push_back(rotation);
    Bounds bounds = mesh->LocalBounds();
    bounds.Include(table->GetExpandTarget(*mesh, rotation));
    mesh->SetLocalBounds(bounds);
}

} // namespace Tarvish
