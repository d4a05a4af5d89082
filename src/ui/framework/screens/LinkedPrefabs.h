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

    /// Creates every template that meets the condition, or takes the child that has its name already, but for those
    /// whose root says build="on-open": those are made the first time that something looks for them, and are then
    /// initialized and started at once. The originals of the others, built to be looked at, are let go of. `late` is
    /// given each screen made after this, once it is started, for what else the others went through at the start.
    void Load(Initializer initializer = {}, const Condition& condition = {}, Initializer late = {});

    /// The screen with a component of that class. One not made yet is made now, unless debug builds alone may have it.
    template <class T>
    T* FindScript() {
        return static_cast<T*>(FindScript(typeid(T), [](const Node& node) -> Component* { return node.Get<T>(); }));
    }
    /// The screen with a component of that class if it has been made; null otherwise, and nothing is made.
    template <class T>
    T* FindMade() const {
        if (!_parent) return nullptr;
        for (const Node* child : _parent->Children()) {
            if (T* script = child->Get<T>()) return script;
        }
        return nullptr;
    }
    /// The screen of that name, made now if it is yet to be; null if the list has none.
    Node* FindScreen(std::string_view name);
    /// Whether the list has a screen of that name, made or yet to be made.
    bool HasScreen(std::string_view name) const;
    /// The classes on the root of the screen of that name, made or not, for asking what it is without making it.
    const Node* Probe(std::string_view name);

    /// Whatever the key's case; a screen not made yet is made now.
    IUriInvokable* FindUriInvoker(std::string_view key);
    /// Makes every screen that is yet to be made.
    std::vector<IUriInvokable*> GetUriInvokers();

    /// The name of a template's instance: on the PC interface, without "_PC".
    static std::string GetUIPrefabName(std::string_view prefab);
    /// Null for a broken template.
    static Node* AddChild(std::string_view prefab, Node* parent);
    /// Whether the template's screen is made the first time something looks for it.
    static bool IsBuiltOnOpen(std::string_view prefab);

private:
    using Finder = Component* (*)(const Node&);

    Component* FindScript(std::type_index type, Finder find);
    /// A sleeping node with a new component of each class that the template's root has, for finding by class without
    /// building the template, which holds the whole screen. Null for a root that a probe cannot stand for.
    const Node* ProbeOf(const std::string& prefab);
    /// Whether the template may be made here and has not been.
    bool IsUnmade(const std::string& prefab) const;
    Node* Make(const std::string& prefab);
    void InitializeObject(Node& screen);

    Ref<Node> _parent;
    std::vector<std::string> _prefabs;
    std::map<std::type_index, Ref<Component>> _cachedScript;
    std::map<std::string, Ref<Node>, std::less<>> _probes;
    bool _loaded = false;
    OrderedMap<std::string, Ref<Component>> _uriInvoker;
    Initializer _initializer;
    Initializer _late;
};

} // namespace Tarvish
