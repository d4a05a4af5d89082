// Carries the player's building work to the game server and back: occupying a site for a blueprint placed on the
// grid, loading and placing the add-ons of modular buildings, and the effects when a structure is finished.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "core/time/CoroutineBinder.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "logic/building/BuildSlotContainer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class InteractionMenuList;
class InteractionObject;
class ModularAddons;
class ModularArtifact;
namespace Building {
class Blueprint;
}
namespace Logic::Timer {
class PredictTimer;
}
namespace Network {
class ReplyMessageHandlerRegistrar;
}
namespace Messages {
struct AddOns;
struct ArtifactBuilt;
struct ArtifactCompleted;
struct ArtifactMaterials;
struct BuildEstimation;
struct EstimateBuild;
struct EstimateRemodeling;
struct ArtifactCapsulated;
struct ArtifactPlaced;
struct ArtifactResponse;
struct OccupyArtifactSite;
struct PlaceCapsulatedArtifact;
struct Timer;
} // namespace Messages

class BuildSystem : public GameSystem<BuildSystem> {
    COMPONENT(BuildSystem, GameSystem)
public:
    static constexpr const char* BuildFinishedParticle = "Particle/FX_BuildingCom_01.prefab";
    static constexpr const char* BuildFinishedSound = "UI_Building_Success_01";
    static constexpr const char* CapsulateArtifactParticle = "Particle/FX_CapsulateArtifact.prefab";
    static constexpr const char* CapsulateArtifactSound = "UI_Capsulate_Artifact_01";

    /// What the placement grid hands to its caller.
    struct GridResult {
        const Building::Blueprint* Blueprint = nullptr;
        /// The footprint's first tile.
        Point2 Tile;
        /// At no rotation.
        Point2 Size;
        std::optional<int> Floor;
        std::optional<int> Stories;
        Shared::Etc::Rotation Rotation = Shared::Etc::Rotation::None;
    };

    using EstimationCallback = Callback<void(const std::optional<Messages::BuildEstimation>&)>;

    BuildSystem();
    ~BuildSystem() override;

    /// The slot container now holds a site to work on.
    Event<> ArtifactOccupied;
    /// The local player's build step on the structure is done.
    Event<Artifact*> BuildFinished;
    /// A structure founded by the local player is complete.
    Event<Artifact*> BuildCompleted;

    const std::string& OccupiedBlueprintId() const { return _occupiedBlueprintId; }
    BuildSlotContainer& SlotContainer() { return _slotContainer; }
    /// Null before the main scene has loaded.
    const std::shared_ptr<Logic::Timer::PredictTimer>& OccupyTimer() const { return _occupyTimer; }
    const std::shared_ptr<Logic::Timer::PredictTimer>& BuildTimer() const { return _buildTimer; }

    /// Walks the player to the site and asks for it; `itemId` names a blueprint item of the bag that it is built from.
    void OccupyArtifactSite(const GridResult& result, std::optional<std::string> itemId = {});
    /// Where a player standing on the footprint the result gives steps to, so that what goes up there does not rise
    /// through them: the nearest tile they can walk to in the same room of a house; nothing when they stand off it or
    /// every way is barred.
    static std::optional<Vector3> AsideOfFootprint(const GridResult& result);
    /// Walks to the chosen place and unpacks the capsule item there, under a gauge with the item's icon.
    void PlaceCapsulatedArtifact(const GridResult& result, const std::string& itemId, const std::string& icon);

    /// The menu's "build" on an unfinished site: loads what it holds and opens its slots.
    void InteractionBuildArtifact(Artifact& artifact) { RequestArtifactMaterials(artifact); }
    void RequestArtifactMaterials(Artifact& artifact);
    /// True when the materials are those of the open site, which now holds them.
    bool SetMaterials(const std::string& entityId, const Messages::ArtifactMaterials& materials);

    static void EstimateBuild(const Messages::EstimateBuild& request, EstimationCallback callback);
    static void EstimateRemodeling(const Messages::EstimateRemodeling& request, EstimationCallback callback);
    /// Puts the newly chosen materials into the open site; `onSuccess` may be null.
    void PutMaterials(Callback<> onSuccess = {});
    /// Builds the open site under the build timer.
    void Build();
    /// Remodels the open finished structure with the slot of its remodelling blueprint.
    void Remodeling();

    /// The add-on items of a building, by wall slot; the callback lapses with its owner.
    static void GetAddons(const ModularArtifact& modular, Callback<void(const Messages::AddOns&)> onReply);
    /// On a refusal the building shows its own add-ons again. `previous` are the building's own with their items,
    /// by default those it knows.
    static void PlaceAddons(ModularArtifact& modular, const ModularAddons& addons,
                            const ModularAddons* previous = nullptr);

    /// The effect and sound of a finished structure.
    static void PlayBuildFinished(Vector3 position);
    /// The popup holder's waiting ring over a place of the island until its answer comes.
    static void ShowLoadingRing(Vector2 tilePosition);
    /// Only when the ring waits at a place: whatever else it waits for keeps it.
    static void HideLoadingRing();
    /// Plays the finishing effect when a structure of that blueprint appears there, as one that the island puts up
    /// whole does. The wish lapses after a while.
    void ExpectBuilt(std::string blueprintId, Point2 tile);

private:
    void OnAwake() override;
    void OnStart() override;
    /// Adds the building entries to a structure's menu.
    void OnPostTouched(InteractionMenuList& menu, const InteractionObject& target);
    void OnMainSceneLoaded();
    void OnArtifactBuilt(const Messages::ArtifactBuilt& built);
    void OnArtifactMaterials(const Messages::ArtifactMaterials& materials);
    void OnArtifactCompleted(const Messages::ArtifactCompleted& completed);
    /// Sets the slot container up for the site, its blueprint and the bag.
    void OpenSite(Artifact& artifact);
    void OnArtifactOccupied(Artifact& artifact);
    void OnOccupyTimer(const Messages::Timer& timer);
    /// The site appears some frames after the server says it is ours.
    Routine WaitForSite(std::string entityId);
    /// Plays the build timer over the server's answers to a build or remodel request.
    void TimeBuildWork(const Network::ReplyMessageHandlerRegistrar& reply);
    float GuessSeconds() const;
    void OnArtifactPlaced(const Messages::ArtifactPlaced& placed);
    void OnArtifactCapsulated(const Messages::ArtifactCapsulated& capsulated);
    void OnArtifactResponse(const Messages::ArtifactResponse& response);
    void DoPlaceCapsulatedArtifact(const Messages::PlaceCapsulatedArtifact& request, const std::string& icon);
    void SendOccupyArtifactSite(const Messages::OccupyArtifactSite& request);

    void OnArtifactAdded(Artifact* artifact);

    std::string _occupiedBlueprintId;
    BuildSlotContainer _slotContainer;
    std::shared_ptr<Logic::Timer::PredictTimer> _occupyTimer;
    std::shared_ptr<Logic::Timer::PredictTimer> _buildTimer;
    RoutineHandle _waitForSite;
    struct Expected {
        std::string BlueprintId;
        Point2 Tile;
        double Until = 0;
    };
    std::vector<Expected> _expected;
};

} // namespace Tarvish
