// Copies a subtree through its components' field descriptions. Internal to the engine: see Node::Clone.
#pragma once

#include "engine/reflect/Type.h"

#include <vector>

namespace Tarvish {

class Component;
class Node;

/// Calls `visit` for every reference in a value, also within records and lists.
void ForEachReference(const Reflect::Type& type, void* value,
                      const std::function<void(const Reflect::Type&, void* reference)>& visit);

class Cloner {
public:
    /// The copy hangs under `parent`, but does not yet count as active.
    static Node* CopyAsleep(const Node& original, Node& parent);

private:
    Cloner() = default;
    ~Cloner();
    Node* CopyNode(const Node& original, Node& parent);
    void CopyFields(const Component& original, Component& copy);

    Node* _root = nullptr;
    std::vector<const Node*> _nodes;
    std::vector<std::pair<const Component*, Component*>> _components;
};

} // namespace Tarvish
