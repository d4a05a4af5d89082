// Finds the points of interest around the local player as the player walks: reports newly explored ones to the
// server, keeps the nearest unexplored one for the guide, and holds the island's totals.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/System.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Tarvish {
class ImmovableBase;
class Artifact;
} // namespace Tarvish

namespace Tarvish::Logic::Map {

class POIUpdater : public Owner {
public:
    struct NearbyPOI {
        Shared::System::PointOfInterest Type = Shared::System::PointOfInterest::Invalid;
        Vector3 Position{};
        bool operator==(const NearbyPOI&) const = default;
    };

    /// Within this many world units a point counts as explored.
    static constexpr float DistanceForExplore = 500;
    static constexpr float MinDistanceForSearchNearby = 1600;

    /// The explored points are to be fetched again.
    Event<> GetExploredPOIsRequested;
    Event<std::optional<NearbyPOI>> NearbyPOIUpdated;

    int EntireWarpholeCount = 0;
    int EntireCraterCount = 0;
    int EntireRiftCount = 0;

    /// Starts the session's explored points over and asks for the island's totals.
    void Init();
    /// Looks around the local player.
    void SearchPOIProp();
    bool ContainsPOI(Point2 tile) const { return _exploreredPOIs.contains(tile); }
    void AddPOI(Point2 tile, Shared::System::PointOfInterest type);
    /// Entering a battle forgets the nearby point.
    void OnCombatModeChanged(bool inCombat);
    /// Every crack may be reported again.
    void ForgetCrackStates() { _justRefreshedCracks.clear(); }

    static float GetAdditionalNearbyDistance();
    static float DistanceForSearchNearby() { return GetAdditionalNearbyDistance() + 3200; }
    static float DistanceForUpdateNearby() { return GetAdditionalNearbyDistance() + 1600; }

    /// For the searches' callers: one scene object, what it is and where it stands.
    void OfferObject(const ImmovableBase& object, Shared::System::PointOfInterest type, Vector3 playerPosition);
    void OfferCrack(const ImmovableBase& object, bool active, Vector3 playerPosition);
    const std::optional<NearbyPOI>& Nearby() const { return _nearbyPOI; }

private:
    void VisitArtifact(const Artifact& artifact, Vector3 playerPosition);
    void TryExplorePOI(const ImmovableBase& object, Shared::System::PointOfInterest type, Vector3 playerPosition);
    void SendExplore(const ImmovableBase& object, Shared::System::PointOfInterest type);

    std::unordered_map<Point2, Shared::System::PointOfInterest> _exploreredPOIs;
    std::unordered_set<Point2> _justFoundPOIs;
    std::optional<NearbyPOI> _nearbyPOI;
    std::unordered_map<Point2, bool> _justRefreshedCracks;
};

} // namespace Tarvish::Logic::Map
