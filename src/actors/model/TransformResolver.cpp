/*
 * Looks the stored name up in a map, in a list or below a parent node. Each lookup overwrites the
 * held node, so a node of the replaced model does not outlast a miss.
 */
#include "actors/model/TransformResolver.h"

#include "core/collections/Collections.h"
#include "core/scene/QUtility.h"

namespace Tarvish {

bool TransformResolver::Resolve(const Hierarchy::NodesByName& candidates) {
    _transform = Collections::Get(candidates, _name);
    return IsValid();
}

bool TransformResolver::Resolve(std::span<Node* const> candidates) {
    const auto found = std::ranges::find(candidates, _name, &Node::Name);
    _transform = found != candidates.end() ? *found : nullptr;
    return IsValid();
}

bool TransformResolver::Resolve(Node* parent) {
    _transform = QUtility::FindObjectByName(parent, _name);
    return IsValid();
}

} // namespace Tarvish
