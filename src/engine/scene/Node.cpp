/*
 * Keeps the tree of nodes and their components, and tells components when their place in it
 * changes. A node owns its children and components; `_parent` points back without owning. Each
 * node caches whether it is active, so whatever changes a switch or a parent must go through
 * RefreshActive, which updates the subtree and then lets the affected components react. Searches
 * share a few untyped walks, which the templates in the header give their types.
 */
#include "engine/scene/Node.h"

#include "engine/base/Strings.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

Node::Node() = default;
Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    Node* node = (parent ? *parent : Stage::Get().Roots()).AddChild(std::move(name));
    node->_active = node->_parent->_active;
    return node;
}

Node* Node::AddChild(std::string name) {
    Node* child = _children.emplace_back(new Node).get();
    child->Name = std::move(name);
    child->Layer = Layer;
    child->_parent = this;
    return child;
}

Node* Node::Clone(Node* parent) const {
    // The whole copy exists before RefreshActive wakes any of it, so an OnAwake can already reach
    // its copied siblings and children.
    Node* copy = Cloner::CopyAsleep(*this, parent ? *parent : Stage::Get().Roots());
    copy->RefreshActive();
    return copy;
}

void Node::DestroyNow() {
    if (_destroyed) return;
    // The whole subtree is marked before any hook runs, so a hook that destroys one of these nodes
    // again returns at once. RefreshActive then sends every due OnDisable before Finish brings the
    // first OnDestroy. Detaching comes last, so hooks can still use the hierarchy.
    MarkDestroyed();
    RefreshActive();
    for (Component* component : ComponentsBelow()) component->Finish();
    EndLifetimes();
    Stage::Get().Bury(Detach());
}

void Node::MarkDestroyed() {
    _doomed = _destroyed = true;
    for (const auto& child : _children) child->MarkDestroyed();
}

void Node::EndLifetimes() {
    EndLifetime();
    for (const auto& component : _components) component->EndLifetime();
    for (const auto& child : _children) child->EndLifetimes();
}

// Leaves `_active` as it was: a caller that puts the node under another parent must refresh it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto slot = siblings.begin() + SiblingIndex();
    auto self = std::move(*slot);
    siblings.erase(slot);
    _parent = nullptr;
    return self;
}

void Node::SetLayerRecursively(int layer) {
    Layer = layer;
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// The whole subtree changes state before any component hears of it, so that each sees a consistent scene.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->RefreshState();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_destroyed && _parent && _parent->_active;
    // An unchanged node ends the walk, because its children depend on it only through `_active`.
    // Switching on a node under an inactive parent therefore affects nothing yet.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(affected);
}

Node* Node::Root() {
    return Parent() ? Parent()->Root() : this;
}

void Node::SetParent(Node* parent) {
    Node& target = parent ? *parent : Stage::Get().Roots();
    if (&target == _parent || _destroyed) return;
    if (target.IsUnder(this)) throw std::logic_error(Concat("Cannot put ", Path(), " under itself"));
    target._children.push_back(Detach());
    _parent = &target;
    // The local values stay the same, but the world matrix was built on the old parent.
    MarkMoved();
    RefreshActive();
    // Comes after RefreshActive, so a component woken by this very move also hears of its new
    // parent.
    for (Component* component : ComponentsBelow()) component->NotifyParentChanged();
}

void Node::SetParentKeepingWorld(Node* parent) {
    // World values are read before the move, which changes them. Hooks called within SetParent
    // still see the old local values under the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1);
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    // A parent scale with a zero in it cannot be divided by, so the local scale is then left
    // alone. Otherwise a world scale of 6 under a parent of 2 becomes 3.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    int index = _parent->ChildCount() - 1; // Recent nodes are the likeliest to move or go.
    while (_parent->Child(index) != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (_destroyed) return;
    Node* parent = _parent;
    auto self = Detach();
    // The index counts places with this node already taken out: moving A to 2 in A B C D gives B C
    // A D, and 99 would put it last.
    parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    _parent = parent;
    for (Component* component : ComponentsBelow()) component->NotifyParentChanged();
}

bool Node::IsUnder(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) {
    Node* node = this;
    for (const auto name : Words(path, "/")) {
        if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            // Among siblings of the same name, the first one wins.
            const auto child = std::ranges::find(node->_children, name, &Node::Name);
            node = child == node->_children.end() ? nullptr : child->get();
        }
        if (!node) break;
    }
    return node;
}

Node* Node::FindDescendant(std::string_view name) {
    // Breadth first, so a child is found before a grandchild of the same name. Walked by index
    // because the queue grows during the loop.
    std::vector<Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->Name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    return Parent() ? Concat(Parent()->Path(), "/", Name) : Name;
}

Component* Node::Add(std::unique_ptr<Component> component) {
    Component* added = _components.emplace_back(std::move(component)).get();
    // RefreshState reads `_node`, so it must be set first. The component is also listed by now, so
    // its OnAwake can find it through Get.
    added->_node = this;
    added->RefreshState();
    return added;
}

std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<void*> found;
    CollectBelow([](Component* component) -> void* { return component; }, Inactive::Include, found);
    return Typed<Component>(found);
}

void* Node::FirstOwn(Cast cast) const {
    for (const auto& component : _components) {
        // `cast` returns a pointer already adjusted to the wanted type, which may differ from the
        // Component's address; it must be cast back to that same type.
        if (void* match = cast(component.get())) return match;
    }
    return nullptr;
}

void* Node::FirstAbove(Cast cast) const {
    void* match = FirstOwn(cast);
    return match || !_parent ? match : _parent->FirstAbove(cast);
}

void* Node::FirstBelow(Cast cast, Inactive inactive) const {
    if (void* match = FirstOwn(cast)) return match;
    for (const auto& child : _children) {
        // Tests the child's own switch rather than IsActive, so a search that begins in an
        // inactive subtree still finds components there.
        if (!child->_activeSelf && inactive == Inactive::Skip) continue;
        if (void* match = child->FirstBelow(cast, inactive)) return match;
    }
    return nullptr;
}

void Node::CollectOwn(Cast cast, std::vector<void*>& found) const {
    for (const auto& component : _components) {
        if (void* match = cast(component.get())) found.push_back(match);
    }
}

void Node::CollectBelow(Cast cast, Inactive inactive, std::vector<void*>& found) const {
    // A node's own components come before those of its children, so ComponentsBelow lists parents
    // first.
    CollectOwn(cast, found);
    for (const auto& child : _children) {
        if (child->_activeSelf || inactive == Inactive::Include) child->CollectBelow(cast, inactive, found);
    }
}

} // namespace Tarvish
