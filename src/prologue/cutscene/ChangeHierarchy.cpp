/*
 * Reparents this node's children once, on waking, to a dummy found by name below the root object,
 * and leaves them where they are if there is none.
 */
#include "prologue/cutscene/ChangeHierarchy.h"

#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "engine/scene/Node.h"

namespace Tarvish {

DEFINE_COMPONENT(ChangeHierarchy, _rootObject, _mainDummyName);

void ChangeHierarchy::OnAwake() {
    Node* dummy =
        _rootObject ? QUtility::FindObjectByName(_rootObject.Get(), _mainDummyName, Inactive::Include) : nullptr;
    if (!dummy) return Debug::LogError("Cannot find MainDummy");
    // The children are listed first because reparenting changes the very collection that would be
    // walked.
    std::vector<Ref<Node>> children;
    for (Node* child : GetNode()->Children()) children.emplace_back(child);
    for (const Ref<Node>& child : children)
        if (child) child->SetParentKeepingWorld(dummy);
}

} // namespace Tarvish
