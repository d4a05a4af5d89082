// Reads the animation events of models once, for all that use the same resources.
#pragma once

#include "actors/animation/events/AnimationEventInfo.h"

#include <map>
#include <vector>

namespace Tarvish {

/// The JSON file of a model's events.
struct AnimationEventResource {
    struct AnimationEventPair {
        /// A clip's name, without a gender prefix.
        std::string Name;
        /// In order of time.
        std::vector<AnimationEventInfo> Infos;

        FIELDS(Name, Infos)
    };

    std::vector<AnimationEventPair> AnimationEventPairs;

    FIELDS(AnimationEventPairs)
};

/// By clip name.
using AnimationEventTable = std::map<std::string, std::vector<AnimationEventInfo>>;

namespace AnimationEventContainer {

/// The resource's events with those of the optional shared one merged in, kept until the game is reset. Null without a
/// resource; also, after logging why, for a faulty one.
std::shared_ptr<AnimationEventTable> LoadAnimationEvent(const std::string& resource, const std::string& shared = {});
void Remove(const std::string& resource, const std::string& shared = {});

} // namespace AnimationEventContainer
} // namespace Tarvish
