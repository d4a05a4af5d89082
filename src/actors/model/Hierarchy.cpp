/*
 * Lists a node tree depth first and looks nodes up by name in that list. The results are plain
 * pointers into the tree, so they last only as long as its nodes.
 */
#include "actors/model/Hierarchy.h"

namespace Tarvish::Hierarchy {
namespace {

template <class AnyNode>
void Collect(AnyNode& node, Inactive inactive, std::vector<AnyNode*>& nodes) {
    nodes.push_back(&node);
    for (int index = 0; index < node.ChildCount(); ++index) {
        AnyNode& child = *node.Child(index);
        // A skipped child takes its whole subtree with it, even nodes that are switched on; the
        // root is listed whatever its state.
        if (inactive == Inactive::Include || child.IsActiveSelf()) Collect(child, inactive, nodes);
    }
}

} // namespace

std::vector<Node*> List(Node& root, Inactive inactive) {
    std::vector<Node*> nodes;
    Collect(root, inactive, nodes);
    return nodes;
}

std::vector<const Node*> List(const Node& root, Inactive inactive) {
    std::vector<const Node*> nodes;
    Collect(root, inactive, nodes);
    return nodes;
}

const Node* FindInTemplate(const Node* root, const std::string& name) {
    // Returns null for a null root as well as for a name not found.
    if (!root) return nullptr;
    const auto nodes = List(*root);
    const auto found = std::ranges::find(nodes, name, &Node::Name);
    return found != nodes.end() ? *found : nullptr;
}

NodesByName ByName(Node& root) {
    NodesByName nodes;
    for (Node* node : List(root)) nodes[node->Name] = node;
    return nodes;
}

Node* FindRootBone(Node& model) {
    Node* biped = model.Find("Bip001");
    return biped ? biped : model.Find("Dummy_root");
}

} // namespace Tarvish::Hierarchy
