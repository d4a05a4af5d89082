/*
 * Carries out the player's building work: walks them to a site, sends the request, and lets
 * timers, effects and screens follow the server's answers. Occupying a site ends in a lookup of
 * the new structure, which fills the slot container and raises ArtifactOccupied; an unfinished
 * site reaches the same point by loading its materials. Putting materials, building and
 * remodelling then act on the artifact held in that container and send nothing without one. The
 * occupy and build timers start on a guessed length that the server's answer replaces, and they
 * exist only once the main scene has loaded.
 */
#include "logic/building/BuildSystem.h"

#include "actors/control/HouseRoute.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/motions/MotionMap.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "data/constants/Constants.h"
#include "engine/base/Time.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Capsules.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <iterator>

namespace Tarvish {

DEFINE_COMPONENT(BuildSystem);

namespace {

constexpr float OccupyArrivalDistance = 141;
/// A packed structure is unpacked from beside its place, and only from near it.
constexpr float CapsuleArrivalDistance = 10;
// Measured on the ground from the middle of the place; a distance of exactly 400 is already too
// far.
constexpr float CapsuleReach = 400;
constexpr const char* PlaceCapsulatedSubject = "PlaceCapsulated";
/// How long a structure asked for may take to appear.
constexpr double ExpectSeconds = 10;
/// That of the finishing effect's ring of dust, at its own scale.
constexpr float EffectRadius = 120;
/// Added to the ping for the guessed length of occupying or building, until the server says how long it takes.
constexpr float GuessedSeconds = 10;
constexpr std::string_view BuildSound = "ui_button_build";
/// How often, and how far apart, the new site is looked for after the server has given it.
constexpr int SiteLookups = 5;
constexpr double SiteLookupSeconds = 0.5;

Vector3 FootprintCentre(Point2 tile, Point2 size, std::optional<int> floor = {}) {
    return Terrain::Util::TilePositionToClientPosition(tile) +
           Vector3(float(size.x), 0, float(size.y)) * float(Terrain::Util::SingleTileSize) * 0.5f +
           Vector3(0, float(floor.value_or(0) * Terrain::Util::SingleTileSize), 0);
}

} // namespace

BuildSystem::BuildSystem() = default;
BuildSystem::~BuildSystem() = default;

// These handlers stay for the messages themselves, whichever request they follow, whereas the
// answers to a single request are attached where it is sent. ArtifactMaterials is heard in both
// ways.
void BuildSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::ArtifactBuilt>(this, &BuildSystem::OnArtifactBuilt);
    frontend.On<Messages::ArtifactCompleted>(this, &BuildSystem::OnArtifactCompleted);
    frontend.On<Messages::ArtifactPlaced>(this, &BuildSystem::OnArtifactPlaced);
    frontend.On<Messages::ArtifactCapsulated>(this, &BuildSystem::OnArtifactCapsulated);
    frontend.On<Messages::ArtifactMaterials>(this, &BuildSystem::OnArtifactMaterials);
    frontend.On<Messages::ArtifactResponse>(this, &BuildSystem::OnArtifactResponse);
    if (GameManager::HasInstance()) GameManager::Instance()->MainSceneLoaded.Add(this, &BuildSystem::OnMainSceneLoaded);
}

void BuildSystem::OnMainSceneLoaded() {
    using Logic::Timer::PredictTimer;
    // The prologue skips only the preloading; the timers below are made in either case.
    if (!GameManager::IsPrologueMode) {
        ParticleManager::Cache(BuildFinishedParticle);
        ParticleManager::Cache(CapsulateArtifactParticle);
        SoundManager::PrepareEvent(BuildFinishedSound);
        SoundManager::PrepareEvent(CapsulateArtifactSound);
    }
    // Made here rather than in OnAwake, so code that can run earlier has to check both timers for
    // null. Every load of the main scene replaces them with new ones for the current PlayerId.
    _occupyTimer = std::make_shared<PredictTimer>(GameManager::PlayerId, "Occupy");
    _buildTimer = std::make_shared<PredictTimer>(GameManager::PlayerId, "Building");
}

// With a ping of 0.2 the guess is 10.2 seconds.
float BuildSystem::GuessSeconds() const {
    return Connections::Frontend().Ping() + GuessedSeconds;
}

void BuildSystem::OnStart() {
    if (InteractionSystem::HasInstance() || InteractionSystem::Instance())
        InteractionSystem::Instance()->PostTouched.Add(this, &BuildSystem::OnPostTouched);
}

// Adds entries according to the structure's state. The entry for skipping a running post-process
// comes before the constants are needed, so it is offered even when they are not loaded; the floor
// and remodel entries are not. Remodelling is added only if the menu does not hold it yet, which
// keeps it from showing twice.
void BuildSystem::OnPostTouched(InteractionMenuList& menu, const InteractionObject& target) {
    const Artifact* artifact = target.GetTargetComponent<Artifact>();
    if (!artifact) return;
    if (artifact->PostProcessTimer && !artifact->PostProcessTimer->IsStop)
        menu.Add(InteractionMenuData(InteractionData::Interaction::SkipPostprocess));
    const Yaml::Constants* constants = Yaml::Constants::Instance();
    if (!constants) return;
    const auto& floors = constants->ArtifactFloor;
    const bool editable =
        GameManager::ClusterMode == ClusterMode::Online || GameManager::ClusterMode == ClusterMode::Editable;
    if (artifact->BuildCompleted() && editable &&
        std::ranges::find(floors.FloorableTypes, int(artifact->EntityType)) != floors.FloorableTypes.end()) {
        InteractionMenuData extend(InteractionData::Interaction::ExtendFloor);
        // A building at its limit still shows the entry, greyed out. With a limit of 3, 3 storeys
        // disable it and 2 do not; an unknown number of storeys counts as 0.
        extend.Disabled = artifact->Stories.Value().value_or(0) >= floors.MaxStories();
        menu.Add(extend);
    }
    // Online and on the island's own menu only a house is remodelled; on the creative island anything that takes a
    // pattern may wear one.
    if (artifact->BuildCompleted() && GameManager::ClusterMode == ClusterMode::Editable &&
        menu.IndexOf(InteractionData::Interaction::RemodelArtifact) < 0 && artifact->Models &&
        artifact->Models->HasPatternTex())
        menu.Add(InteractionMenuData(InteractionData::Interaction::RemodelArtifact));
}

void BuildSystem::ExpectBuilt(std::string blueprintId, Point2 tile) {
    const double now = Time::Now();
    // Lapsed wishes are cleared only here, on the next call, so OnArtifactAdded has to check the
    // time for itself.
    std::erase_if(_expected, [now](const Expected& expected) { return expected.Until < now; });
    _expected.push_back({std::move(blueprintId), tile, now + ExpectSeconds});
    if (ArtifactManager::HasInstance()) {
        // Removing the handler before adding it keeps it registered once however many wishes are
        // made. Registered twice, it would let one new structure use up two equal wishes.
        ArtifactManager::Instance()->Added.Remove(this, &BuildSystem::OnArtifactAdded);
        ArtifactManager::Instance()->Added.Add(this, &BuildSystem::OnArtifactAdded);
    }
}

// Matches a new structure to a wish by both blueprint and first tile. A match uses up one wish, so
// two equal wishes serve two structures, and a structure nobody asked for appears without any
// effect.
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
    // A 3 by 4 footprint has a diagonal of 5 tiles, so this is 2.5 tile sizes.
    const float halfDiagonal =
        glm::length(Vector2(artifact->Size.x, artifact->Size.y)) * 0.5f * float(Terrain::Util::SingleTileSize);
    // The effect grows with the structure but never shrinks below its own scale: a half diagonal
    // of 180 gives 1.5, while one of 90 stays at 1.
    ParticleManager::Emit(BuildFinishedParticle, centre, {}, Vector3(std::max(1.0f, halfDiagonal / EffectRadius)));
    SoundManager::PlayEvent(BuildFinishedSound, SoundPosition::Fix(centre));
}

std::optional<Vector3> BuildSystem::AsideOfFootprint(const GridResult& result) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return std::nullopt;
    using Shared::Etc::Rotation;
    // The size is given for no rotation, so a quarter or three-quarter turn swaps its sides: 3 by
    // 2 covers 2 by 3 tiles.
    const bool turned = result.Rotation == Rotation::Quarter || result.Rotation == Rotation::ThreeQuarter;
    const Point2 size = turned ? Point2(result.Size.y, result.Size.x) : result.Size;
    const Vector3 client = player->CurrentPosition();
    // Rounding down keeps negative positions in the right tile: -0.4 belongs to tile -1, where
    // cutting off the fraction would give 0.
    const Point2 tile(glm::floor(Terrain::Util::ClientPositionToTilePosition(client)));
    const Point2 at = tile - result.Tile;
    // The far edges are outside. A 3 by 2 footprint at tile (10, 10) covers x 10 to 12 and y 10 to
    // 11, so a player on x 13 has no need to move. Only the ground plan counts; the floor is not
    // looked at.
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return std::nullopt;
    return HouseRoute::StepAside(client, result.Tile, size);
}

// The request is put together before the walk and copied into the callbacks, because the grid's
// result may be gone by the time the player arrives. The order is walk, dismount, send.
void BuildSystem::OccupyArtifactSite(const GridResult& result, std::optional<std::string> itemId) {
    // A player standing where the site goes works on it from beside it, rather than from inside what goes up.
    const std::optional<Vector3> aside = AsideOfFootprint(result);
    const Vector3 target = aside.value_or(FootprintCentre(result.Tile, result.Size));
    std::string modularEntityId;
    if (TerrainBase::HasInstance()) {
        const TileObject* tile = TerrainBase::Instance()->GetTileObject(result.Tile);
        const Artifact* building = tile ? tile->GetArtifact() : nullptr;
        // Only the footprint's first tile is asked which building it belongs to. The id stays
        // empty on open ground and on a structure that cannot be entered.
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
        // A modular building starts with one storey; for other blueprints the field is left unset.
        if (result.Blueprint->IsModular) request.Stories = 1;
    }
    // With no controller there is nobody to walk, so the request goes out at once.
    if (!PlayerController::HasInstance()) return SendOccupyArtifactSite(request);
    // Stepping aside uses the controller's default arrival distance, since the larger one could
    // count the player as arrived while still on the footprint. The wide distance serves players
    // who come from outside.
    PlayerController::Instance()->MoveToPosition(
        target,
        Callback<>(this,
                   [this, request] {
                       // A ridden animal is left at the site.
                       VehicleBase::RequestUnmountIfRiding(
                           true, {this, [this, request] { SendOccupyArtifactSite(request); }});
                   }),
        aside ? PlayerController::DefaultArrivalDistance : OccupyArrivalDistance, aside.has_value());
}

// Walks, turns to the place, dismounts and then sends. Unlike occupying, it checks on arrival that
// the player really came near, as the callback also runs after a walk that was cut short.
void BuildSystem::PlaceCapsulatedArtifact(const GridResult& result, const std::string& itemId,
                                          const std::string& icon) {
    const Messages::PlaceCapsulatedArtifact request{
        .ItemId = itemId, .Tile = result.Tile, .Floor = result.Floor, .Rotation = result.Rotation};
    if (!PlayerController::HasInstance()) return DoPlaceCapsulatedArtifact(request, icon);
    // The floor is left out: the player walks on the ground beneath the place.
    const Vector3 target = FootprintCentre(result.Tile, result.Size);
    PlayerController::Instance()->MoveToPosition(
        target,
        Callback<>(this,
                   [this, request, icon, target] {
                       // Looked up again because the player may have gone during the walk.
                       const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
                       if (!player) return;
                       // Height is left out of the distance. Offsets of 300 and 300 make about 424
                       // and stop here; 300 and 200 make about 361 and go on.
                       const Vector3 offset = target - player->CurrentPosition();
                       // A walk that was blocked far from the place unpacks nothing.
                       if (glm::length(Vector2(offset.x, offset.z)) >= CapsuleReach) return;
                       PlayerController::Instance()->RotateToPosition(target);
                       VehicleBase::RequestUnmountIfRiding(
                           true, {this, [this, request, icon] { DoPlaceCapsulatedArtifact(request, icon); }});
                   }),
        CapsuleArrivalDistance, true);
}

// No guess is shown here: the gauge and the motion start only when the server sends the length.
// The icon is captured by copy because the caller's string need not last until then.
void BuildSystem::DoPlaceCapsulatedArtifact(const Messages::PlaceCapsulatedArtifact& request, const std::string& icon) {
    Connections::Frontend().Send(request).On<Messages::Timer>(this, [icon](const Messages::Timer& timer) {
        const auto motion = MotionInfo::MotionMap::Instance().GetBuildMotion(PlaceCapsulatedSubject, nullptr);
        TimerSystem::SetGaugeAndPlayMotion(timer.Duration, icon, motion.Motion, PlaceCapsulatedSubject, motion.Equip);
    });
}

// Replaces the guess from SendOccupyArtifactSite: a timer begun at 10.2 seconds is played anew
// with 6 if the server says 6.
void BuildSystem::OnOccupyTimer(const Messages::Timer& timer) {
    // A late answer does not bring back a timer that was stopped.
    if (_occupyTimer && !_occupyTimer->GetTimer()->IsStop) _occupyTimer->Play(timer.Duration);
}

void BuildSystem::SendOccupyArtifactSite(const Messages::OccupyArtifactSite& request) {
    // Kept before any answer arrives and not cleared by a refusal; it is empty when the request
    // names no blueprint.
    _occupiedBlueprintId = request.BlueprintId.value_or("");
    // Starting on the guess lets the player see progress at once instead of after the round trip.
    if (_occupyTimer) _occupyTimer->Play(GuessSeconds());
    const auto stop = [this] {
        if (_occupyTimer) _occupyTimer->Stop(true);
    };
    // The server may answer one request more than once: Timer sets the length and Occupied names
    // the new site. Whatever has no handler of its own falls to Rest, which stops the timer.
    Connections::Frontend()
        .Send(request)
        .On<Messages::Timer>(this, &BuildSystem::OnOccupyTimer)
        .On<Messages::Occupied>(this,
                                [this](const Messages::Occupied& occupied) {
                                    // Ends the search for an earlier site, which could otherwise
                                    // turn up later and take the slot container from the newer
                                    // one.
                                    _waitForSite.Stop();
                                    _waitForSite = StartRoutine(WaitForSite(occupied.EntityId));
                                })
        .Rest(this, stop);
}

// Looks at once and then every half second, at 0, 0.5, 1, 1.5 and 2 seconds, and gives up quietly
// after the fifth try. The id is taken by value because the routine outlives the message it came
// from.
Routine BuildSystem::WaitForSite(std::string entityId) {
    for (int lookup = 0; lookup < SiteLookups; ++lookup) {
        if (lookup > 0) co_await Seconds(SiteLookupSeconds);
        Artifact* artifact = ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(entityId) : nullptr;
        if (artifact) {
            OnArtifactOccupied(*artifact);
            co_return;
        }
    }
}

// Shared by a newly occupied site and one reopened from the menu. The blueprint is null when the
// recipe list does not know the id, and the container is given a pointer to the bag's items, not a
// copy.
void BuildSystem::OpenSite(Artifact& artifact) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    _slotContainer.Set(&artifact, blueprint, &InventorySystem::Instance()->PlayerInventory().Items);
}

// The container is filled before the event is raised, so that listeners find the new site in it.
void BuildSystem::OnArtifactOccupied(Artifact& artifact) {
    OpenSite(artifact);
    // The crafting screen opens on the site's places, in its building mode.
    ArtifactOccupied.Raise();
}

void BuildSystem::RequestArtifactMaterials(Artifact& artifact) {
    // Held by reference handle, as the structure can vanish before the answer comes; the handler
    // tests it before use.
    Ref<Artifact> held = &artifact;
    ShowLoadingRing(artifact.CenterTile());
    auto reply =
        Connections::Frontend().Send(Messages::GetArtifact{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile});
    // A refusal or a time-out ends the wait as the materials do; the time-out also tells the player.
    reply.All(this, [] { HideLoadingRing(); });
    // Ignores the answer if the structure is gone or was completed meanwhile. Otherwise the order
    // matters: SetMaterials accepts only the open site's id, so the site is opened first, and the
    // first incomplete slot can be chosen only once the materials are in.
    reply.On<Messages::ArtifactMaterials>(this, [this, held](const Messages::ArtifactMaterials& reply) {
        if (!held || held->BuildCompleted()) return;
        // The screen opens once, on the places as they already stand.
        OpenSite(*held);
        SetMaterials(held->EntityId, reply);
        _slotContainer.SelectFirstIncompletedSlot();
        ArtifactOccupied.Raise();
    });
}

void BuildSystem::ShowLoadingRing(Vector2 tilePosition) {
    if (auto* ring = LoadingRingWidget::Shared())
        ring->AttachToClientPosition(Terrain::Util::TilePositionToClientPosition(tilePosition));
}

void BuildSystem::HideLoadingRing() {
    auto* ring = LoadingRingWidget::Shared();
    if (ring && ring->AttachMode() == LoadingRingWidget::Mode::ClientPosition) ring->Hide();
}

// The id check keeps a late answer for one site from filling the slots of another opened since. On
// a mismatch the container is left as it was.
bool BuildSystem::SetMaterials(const std::string& entityId, const Messages::ArtifactMaterials& materials) {
    if (!_slotContainer.Artifact || _slotContainer.Artifact->EntityId != entityId) return false;
    _slotContainer.SetPrevMaterial(materials.Materials);
    return true;
}

// Refreshes the slots of a site that is already open. RequestArtifactMaterials calls SetMaterials
// directly instead, since it raises ArtifactOccupied afterwards.
void BuildSystem::OnArtifactMaterials(const Messages::ArtifactMaterials& materials) {
    if (SetMaterials(materials.EntityId, materials)) _slotContainer.OnSlotMaterialUpdate();
}

// Without a callback nothing is sent. Any answer other than an estimate reaches the callback as an
// empty value, so the caller can end its wait. The callback is tested again on the answer because
// its owner may be gone by then.
void BuildSystem::EstimateBuild(const Messages::EstimateBuild& request, EstimationCallback callback) {
    if (!callback) return;
    Connections::Frontend()
        .Send(request)
        .On<Messages::BuildEstimation>(Instance().Get(),
                                       [callback](const Messages::BuildEstimation& estimate) {
                                           if (callback) callback(estimate);
                                       })
        .Rest(Instance().Get(), [callback] {
            if (callback) callback(std::nullopt);
        });
}

// Answers as EstimateBuild does, but the request goes out even when there is no callback.
void BuildSystem::EstimateRemodeling(const Messages::EstimateRemodeling& request, EstimationCallback callback) {
    Connections::Frontend()
        .Send(request)
        .On<Messages::BuildEstimation>(Instance().Get(),
                                       [callback](const Messages::BuildEstimation& estimate) {
                                           if (callback) callback(estimate);
                                       })
        .Rest(Instance().Get(), [callback] {
            if (callback) callback(std::nullopt);
        });
}

// Sends only what the container gives as its first materials. The callback runs on OK alone, so a
// caller learns nothing here of a refusal.
void BuildSystem::PutMaterials(Callback<> onSuccess) {
    const Artifact* artifact = _slotContainer.Artifact.Get();
    if (!artifact) return;
    Connections::Frontend()
        .Send(Messages::PutMaterialsIntoArtifact{
            .EntityId = artifact->EntityId, .Tile = artifact->WorldTile, .Materials = _slotContainer.FirstMaterials()})
        .On<Messages::OK>(this, [onSuccess] {
            if (onSuccess) onSuccess();
        });
}

// Sends the tool but no materials; those go beforehand through PutMaterials.
void BuildSystem::Build() {
    const Artifact* artifact = _slotContainer.Artifact.Get();
    if (!artifact) return;
    SoundManager::PlayEvent(BuildSound);
    TimeBuildWork(Connections::Frontend().Send(Messages::BuildArtifact{
        .EntityId = artifact->EntityId, .Tile = artifact->WorldTile, .ToolItemId = _slotContainer.GetToolItemId()}));
}

// Unlike Build, sends the chosen materials along with the tool in one request. The slot is the id
// of the container's blueprint, or an empty string without one.
void BuildSystem::Remodeling() {
    const Artifact* artifact = _slotContainer.Artifact.Get();
    if (!artifact) return;
    SoundManager::PlayEvent(BuildSound);
    TimeBuildWork(Connections::Frontend().Send(
        Messages::RemodelArtifact{.EntityId = artifact->EntityId,
                                  .Tile = artifact->WorldTile,
                                  .SlotId = _slotContainer.Blueprint ? _slotContainer.Blueprint->Id : std::string(),
                                  .Materials = _slotContainer.FirstMaterials(),
                                  .ToolItemId = _slotContainer.GetToolItemId()}));
}

// Follows one request to its end: the guess starts, Timer corrects it, EnergyWarning pauses it for
// the player's decision, and any other answer stops it.
void BuildSystem::TimeBuildWork(const Network::ReplyMessageHandlerRegistrar& reply) {
    if (_buildTimer) {
        _buildTimer->Play(GuessSeconds());
        // The timer system stops it once its time has run out, shown or not.
        if (TimerSystem::HasInstance()) TimerSystem::Instance()->Register(_buildTimer->GetTimer());
    }
    // True while the low energy question is open. It is shared because the handlers that read and
    // change it run after this function has returned.
    auto confirming = std::make_shared<bool>(false);
    const auto stop = [this] {
        if (_buildTimer) _buildTimer->Stop(true);
    };
    reply
        .On<Messages::Timer>(this,
                             [this](const Messages::Timer& timer) {
                                 if (_buildTimer) _buildTimer->Play(timer.Duration);
                             })
        .On<Messages::EnergyWarning>(
            this,
            [this, confirming, stop](const Messages::EnergyWarning&, const Network::PacketHeader& header) {
                // The work waits for the player's choice, so the bar must not run on meanwhile.
                if (_buildTimer) _buildTimer->Pause();
                *confirming = true;
                LowEnergyWarning::Show(header,
                                       {this, [this, confirming, stop](LowEnergyWarning::Result result) {
                                            *confirming = false;
                                            // Going on despite the warning starts a full new guess
                                            // rather than resuming the paused rest; any other
                                            // choice stops the timer.
                                            if (result == LowEnergyWarning::Result::IgnoreWarning && _buildTimer)
                                                _buildTimer->Play(GuessSeconds());
                                            else
                                                stop();
                                        }});
            })
        .Rest(this, [confirming, stop] {
            // If the request ends while the question is still open, the question is taken down
            // too. Reading and clearing the flag in one step means that a question already
            // answered is left alone.
            if (std::exchange(*confirming, false)) LowEnergyWarning::Hide();
            stop();
        });
}

// Tells only the player who did the work, and only if the structure is known here;
// OnArtifactCompleted goes by the founder instead.
void BuildSystem::OnArtifactBuilt(const Messages::ArtifactBuilt& built) {
    if (!ArtifactManager::HasInstance()) return;
    Artifact* artifact = ArtifactManager::Instance()->Find(built.EntityId);
    if (artifact && built.BuilderId == GameManager::PlayerId) BuildFinished.Raise(artifact);
}

// The callback runs only when the add-ons arrive; a refusal does not reach it, unlike with the
// estimates.
void BuildSystem::GetAddons(const ModularArtifact& modular, Callback<void(const Messages::AddOns&)> onReply) {
    Connections::Frontend()
        .Send(Messages::GetAddOns{.EntityId = modular.EntityId(), .Tile = modular.WorldTile()})
        .On<Messages::AddOns>(Instance().Get(), [onReply](const Messages::AddOns& addOns) {
            if (onReply) onReply(addOns);
        });
}

// Sends the new add-ons together with the earlier ones. Either list keeps its default when its ids
// cannot be had.
void BuildSystem::PlaceAddons(ModularArtifact& modular, const ModularAddons& addons, const ModularAddons* previous) {
    Messages::PlaceAddOns request{.EntityId = modular.EntityId(), .Tile = modular.WorldTile()};
    if (auto ids = addons.GetAddonIds()) request.AddOnPlacements = std::move(*ids);
    if (auto ids = (previous ? *previous : modular.GetAddons()).GetAddonIds())
        request.PrevAddOnPlacements = std::move(*ids);
    // The answer may come after the building is gone, so the handler keeps this handle and fetches
    // the component anew instead of holding `modular`.
    Ref<Artifact> structure = modular.Artifact;
    // The island's own server answers with the add-ons as they now stand, which is a success as much as OK.
    Connections::Frontend().Send(request).Ignore<Messages::OK>().Ignore<Messages::AddOns>().Rest(
        Instance().Get(), [structure] {
            ModularArtifact* building = structure ? structure->GetArtifactComponent<ModularArtifact>() : nullptr;
            if (!building) return;
            // The building's own add-ons were not changed by the request, so drawing the walls
            // from them undoes what was shown.
            building->UpdateWalls(building->GetAddons());
            if (structure->Models) structure->Models->SetActive(true);
        });
}

void BuildSystem::PlayBuildFinished(Vector3 position) {
    ParticleManager::Emit(BuildFinishedParticle, position);
    SoundManager::PlayEvent(BuildFinishedSound, SoundPosition::Fix(position));
}

// The effect plays for anybody's structure, but the event is raised only for its founder.
void BuildSystem::OnArtifactCompleted(const Messages::ArtifactCompleted& completed) {
    if (!ArtifactManager::HasInstance()) return;
    Artifact* artifact = ArtifactManager::Instance()->Find(completed.EntityId);
    if (!artifact) return;
    PlayBuildFinished(FootprintCentre(artifact->WorldTile, artifact->Size));
    if (artifact->FounderId == GameManager::PlayerId) BuildCompleted.Raise(artifact);
}

// Place, size and floor come from the message, so the effect does not depend on the structure
// having appeared yet.
void BuildSystem::OnArtifactPlaced(const Messages::ArtifactPlaced& placed) {
    PlayBuildFinished(FootprintCentre(placed.Tile, placed.Size, placed.Floor));
}

// Answers for structures not known here are dropped. Of the rest, only a successful "rest" is
// passed to the play guide.
void BuildSystem::OnArtifactResponse(const Messages::ArtifactResponse& response) {
    if (!ArtifactManager::HasInstance() || !ArtifactManager::Instance()->Find(response.ArtifactId)) return;
    if (response.Action == "rest" && response.Success)
        Logic::PlayGuide::PlayGuideSystem::Instance()->NotifyEventOccured("rest", "");
}

// Takes the place from the message too, so it works even if the structure has already been
// removed.
void BuildSystem::OnArtifactCapsulated(const Messages::ArtifactCapsulated& capsulated) {
    const Vector3 position = FootprintCentre(capsulated.Tile, capsulated.Size, capsulated.Floor);
    ParticleManager::Emit(CapsulateArtifactParticle, position);
    SoundManager::PlayEvent(CapsulateArtifactSound, SoundPosition::Fix(position));
}

} // namespace Tarvish
