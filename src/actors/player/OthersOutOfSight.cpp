#include "actors/player/OthersOutOfSight.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "render/materials/MeshCloner.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// How far the line of sight is followed back from a figure, in steps shorter than half a tile, until it passes above
/// the highest building that a host lets stand: ten storeys under a roof.
constexpr float SightStep = 80;
constexpr float HighestBuilding = 10 * 200 + 400;
/// How far a figure's limbs reach from its middle, running or holding its arms out, and how much farther its box goes,
/// since the camera may still move after this frame's test.
constexpr float Reach = 70;
constexpr float Slack = 30;

/// About the figure: its skinned meshes' boxes are loose, wider than the figure in any pose and reaching below the
/// ground, where nothing of it shows; they give only its height.
std::optional<Bounds> BoxOf(const PlayerBehavior& player, const std::vector<SkinnedMeshRenderer*>& renderers) {
    std::optional<float> top;
    for (const SkinnedMeshRenderer* renderer : renderers) {
        if (!renderer->GetNode()->IsActive() || !renderer->IsEnabled()) continue;
        top = std::max(top.value_or(renderer->WorldBounds().Max.y), renderer->WorldBounds().Max.y);
    }
    if (!top) return std::nullopt;
    const Vector3 feet = player.GetNode()->Position(), side(Reach + Slack, 0, Reach + Slack);
    return Bounds{feet - side, Vector3(feet.x, *top + Slack, feet.z) + side};
}

} // namespace

DEFINE_COMPONENT(OthersOutOfSight);

bool OthersOutOfSight::HiddenByHouse(Vector3 eye, const Bounds& box) {
    if (!TerrainBase::HasInstance()) return false;
    // A house that hides every point of the box lies across the line to its middle: the houses under that line, up to
    // the height of the highest, are the only ones asked.
    const Vector3 middle = box.Center(), toEye = eye - middle;
    const float length = glm::length(toEye);
    if (length <= 0 || toEye.y <= 0) return false;
    std::vector<ModularArtifact*> asked;
    for (float along = 0; along < length; along += SightStep) {
        const Vector3 point = middle + toEye * (along / length);
        if (point.y > HighestBuilding) break;
        const Vector2 tile = Terrain::Util::ClientPositionToTilePosition(point);
        const TileObject* object = TerrainBase::Instance()->GetTileObject(
            Point2(static_cast<int>(std::floor(tile.x)), static_cast<int>(std::floor(tile.y))));
        const Artifact* artifact = object ? object->GetArtifact() : nullptr;
        auto* house = artifact ? artifact->GetArtifactComponent<ModularArtifact>() : nullptr;
        if (!house || std::ranges::find(asked, house) != asked.end()) continue;
        if (house->Hides(eye, box)) return true;
        asked.push_back(house);
    }
    return false;
}

void OthersOutOfSight::OnLateUpdate() {
    if (!MainCamera::HasInstance() || !PlayerManager::HasInstance()) return;
    const Camera& camera = MainCamera::Instance()->GetCamera();
    const Vector3 eye = camera.GetNode()->Position();
    for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers()) {
        if (player->IsLocalPlayer()) continue;
        const std::vector<SkinnedMeshRenderer*> figure = MeshCloner::FindSources(*player->GetNode());
        const std::optional<Bounds> box = BoxOf(*player, figure);
        // The lines of sight meet at the eye only in a perspective view: the estate's photograph looks straight down.
        const bool hidden = !camera.Orthographic && box && HiddenByHouse(eye, *box);
        for (SkinnedMeshRenderer* renderer : figure) renderer->HiddenFrom = hidden ? &camera : nullptr;
    }
}

void OthersOutOfSight::OnDisable() {
    if (!PlayerManager::HasInstance()) return;
    for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
        for (SkinnedMeshRenderer* renderer : MeshCloner::FindSources(*player->GetNode()))
            renderer->HiddenFrom = nullptr;
}

} // namespace Tarvish
