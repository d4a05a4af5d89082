/*
 * Reads a model's events from JSON, merges in those of a shared file, preloads their effects and
 * caches the table under both names. Loads of the same pair get the same cached table, so a change
 * made through one holder shows for the others. A faulty resource is not cached, and a later call
 * reads it again.
 */
#include "actors/animation/events/AnimationEventContainer.h"

#include "actors/animation/events/AnimationEventEffects.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tarvish::AnimationEventContainer {
namespace {

using Cache = std::map<std::string, std::shared_ptr<AnimationEventTable>>;

Cache& EventsDict() {
    static Cache cache = [] {
        // Registered once, on the first use. The callback calls EventsDict again, so it has to run
        // after this initialisation has finished.
        GameManager::Reset.Add(Forever(), [] { EventsDict().clear(); });
        return Cache();
    }();
    return cache;
}

std::string FindAnimEventFileKey(const std::string& resource, const std::string& shared) {
    return shared.empty() ? resource : Concat(resource, "+", shared);
}

std::shared_ptr<AnimationEventTable> ReadTable(const std::string& name) {
    auto resource = Json::ReadFromFile<AnimationEventResource>(name);
    if (!resource) return nullptr;
    auto table = std::make_shared<AnimationEventTable>();
    for (auto& [clip, events] : resource->AnimationEventPairs) {
        if (table->emplace(clip, std::move(events)).second) continue;
        Log::Error(Concat(name, " lists the events of ", clip, " twice"));
        return nullptr;
    }
    return table;
}

void MergeAnimationEvents(AnimationEventTable& table, const std::string& shared) {
    // A shared file that yields no resource counts as empty, leaving the model's own events in
    // force.
    auto resource = Json::ReadFromFile<AnimationEventResource>(shared).value_or(AnimationEventResource());
    for (auto& [clip, events] : resource.AnimationEventPairs) {
        for (auto& event : events) table[clip].emplace_back(std::move(event)).shared = true;
    }
    // Appending can break the order of time that firing relies on. The stable sort leaves the
    // model's own events ahead of shared ones that compare equal.
    for (auto& [clip, events] : table)
        std::ranges::stable_sort(events, [](const auto& left, const auto& right) { return left.CompareTo(right) < 0; });
}

} // namespace

std::shared_ptr<AnimationEventTable> LoadAnimationEvent(const std::string& resource, const std::string& shared) {
    if (resource.empty()) return nullptr;
    const std::string key = FindAnimEventFileKey(resource, shared);
    if (const auto cached = EventsDict().find(key); cached != EventsDict().end()) return cached->second;

    auto table = ReadTable(resource);
    if (!table) return nullptr;
    if (!shared.empty()) MergeAnimationEvents(*table, shared);
    for (const auto& [clip, events] : *table) std::ranges::for_each(events, AnimationEventEffects::Preload);
    return EventsDict()[key] = std::move(table);
}

void Remove(const std::string& resource, const std::string& shared) {
    // Holders keep their old table alive; only the next load reads the files again.
    EventsDict().erase(FindAnimEventFileKey(resource, shared));
}

} // namespace Tarvish::AnimationEventContainer
