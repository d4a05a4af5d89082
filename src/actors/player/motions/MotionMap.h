// Chooses the player's clip for gathering, crafting, building, resting and riding, from the client's motion tables.
#pragma once

#include "actors/player/motions/MotionTables.h"
#include "core/shared/System.h"

namespace Tarvish::MotionInfo {

/// A table that cannot be read is logged, and answers with empty names.
class MotionMap {
public:
    static const MotionMap& Instance();

    const std::string& GetGatheringMotion(const GatheringQuery& query) const { return _gatheringMotions.Get(query); }
    /// `tags` are the ids of the materials' tags, or null when they are not known.
    WorkMotion GetCraftMotion(const std::string& recipeId, const std::string& workbench, const Names* tags) const {
        return _craftMotions.Get(recipeId, workbench, tags);
    }
    WorkMotion GetBuildMotion(const std::string& blueprintId, const Names* tags) const {
        return _buildMotions.Get(blueprintId, tags);
    }
    /// Empty for an interaction without motions.
    std::string GetInteractionMotion(Shared::System::Interaction interaction, const std::string& blueprintId,
                                     const std::string& attachType) const;
    const RideMotionSet& GetRideMotion(const std::string& vehicleName) const { return _rideMotions.Get(vehicleName); }

private:
    MotionMap();

    Gathering _gatheringMotions;
    Craft _craftMotions;
    Build _buildMotions;
    Ride _rideMotions;
    InteractionMotions _restMotions;
    InteractionMotions _useMotions;
};

} // namespace Tarvish::MotionInfo
