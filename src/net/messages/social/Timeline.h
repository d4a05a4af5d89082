// The records of the timeline that say what happened to a player and their structures.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/System.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct ArtifactDigest {
    std::string PrototypeId;
    std::string EntityId;
    std::string RegionId;
    Point2 Tile;
    NESTED_RECORD(PrototypeId, EntityId, RegionId, Tile)
};

/// Answered by TimelineOption.
struct GetTimelineOption {
    RECORD(81234526)
};

/// Switches the estate notifications of the timeline on or off.
struct SetTimelineOption {
    bool EstateNotification = false;
    RECORD(81234528, EstateNotification)
};

struct TimelineLog {
    Shared::System::TimelineEvent Type{};
    double At = 0;
    std::optional<ArtifactDigest> TargetArtifact;
    std::optional<std::string> TargetEntityId;
    std::optional<std::string> AgentEntityId;
    std::vector<LocalizedText> Params;
    RECORD(2445, Type, At, TargetArtifact, TargetEntityId, AgentEntityId, Params)
};

/// The answer to GetTimelineOption.
struct TimelineOption {
    bool EstateNotification = false;
    RECORD(81234527, EstateNotification)
};

} // namespace Tarvish::Messages
