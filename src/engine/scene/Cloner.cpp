/*
 * Copies a node with its components and children, then points references within the copied tree at
 * the copies. CopyNode first builds the whole tree and notes on each copied original, in _copy,
 * what it became. CopyFields then needs these marks to redirect references, so it must run after
 * the tree is complete and before the destructor clears them. OnCloned comes last, when all fields
 * are in place.
 */
#include "engine/scene/Cloner.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"

namespace Tarvish {
namespace {

using Reflect::Kind;

// Compares by the order of Reflect::Kind, so the kinds that can hold references must stay together
// between Record and Reference.
bool MayHoldReferences(const Reflect::Type& type) {
    return type.Kind >= Kind::Record && type.Kind <= Kind::Reference && !type.SharesElement;
}

} // namespace

// Walks records, maps and sequences down to the references within them. The check of the element
// type skips a whole container at once, such as a long list of numbers, instead of visiting its
// elements in vain.
void ForEachReference(const Reflect::Type& type, void* value,
                      const std::function<void(const Reflect::Type&, void*)>& visit) {
    if (!MayHoldReferences(type) || (type.Element && !MayHoldReferences(type.Element()))) return;
    if (type.Kind == Kind::Reference) {
        visit(type, value);
    } else if (type.Fields) {
        for (const auto& field : type.Fields()) ForEachReference(field.GetType(), field.In(value), visit);
    } else if (type.Kind == Kind::Map) {
        type.ForEach(value, [&](const void*, void* element) { ForEachReference(type.Element(), element, visit); });
    } else {
        for (std::size_t i = 0; i < type.Count(value); ++i) ForEachReference(type.Element(), type.At(value, i), visit);
    }
}

Node* Cloner::CopyAsleep(const Node& original, Node& parent) {
    Node* root = nullptr;
    std::vector<std::pair<const Component*, Component*>> components;
    {
        Cloner cloner;
        root = cloner.CopyNode(original, parent);
        for (const auto& [source, copy] : cloner._components) cloner.CopyFields(*source, *copy);
        // Taken out of the cloner, which ends with this block. The marks are thus cleared before
        // any OnCloned runs, so that one which clones again does not find marks of this copy.
        components = cloner._components;
    }
    for (const auto& [source, copy] : components) Guarded([&] { copy->OnCloned(*source); });
    return root;
}

// Runs also when copying throws, so no original is left with a mark that would mislead the next
// clone.
Cloner::~Cloner() {
    for (const Node* node : _nodes) node->_copy = nullptr;
    for (const auto& [original, copy] : _components) original->_copy = nullptr;
}

Node* Cloner::CopyNode(const Node& original, Node& parent) {
    Node* copy = parent.AddChild(original.Name);
    // The first node copied is the root; the recursive calls leave it alone.
    if (!_root) _root = copy;
    original._copy = copy;
    _nodes.push_back(&original);
    copy->Tag = original.Tag;
    copy->Layer = original.Layer;
    copy->_activeSelf = original._activeSelf;
    copy->SetLocal(original._position, original._rotation, original._scale);
    for (const auto& component : original._components) {
        if (component->GetType().IsAbstract()) continue; // A run-time helper without a description of its own.
        Component* added = copy->Add(component->GetType().Create());
        added->_enabled = component->_enabled;
        component->_copy = added;
        _components.emplace_back(component.get(), added);
    }
    // If the parent lies inside the original, the new root turns up among the children visited
    // here, and copying it too would never end.
    for (int i = 0; i < original.ChildCount(); ++i) {
        if (original.Child(i) != _root) CopyNode(*original.Child(i), *copy); // It may be cloned into itself.
    }
    return copy;
}

void Cloner::CopyFields(const Component& original, Component& copy) {
    for (const auto& field : copy.Fields()) {
        const Reflect::Type& type = field.GetType();
        // The plain copy leaves references at their old targets. Those whose target was copied as
        // well are then moved to the copy; a reference to something outside the tree keeps
        // pointing there.
        type.Copy(field.In(&copy), field.In(&original));
        if (!MayHoldReferences(type)) continue;
        ForEachReference(type, field.In(&copy), [](const Reflect::Type& referenceType, void* reference) {
            const Object* target = referenceType.GetTarget(reference);
            if (target && target->_copy) referenceType.SetTarget(reference, target->_copy);
        });
    }
}

} // namespace Tarvish
