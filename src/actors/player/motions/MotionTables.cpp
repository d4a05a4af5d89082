/*
 * Picks a clip by scoring table entries against what the player is doing, and falls back to the
 * table's default when nothing suits. Gathering entries are scored on every criterion at once,
 * while craft and build entries are first found by key and then scored by material tags.
 * Interactions draw at random from a list, and rides go from a vehicle to a set's name to the set.
 * Where scores tie, the earlier entry wins, so the order of the tables matters.
 */
#include "actors/player/motions/MotionTables.h"

#include "core/collections/Collections.h"
#include "world/terrain/BiomeSpriteInfo.h"

namespace Tarvish::MotionInfo {
namespace {

using Collections::TryGet;
using Collections::TryGetValueWithSubStringKey;

// Both ends belong to the range. The query's default type of 0 lies outside it, so an entry's
// animal list then counts for nothing.
constexpr int FirstAnimalType = 2000;
constexpr int LastAnimalType = 3000;
/// Outweighs the tool and the resource together.
constexpr int KindMatch = 5;

// 0 for a list left out, 1 for a match or an empty list, -1 for a mismatch.
int ScoreName(const std::optional<Names>& names, const std::string& wanted) {
    if (!names) return 0;
    return names->empty() || Collections::ContainsIgnoreCase(*names, wanted) ? 1 : -1;
}

/// The first of the best; one that scores below 0 never wins.
const TaggedMotion* ChooseByTags(const std::vector<TaggedMotion>* entries, const Names* materialTags) {
    // An empty list has no best entry to dereference below.
    if (!entries || entries->empty()) return nullptr;
    // With null tags every entry scores 0, so the first is chosen.
    const auto score = [materialTags](const TaggedMotion& entry) { return entry.CalcTagMatchesScore(materialTags); };
    const auto best = std::ranges::max_element(*entries, {}, score);
    return score(*best) >= 0 ? &*best : nullptr;
}

WorkMotion ToWorkMotion(const TaggedMotion* entry, const std::string& defaultMotion) {
    if (!entry) return {defaultMotion};
    return {Collections::Get(entry->Motion, 0, defaultMotion), Collections::Get(entry->Motion, 1)};
}

} // namespace

int GatheringMotion::Valid(const GatheringQuery& query) const {
    int score =
        ScoreName(tool, query.ToolTag) + ScoreName(resource, query.Resource) + ScoreName(size, query.GatherSize);
    if (animal && query.AnimalType >= FirstAnimalType && query.AnimalType <= LastAnimalType)
        score += animal->empty() ? KindMatch : -1;
    // One of the listed sprites is enough.
    if (sprite && query.Info) {
        const auto isShown = [&](const std::string& name) { return query.Info->HasSprite(name); };
        score += sprite->empty() || std::ranges::any_of(*sprite, isShown) ? 1 : -1;
    }
    if (type && query.NaturalType != 0) score += Collections::Contains(*type, query.NaturalType) ? KindMatch : -1;
    return score;
}

const std::string& Gathering::Get(const GatheringQuery& query) const {
    const auto best = std::ranges::max_element(motions, {}, [&](const auto& entry) { return entry.Valid(query); });
    // A score of 0 is not enough here, so an entry without criteria loses to the default. The
    // reference points into this table.
    return best != motions.end() && best->Valid(query) > 0 ? best->motion : defaultMotion;
}

int TaggedMotion::CalcTagMatchesScore(const Names* materialTags) const {
    if (!materialTags) return 0;
    int score = 0;
    // Tags {wood, iron} against materials {wood} give 1 - 1 = 0, which ChooseByTags still accepts.
    // An entry without tags also scores 0 and so beats those that mostly mismatch.
    for (const std::string& tag : Tags) score += Collections::Contains(*materialTags, tag) ? 1 : -1;
    return score;
}

WorkMotion Craft::Get(const std::string& recipeId, const std::string& workbench, const Names* materialTags) const {
    const auto* recipes = TryGetValueWithSubStringKey(motions, workbench);
    if (!recipes) return {defaultMotion};
    const auto* fallback = TryGet(*recipes, "default");
    // Without a recipe the tags are not consulted: the first default entry is taken as it is.
    if (recipeId.empty()) return ToWorkMotion(fallback ? TryGet(*fallback, 0) : nullptr, defaultMotion);
    const auto* entries = TryGetValueWithSubStringKey(*recipes, recipeId);
    // A recipe's own entries replace the "default" ones entirely. If they all score below 0, the
    // answer is defaultMotion and not a "default" entry.
    return ToWorkMotion(ChooseByTags(entries ? entries : fallback, materialTags), defaultMotion);
}

WorkMotion Build::Get(const std::string& blueprintId, const Names* materialTags) const {
    const auto* entries = blueprintId.empty() ? nullptr : TryGetValueWithSubStringKey(motions, blueprintId);
    return ToWorkMotion(ChooseByTags(entries, materialTags), defaultMotion);
}

std::string InteractionMotions::Get(const std::string& blueprintId, const std::string& attachType) const {
    const Names* clips = nullptr;
    if (const auto* byAttachType = blueprintId.empty() ? nullptr : TryGetValueWithSubStringKey(Motions, blueprintId)) {
        const std::string key = attachType.empty()                ? "default"
                                : byAttachType->count(attachType) ? attachType
                                                                  : "common";
        clips = TryGet(*byAttachType, key);
    }
    // Covers an unknown blueprint, a missing key and a list without clips alike.
    if (!clips || clips->empty()) clips = &DefaultMotions;
    return clips->empty() ? std::string() : Collections::Random(*clips);
}

// The built-in set is static because callers get a reference that must outlive the call.
const RideMotionSet& Ride::Get(const std::string& vehicleName) const {
    static const RideMotionSet builtIn;
    const std::string* setName = TryGetValueWithSubStringKey(Motions, vehicleName);
    const RideMotionSet* set = setName ? TryGetValueWithSubStringKey(MotionSets, *setName) : nullptr;
    // An incomplete set is replaced as a whole, not filled in name by name.
    if (!set || !set->IsComplete()) set = TryGetValueWithSubStringKey(MotionSets, DefaultMotionSetName);
    return set ? *set : builtIn;
}

} // namespace Tarvish::MotionInfo
