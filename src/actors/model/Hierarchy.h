// Walking a model's nodes and finding its bones by name.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Tarvish::Hierarchy {

using NodesByName = std::unordered_map<std::string, Node*>;

/// The root and its descendants, parents first. Only nodes that are switched off themselves count as inactive.
std::vector<Node*> List(Node& root, Inactive inactive = Inactive::Skip);
std::vector<const Node*> List(const Node& root, Inactive inactive = Inactive::Skip);
/// The first node of that name in a tree that may only be looked at.
const Node* FindInTemplate(const Node* root, const std::string& name);
/// Of two nodes with one name, the later is kept.
NodesByName ByName(Node& root);

/// The skeleton's top bone, which is a direct child of the model.
Node* FindRootBone(Node& model);

} // namespace Tarvish::Hierarchy
