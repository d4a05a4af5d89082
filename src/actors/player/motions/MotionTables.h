// The tables that say which clip a player plays for which work, and how each is searched.
//
// A key that is not in a table finds the first entry whose key occurs inside it.
#pragma once

#include "core/collections/DictionaryIgnoreCase.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

struct BiomeSpriteInfo;

namespace MotionInfo {

using Names = std::vector<std::string>;

/// A clip, and the model to hold during it, if any.
struct WorkMotion {
    std::string Motion;
    std::string Equip;

    bool operator==(const WorkMotion&) const = default;
};

/// What is gathered, and with what. An animal has a type; a natural object has a type and its sprites.
struct GatheringQuery {
    std::string ToolTag;
    std::string Resource;
    std::string GatherSize;
    int AnimalType = 0;
    int NaturalType = 0;
    const BiomeSpriteInfo* Info = nullptr;
};

/// A list that is left out does not count; an empty one matches anything.
struct GatheringMotion {
    std::optional<Names> tool, resource, size, sprite;
    std::optional<std::vector<int>> animal, type;
    std::string motion;

    FIELDS(tool, resource, animal, size, sprite, type, motion)

    /// The higher, the better it suits.
    int Valid(const GatheringQuery& query) const;
};

struct Gathering {
    std::vector<GatheringMotion> motions;
    std::string defaultMotion;

    FIELDS(motions, defaultMotion)

    const std::string& Get(const GatheringQuery& query) const;
};

/// An entry of the craft or the build table.
struct TaggedMotion {
    /// Of the materials that it suits.
    Names Tags;
    /// The clip, and optionally the equipment.
    Names Motion;

    FIELDS(Tags, Motion)

    /// One for each of its tags that the materials have, less one for each that they lack.
    int CalcTagMatchesScore(const Names* materialTags) const;
};

struct Craft {
    /// By workbench, then by recipe.
    DictionaryIgnoreCase<DictionaryIgnoreCase<std::vector<TaggedMotion>>> motions;
    std::string defaultMotion;

    FIELDS(motions, defaultMotion)

    WorkMotion Get(const std::string& recipeId, const std::string& workbench, const Names* materialTags) const;
};

struct Build {
    /// By blueprint.
    DictionaryIgnoreCase<std::vector<TaggedMotion>> motions;
    std::string defaultMotion;

    FIELDS(motions, defaultMotion)

    WorkMotion Get(const std::string& blueprintId, const Names* materialTags) const;
};

struct InteractionMotions {
    /// By blueprint, then by the way of attaching.
    OrderedMap<std::string, OrderedMap<std::string, Names>> Motions;
    Names DefaultMotions;

    SNAKE_FIELDS(Motions, DefaultMotions)

    /// One of the clips that suit, at random; empty when there is none.
    std::string Get(const std::string& blueprintId, const std::string& attachType) const;
};

struct RideMotionSet {
    std::string Mount = "Ride_Mount";
    std::string DisMount = "Ride_DisMount";
    std::string StandMount = "Ride_Stand_Mount";
    std::string RunMount = "Ride_Run_Mount";

    SNAKE_FIELDS(Mount, DisMount, StandMount, RunMount)

    bool IsComplete() const { return !Mount.empty() && !DisMount.empty() && !StandMount.empty() && !RunMount.empty(); }
};

struct Ride {
    /// The name of each vehicle's set.
    OrderedMap<std::string, std::string> Motions;
    OrderedMap<std::string, RideMotionSet> MotionSets;
    std::string DefaultMotionSetName;

    SNAKE_FIELDS(Motions, MotionSets, DefaultMotionSetName)

    const RideMotionSet& Get(const std::string& vehicleName) const;
};

} // namespace MotionInfo
} // namespace Tarvish
