// The moods and furniture sets that a building's interior can reach.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

/// What moods and sets have in common.
struct ArtifactInteriorEffect {
    Gettext Name;
    Gettext Description;
    Gettext SummaryDescription;
    int RequiredStatFactor = 0;
    std::string Season;                                       ///< When set, it counts only while that season runs.
    std::optional<std::vector<std::string>> TargetPrototypes; ///< Blueprint ids that it applies to; absent for all.
    SNAKE_FIELDS(Name, Keyed("desc", Description), Keyed("summary_desc", SummaryDescription), RequiredStatFactor,
                 Season, TargetPrototypes)
};

struct ArtifactInteriorMood : ArtifactInteriorEffect {
    int TotalLevel = 0; ///< The level at which the mood is full.
    SNAKE_FIELDS_WITH_BASE(ArtifactInteriorEffect, TotalLevel)
};

struct ArtifactInteriorSet : ArtifactInteriorEffect {
    OrderedMap<std::string, int> TagSlots;
    OrderedMap<std::string, Gettext> TagNames;
    SNAKE_FIELDS_WITH_BASE(ArtifactInteriorEffect, TagSlots, TagNames)
};

struct ArtifactSetEffectsYaml : Util::Singleton<ArtifactSetEffectsYaml> {
    OrderedMap<std::string, ArtifactInteriorMood> InteriorMood;
    OrderedMap<std::string, ArtifactInteriorSet> InteriorSet;
    FIELDS(Keyed("mood", InteriorMood), Keyed("set", InteriorSet))

    /// The stat factors below which no mood and no set can be reached; the largest int when there are none.
    int InteriorMoodMinRequiredStatFactor = 0;
    int InteriorSetMinRequiredStatFactor = 0;

    void OnInitalized();
};

} // namespace Tarvish::Yaml
