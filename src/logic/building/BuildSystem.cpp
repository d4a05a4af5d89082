#include "logic/building/BuildSystem.h"

#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "data/constants/Constants.h"
#include "engine/base/Time.h"
#include "logic/building/Blueprint.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "render/particles/ParticleManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(BuildSystem);

namespace {

constexpr float OccupyArrivalDistance = 141;
/// How long a structure asked for may take to appear.
constexpr double ExpectSeconds = 10;
/// That of the finishing effect's ring of dust, at its own scale.
constexpr float EffectRadius = 120;

Vector3 FootprintCentre(Point2 tile, Point2 size) {
    return Terrain::Util::TilePositionToClientPosition(tile) +
           Vector3(float(size.x), 0, float(size.y)) * float(Terrain::Util::SingleTileSize) * 0.5f;
}

} // namespace

void BuildSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::ArtifactCompleted>(this, &BuildSystem::OnArtifactCompleted);
    frontend.On<Messages::ArtifactPlaced>(this, &BuildSystem::OnArtifactPlaced);
}

void BuildSystem::OnStart() {
    if (InteractionSystem::HasInstance() || InteractionSystem::Instance())
        InteractionSystem::Instance()->PostTouched.Add(this, &BuildSystem::OnPostTouched);
}

void BuildSystem::OnPostTouched(InteractionMenuList& menu, const InteractionObject& target) {
    const Artifact* artifact = target.GetTargetComponent<Artifact>();
    if (!artifact) return;
    // TODO(timers): SkipPostprocess while the structure's post-processing timer runs
    const Yaml::Constants* constants = Yaml::Constants::Instance();
    if (!constants) return;
    const auto& floors = constants->ArtifactFloor;
    const bool editable =
        GameManager::ClusterMode == ClusterMode::Online || GameManager::ClusterMode == ClusterMode::Editable;
    if (artifact->BuildCompleted() && editable &&
        std::ranges::find(floors.FloorableTypes, int(artifact->EntityType)) != floors.FloorableTypes.end()) {
        InteractionMenuData extend(InteractionData::Interaction::ExtendFloor);
        extend.Disabled = artifact->Stories.Value().value_or(0) >= floors.MaxStories();
        menu.Add(extend);
    }
    // TODO(remodelling): RemodelArtifact on the creative island, for a structure with pattern textures
}

void BuildSystem::ExpectBuilt(std::string blueprintId, Point2 tile) {
    const double now = Time::Now();
    std::erase_if(_expected, [now](const Expected& expected) { return expected.Until < now; });
    _expected.push_back({std::move(blueprintId), tile, now + ExpectSeconds});
    if (ArtifactManager::HasInstance()) {
        ArtifactManager::Instance()->Added.Remove(this, &BuildSystem::OnArtifactAdded);
        ArtifactManager::Instance()->Added.Add(this, &BuildSystem::OnArtifactAdded);
    }
}

void BuildSystem::OnArtifactAdded(Artifact* artifact) {
    const double now = Time::Now();
    const auto found = std::ranges::find_if(_expected, [&](const Expected& expected) {
        return expected.Until >= now && expected.BlueprintId == artifact->BlueprintId &&
               expected.Tile == artifact->WorldTile;
    });
    if (found == _expected.end()) return;
    _expected.erase(found);
    // The dust rings the whole footing of a large structure.
    const Vector3 centre = FootprintCentre(artifact->WorldTile, artifact->Size);
    const float halfDiagonal =
        glm::length(Vector2(artifact->Size.x, artifact->Size.y)) * 0.5f * float(Terrain::Util::SingleTileSize);
    ParticleManager::Emit(BuildFinishedParticle, centre, {}, Vector3(std::max(1.0f, halfDiagonal / EffectRadius)));
    SoundManager::PlayEvent(BuildFinishedSound, SoundPosition::Fix(centre));
}

void BuildSystem::OccupyArtifactSite(const GridResult& result, std::optional<std::string> itemId) {
    const Vector3 target = FootprintCentre(result.Tile, result.Size);
    std::string modularEntityId;
    if (TerrainBase::HasInstance()) {
        const TileObject* tile = TerrainBase::Instance()->GetTileObject(result.Tile);
        const Artifact* building = tile ? tile->GetArtifact() : nullptr;
        if (building && building->GetArtifactComponent<EnterableArtifact>()) modularEntityId = building->EntityId;
    }
    Messages::OccupyArtifactSite request{.ItemId = std::move(itemId),
                                         .Tile = result.Tile,
                                         .Floor = result.Floor,
                                         .Size = result.Size,
                                         .Rotation = result.Rotation,
                                         .ModularEntityId = modularEntityId};
    if (result.Blueprint) {
        request.BlueprintId = result.Blueprint->Id;
        if (result.Blueprint->IsModular) request.Stories = 1;
    }
    if (!PlayerController::HasInstance()) return SendOccupyArtifactSite(request);
    // TODO(vehicles): dismount a ridden animal on arrival
    PlayerController::Instance()->MoveToPosition(
        target, Callback<>(this, [this, request] { SendOccupyArtifactSite(request); }), OccupyArrivalDistance);
}

void BuildSystem::SendOccupyArtifactSite(const Messages::OccupyArtifactSite& request) {
    _occupiedBlueprintId = request.BlueprintId.value_or("");
    // TODO(timers): the occupy timer's predicted gauge, and opening the site's slots once it appears
    Connections::Frontend().Send(request);
}

void BuildSystem::GetAddons(const ModularArtifact& modular, Callback<void(const Messages::AddOns&)> onReply) {
    Connections::Frontend()
        .Send(Messages::GetAddOns{.EntityId = modular.EntityId(), .Tile = modular.WorldTile()})
        .On<Messages::AddOns>(Instance().Get(), [onReply](const Messages::AddOns& addOns) {
            if (onReply) onReply(addOns);
        });
}

void BuildSystem::PlaceAddons(ModularArtifact& modular, const ModularAddons& addons, const ModularAddons* previous) {
    Messages::PlaceAddOns request{.EntityId = modular.EntityId(), .Tile = modular.WorldTile()};
    if (auto ids = addons.GetAddonIds()) request.AddOnPlacements = std::move(*ids);
    if (auto ids = (previous ? *previous : modular.GetAddons()).GetAddonIds())
        request.PrevAddOnPlacements = std::move(*ids);
    Ref<Artifact> structure = modular.Artifact;
    // The island's own server answers with the add-ons as they now stand, which is a success as much as OK.
    Connections::Frontend().Send(request).Ignore<Messages::OK>().Ignore<Messages::AddOns>().Rest(
        Instance().Get(), [structure] {
            ModularArtifact* building = structure ? structure->GetArtifactComponent<ModularArtifact>() : nullptr;
            if (!building) return;
            building->UpdateWalls(building->GetAddons());
            if (structure->Models) structure->Models->SetActive(true);
        });
}

void BuildSystem::PlayBuildFinished(Vector3 position) {
    ParticleManager::Emit(BuildFinishedParticle, position);
    SoundManager::PlayEvent(BuildFinishedSound, SoundPosition::Fix(position));
}

void BuildSystem::OnArtifactCompleted(const Messages::ArtifactCompleted& completed) {
    if (!ArtifactManager::HasInstance()) return;
    Artifact* artifact = ArtifactManager::Instance()->Find(completed.EntityId);
    if (!artifact) return;
    PlayBuildFinished(FootprintCentre(artifact->WorldTile, artifact->Size));
    if (artifact->FounderId == GameManager::PlayerId) BuildCompleted.Raise(artifact);
}

void BuildSystem::OnArtifactPlaced(const Messages::ArtifactPlaced& placed) {
    Vector3 position = FootprintCentre(placed.Tile, placed.Size);
    if (placed.Floor) position.y += float(*placed.Floor * Terrain::Util::SingleTileSize);
    PlayBuildFinished(position);
}

} // namespace Tarvish
