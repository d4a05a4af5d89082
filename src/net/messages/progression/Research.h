// The records of clan and personal research.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One running clan research.
struct ClanResearch {
    std::string ResearchId;
    double Until = 0;
    double CooltimeUntil = 0;
    std::string LabEntityId;
    RECORD(5987335, ResearchId, Until, CooltimeUntil, LabEntityId)
};

// ---- Requests ----

/// Asks which clan research a structure offers. Answered by AvailableClanResearch.
struct GetAvailableClanResearch {
    std::string EntityId;
    Point2 Tile;
    RECORD(5987333, EntityId, Tile)
};

/// Asks which personal research a structure offers. Answered by AvailablePersonalResearch.
struct GetAvailablePersonalResearch {
    std::string EntityId;
    Point2 Tile;
    RECORD(5987336, EntityId, Tile)
};

/// Answered by ClanResearchList.
struct GetClanResearch {
    RECORD(5987341)
};

struct StartClanResearch {
    std::string EntityId;
    Point2 Tile;
    std::string Id;
    RECORD(3702, EntityId, Tile, Id)
};

struct StartPersonalResearch {
    std::string EntityId;
    Point2 Tile;
    std::string ResearchId;
    RECORD(5987338, EntityId, Tile, ResearchId)
};

// ---- Answers and notices ----

/// The answer to GetAvailableClanResearch.
struct AvailableClanResearch {
    std::vector<std::string> AvailableResearchIds;
    RECORD(5987334, AvailableResearchIds)
};

/// The answer to GetAvailablePersonalResearch.
struct AvailablePersonalResearch {
    std::vector<std::string> AvailableResearchIds;
    std::vector<std::pair<std::string, int>> UnavailableResearchIds;
    std::optional<std::string> ResearchingId;
    std::optional<double> AvailableResearchAt;
    RECORD(5987337, AvailableResearchIds, UnavailableResearchIds, ResearchingId, AvailableResearchAt)
};

/// The answer to GetClanResearch.
struct ClanResearchList {
    std::vector<ClanResearch> ResearchList;
    RECORD(5987342, ResearchList)
};

} // namespace Tarvish::Messages
