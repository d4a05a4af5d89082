// A list of screen templates bound to a parent node: creates each once, and finds them by class or by link key.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarvish {

class IUriInvokable;

class LinkedPrefabs {
public:
    using Initializer = Callback<void(Node& screen)>;
    /// Given the last part of a template's name.
    using Condition = Callback<bool(std::string_view name)>;

    LinkedPrefabs(Node* parent, std::vector<std::string> prefabs) : _parent(parent), _prefabs(std::move(prefabs)) {}
    LinkedPrefabs(const LinkedPrefabs&) = delete;
    LinkedPrefabs& operator=(const LinkedPrefabs&) = delete;
    ~LinkedPrefabs();

    /// Creates every template that meets the condition, or takes the child that has its name already. The originals
    /// of the others, built to be looked at, are let go of.
    void Load(Initializer initializer = {}, const Condition& condition = {});

    /// The screen with a component of that class. One not made yet is made now, unless debug builds alone may have it.
    template <class T>
    T* FindScript() {
        return static_cast<T*>(FindScript(typeid(T), [](const Node& node) -> Component* { return node.Get<T>(); }));
    }

    /// Whatever the key's case.
    IUriInvokable* FindUriInvoker(std::string_view key) const;
    std::vector<IUriInvokable*> GetUriInvokers() const;

    /// The name of a template's instance: on the PC interface, without "_PC".
    static std::string GetUIPrefabName(std::string_view prefab);
    /// Null for a broken template.
    static Node* AddChild(std::string_view prefab, Node* parent);

private:
    using Finder = Component* (*)(const Node&);

    Component* FindScript(std::type_index type, Finder find);
    /// A sleeping node with a new component of each class that the template's root has, for finding by class without
    /// keeping the template's original, which holds the whole screen.
    const Node* ProbeOf(const std::string& prefab, const Node& original);
    void InitializeObject(Node& screen);

    Ref<Node> _parent;
    std::vector<std::string> _prefabs;
    std::map<std::type_index, Ref<Component>> _cachedScript;
    std::map<std::string, Ref<Node>, std::less<>> _probes;
    bool _loaded = false;
    OrderedMap<std::string, Ref<Component>> _uriInvoker;
    Initializer _initializer;
};

} // namespace Tarvish
