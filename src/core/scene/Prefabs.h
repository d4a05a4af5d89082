// Helpers for putting models together.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace Tarvish::Prefabs {

/// Binds a mesh made for one skeleton to another: for each source bone, the first active destination bone of the same
/// name, else the first of all. `Bone` is a pointer or a reference to a node.
template <class Bone>
std::vector<Bone> MappingBones(const std::vector<Bone>& destinationBones, const std::vector<Bone>& sourceBones) {
    std::vector<Bone> mapped;
    if (destinationBones.empty()) return mapped;
    for (const Node* source : sourceBones) {
        const auto namesake = std::ranges::find_if(destinationBones, [&](const Node* bone) {
            return bone && source && bone->IsActiveSelf() && bone->Name == source->Name;
        });
        mapped.push_back(namesake != destinationBones.end() ? *namesake : destinationBones.front());
    }
    return mapped;
}

} // namespace Tarvish::Prefabs
