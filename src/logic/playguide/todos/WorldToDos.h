// The kinds that watch where the player goes and what the player finds: animals, points of interest, objects,
// islands, warps, home and camp.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Region.h"
#include "core/shared/System.h"
#include "core/shared/Teleport.h"
#include "logic/playguide/ToDoBase.h"

#include <vector>

namespace Tarvish {
class Artifact;
}

namespace Tarvish::Messages {
struct Route;
}

namespace Tarvish::Logic::PlayGuide {

/// Completes once the player has kept clear of hostile animals for more than its time, in steps of a second.
class RunAwayToDo : public ToDoBase {
public:
    explicit RunAwayToDo(float checkTime) : _checkTime(checkTime) {}
    void OnAddItem() override;
    void Process() override;

private:
    float _timeSum = 0;
    double _lastCheckTime = 0;
    float _checkTime = 0;
};

/// Completes when a hostile animal of that type, or of any type for 0, comes near; it looks once a second.
class FindAnimalToDo : public ToDoBase {
public:
    explicit FindAnimalToDo(int typeId) : _typeId(typeId) {}
    void Process() override;

private:
    int _typeId = 0;
    double _prevTime = 0;
};

/// Completes when the map learns of a point of interest of its type.
class FindPointOfInterestToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;

protected:
    explicit FindPointOfInterestToDo(Shared::System::PointOfInterest type) : _type(type) {}

private:
    void OnExplored(Shared::System::PointOfInterest type, Point2 tile);

    Shared::System::PointOfInterest _type;
};

class FindWarpholeToDo : public FindPointOfInterestToDo {
public:
    FindWarpholeToDo() : FindPointOfInterestToDo(Shared::System::PointOfInterest::Warphole) {}
};
class FindCraterToDo : public FindPointOfInterestToDo {
public:
    FindCraterToDo() : FindPointOfInterestToDo(Shared::System::PointOfInterest::Crater) {}
};
class FindCrackToDo : public FindPointOfInterestToDo {
public:
    FindCrackToDo() : FindPointOfInterestToDo(Shared::System::PointOfInterest::Crack) {}
};

/// Completes when the player stops near a placed object of the types, or one is placed near the player.
class FindImmovable : public ToDoBase {
public:
    FindImmovable(std::vector<int> types, float radius) : _types(std::move(types)), _radius(radius) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnMoveEnded();
    void OnAdded(Artifact* artifact);

    std::vector<int> _types;
    float _radius = 0;
};

/// Completes when the player sets sail on the sea chart for an island of the role, major biome and least level asked.
class SailingToDo : public ToDoBase {
public:
    /// "Role" or "Role:Biome"; a name that is none asks for any.
    SailingToDo(std::string_view id, int level);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnTravelRequested(const Messages::Route& route);

    Shared::Region::Role _role = Shared::Region::Role::Invalid;
    Shared::Region::Biome _biome = Shared::Region::Biome::Invalid;
    int _level = 0;
};

/// Completes when the player tries to travel to a stable island of one of the roles.
class SailingRecommendedRegionToDo : public ToDoBase {
public:
    /// Role names separated by "|"; a name that is none counts as Rural.
    explicit SailingRecommendedRegionToDo(std::string_view roles);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnTried(Shared::Region::Role role);

    std::vector<Shared::Region::Role> _roles;
};

/// Completes when it is added while the player is on an island of the role.
class MoveToRegionToDo : public ToDoBase {
public:
    explicit MoveToRegionToDo(Shared::Region::Role role) : _role(role) {}
    void OnAddItem() override;

private:
    Shared::Region::Role _role;
};

/// Completes when the local player is warped, or warped back.
class WarpToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnTeleported(Shared::Teleport::TeleportType type);
};

/// Completes when the player starts the way home.
class ReturnToHomeToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;
};

/// Completes when the player starts the way to the camp.
class ReturnToCampToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;
};

/// Completes when the player has a home, now or later.
class SetHomeToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;
};

/// Completes when the player is not, or no longer, aloft in an air balloon.
class AirBalloonLandingTodo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnVehicleChanged();
};

} // namespace Tarvish::Logic::PlayGuide
