// Carries the player's building work to the game server and back: occupying a site for a blueprint placed on the
// grid, loading and placing the add-ons of modular buildings, and the effects when a structure is finished.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"

#include <functional>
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
namespace Messages {
struct AddOns;
struct ArtifactCompleted;
struct ArtifactPlaced;
struct OccupyArtifactSite;
} // namespace Messages

class BuildSystem : public GameSystem<BuildSystem> {
    COMPONENT(BuildSystem, GameSystem)
public:
    static constexpr const char* BuildFinishedParticle = "Particle/FX_BuildingCom_01.prefab";
    static constexpr const char* BuildFinishedSound = "UI_Building_Success_01";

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

    /// A structure founded by the local player is complete.
    Event<Artifact*> BuildCompleted;

    const std::string& OccupiedBlueprintId() const { return _occupiedBlueprintId; }

    /// Walks the player to the site and asks for it; `itemId` names a blueprint item of the bag that it is built from.
    void OccupyArtifactSite(const GridResult& result, std::optional<std::string> itemId = {});

    /// The add-on items of a building, by wall slot; the callback lapses with its owner.
    static void GetAddons(const ModularArtifact& modular, Callback<void(const Messages::AddOns&)> onReply);
    /// On a refusal the building shows its own add-ons again. `previous` are the building's own with their items,
    /// by default those it knows.
    static void PlaceAddons(ModularArtifact& modular, const ModularAddons& addons,
                            const ModularAddons* previous = nullptr);

    /// The effect and sound of a finished structure.
    static void PlayBuildFinished(Vector3 position);
    /// Plays the finishing effect when a structure of that blueprint appears there, as one that the island puts up
    /// whole does. The wish lapses after a while.
    void ExpectBuilt(std::string blueprintId, Point2 tile);

private:
    void OnAwake() override;
    void OnStart() override;
    /// Adds the building entries to a structure's menu.
    void OnPostTouched(InteractionMenuList& menu, const InteractionObject& target);
    void OnArtifactCompleted(const Messages::ArtifactCompleted& completed);
    void OnArtifactPlaced(const Messages::ArtifactPlaced& placed);
    void SendOccupyArtifactSite(const Messages::OccupyArtifactSite& request);

    void OnArtifactAdded(Artifact* artifact);

    std::string _occupiedBlueprintId;
    struct Expected {
        std::string BlueprintId;
        Point2 Tile;
        double Until = 0;
    };
    std::vector<Expected> _expected;
};

} // namespace Tarvish
