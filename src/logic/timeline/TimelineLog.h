// A timeline entry as the gateway's pages carry it, and a page of them.
#pragma once

#include "core/shared/System.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct ArtifactDigest;
}

namespace Tarvish::Logic::Timeline {

ENUM(TimelineType, Entity, Clan, Estate, ClanEstate, Player);

struct TimelineLog {
    /// The structure an entry names, as the page writes it.
    struct ArtifactDigest {
        std::optional<std::string> PrototypeId;
        std::optional<std::string> EntityId;
        std::optional<std::string> RegionId;
        std::optional<std::vector<int>> Tile;
        FIELDS(PrototypeId, EntityId, RegionId, Tile)

        /// The tile is the first and third entry of `Tile` (the second is the height); zero without three entries.
        Messages::ArtifactDigest ToArtifactDigest() const;
    };

    Shared::System::TimelineEvent Type = Shared::System::TimelineEvent::Invalid;
    double At = 0;
    std::optional<ArtifactDigest> TargetArtifact;
    std::optional<std::string> TargetEntityId;
    std::optional<std::string> AgentEntityId;
    std::optional<std::vector<std::string>> Params;
    FIELDS(Type, At, TargetArtifact, TargetEntityId, AgentEntityId, Params)
};

/// One page of a timeline; `current_page` counts from 0, `max_page` is the number of pages.
struct TimelineLogSet {
    std::vector<TimelineLog> Logs;
    int CurrentPage = 0;
    int MaxPage = 0;
    int PageSize = 0;
    SNAKE_FIELDS(Logs, CurrentPage, MaxPage, PageSize)
};

} // namespace Tarvish::Logic::Timeline
