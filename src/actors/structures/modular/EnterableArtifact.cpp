#include "actors/structures/modular/EnterableArtifact.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include "world/terrain/TileObject.h"
#include <algorithm>

namespace Tarvish {
namespace {

constexpr float TileSide = 200;
/// A ray stops this short of the building, so as not to meet the building itself.
constexpr float ObstructionSlack = 100;

} // namespace

int EnterableArtifact::Stories() const {
    return Artifact->Stories.Value().value_or(1);
}

bool EnterableArtifact::HasRoof() const {
    return Artifact->HasRoof.Value().value_or(true);
}

void EnterableArtifact::ArtifactPlaced() {
    CheckTilesIndoor();
}

void EnterableArtifact::OnUpdateCollider() {
    constexpr float Tile = 200, Margin = 100;
    const float width = Size().x * Tile, depth = Size().y * Tile;
    const float height = static_cast<float>(std::max({1, Artifact->Height(), Stories()})) * Tile;
    Artifact->CreateCollider({width + Margin, height, depth + Margin}, {width / 2, height / 2, depth / 2});
}

void EnterableArtifact::OnRemoved() {
    ClearViewObstructions();
    if (!TerrainBase::HasInstance()) return;
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile() + Point2(x, y));
            if (tile && tile->GetArtifact() == Artifact.Get()) tile->IsIndoor = false;
        }
    }
}

void EnterableArtifact::PostInit(const std::string&, Point2, Shared::Etc::Rotation, Point2) {
    _isRooftop.Changed.Add(this, [this](bool) { MarkInsideDirty(); });
}

void EnterableArtifact::OnPlayerEnter() {
    PlayerEntered = true;
    MarkInsideDirty();
    RooftopCheck();
    if (Artifact) ArtifactManager::ShowArtifactInteriorMsg(*Artifact, Artifact->ArtifactState, false);
}

void EnterableArtifact::OnPlayerExit() {
    PlayerEntered = false;
    Visible = VisibleState::Normal;
    MarkVisibleDirty();
    _isPlayerInside = false;
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetIsIndoor(false);
    CheckObstructions();
    RefreshInteriorsMusicSwitch();
    ArtifactManager::HideArtifactInteriorMsg();
}

void EnterableArtifact::OnPlayerFloorChange() {
    RooftopCheck();
}

void EnterableArtifact::RooftopCheck() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    _isRooftop = !HasRoof() && player && player->Floor.Value() + 1 == Stories();
}

void EnterableArtifact::Update() {
    if (std::exchange(_isDirtyVisible, false)) UpdateVisibleState();
    if (std::exchange(_isDirtyInside, false)) CheckPlayerInside();
}

void EnterableArtifact::CheckPlayerInside() {
    const bool inside = PlayerEntered && !_isRooftop.Value() && Artifact->BuildCompleted();
    if (inside) {
        Visible = VisibleState::PlayerInside;
        MarkVisibleDirty();
        _isPlayerInside = HasWall();
    } else {
        _isPlayerInside = false;
        if (Visible == VisibleState::PlayerInside) {
            Visible = VisibleState::Normal;
            MarkVisibleDirty();
        }
    }
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetIsIndoor(_isPlayerInside);
    CheckObstructions();
    RefreshInteriorsMusicSwitch();
}

void EnterableArtifact::ClearViewObstructions() {
    for (const Ref<Tarvish::Artifact>& building : _obstructions) {
        if (auto* part = building ? building->GetArtifactComponent<EnterableArtifact>() : nullptr) {
            part->Visible = VisibleState::Normal;
            part->MarkVisibleDirty();
        }
    }
    _obstructions.clear();
}

void EnterableArtifact::CheckObstructions() {
    ClearViewObstructions();
    if (Visible != VisibleState::PlayerInside || !MainCamera::HasInstance()) return;
    // Along the footprint's two near edges, whatever stands between the camera and the building hides it.
    const Vector3 origin = Terrain::Util::TilePositionToClientPosition(WorldTile(), false);
    const Vector3 camera = MainCamera::Instance()->GetNode()->Position();
    const Point2 size = Size();
    for (int i = 0; i <= size.x + size.y; ++i) {
        const Vector3 point =
            i <= size.x ? origin + Vector3(i * TileSide, 0, 0) : origin + Vector3(0, 0, (i - size.x) * TileSide);
        const float distance = glm::distance(camera, point) - ObstructionSlack;
        if (distance <= 0) continue;
        const Ray ray{camera, Normalized(point - camera)};
        for (const PhysicsHit& hit : Collisions::RayCast(ray, distance, LayerHelper::PropMask())) {
            Tarvish::Artifact* other = hit.Collider->GetNode()->GetInParents<Tarvish::Artifact>();
            auto* part = other ? other->GetArtifactComponent<EnterableArtifact>() : nullptr;
            if (!part || part == this ||
                std::ranges::any_of(_obstructions, [&](const auto& listed) { return listed.Get() == other; }))
                continue;
            part->Visible = VisibleState::Obstruction;
            part->MarkVisibleDirty();
            _obstructions.emplace_back(other);
        }
    }
}

void EnterableArtifact::RefreshInteriorsMusicSwitch() {
    if (const auto* interiors = Artifact->GetInteriors()) {
        for (const Ref<Tarvish::Artifact>& structure : *interiors) {
            if (structure) structure->RefreshMusicOcclusion();
        }
    }
}

void EnterableArtifact::CheckTilesIndoor() {
    if (!TerrainBase::HasInstance()) return;
    const bool indoor = Artifact->BuildCompleted() && HasWall();
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile() + Point2(x, y));
            if (tile && tile->GetArtifact() == Artifact.Get()) tile->IsIndoor = indoor;
        }
    }
}

} // namespace Tarvish
