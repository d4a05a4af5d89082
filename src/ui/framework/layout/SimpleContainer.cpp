/*
 * Looks nodes up without adding a missing key, unlike GetValue, which stores the default it is
 * given.
 */
#include "ui/framework/layout/SimpleContainer.h"

namespace Tarvish {

DEFINE_COMPONENT(SimpleContainer, _nodes);

Node* SimpleContainer::Get(const std::string& key) const {
    if (key.empty()) return GetNode();
    const auto found = _nodes.find(key);
    return found == _nodes.end() ? nullptr : found->second.Get();
}

} // namespace Tarvish
