// An object in the scene: a name, a place relative to its parent, children, and the components that make it act.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class Component;

/// Whether a search looks at inactive nodes too.
enum class Inactive { Skip, Include };

class Node final : public Object {
public:
    /// An active, empty node on its parent's layer; without a parent, a root of the scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// Copies the subtree with all described fields. References within it go to the copies, others stay.
    Node* Clone(Node* parent = nullptr) const;
    void DestroyNow() override;
    ~Node() override;

    std::string Name;
    std::string Tag;
    /// 0 to 31; see Layers.h.
    int Layer = 0;
    void SetLayerRecursively(int layer);
    /// Spares this root when the next scene loads.
    void KeepAcrossScenes() { _kept = true; }

    /// Wakes and enables, or disables, its components at once.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return _active; }

    // Hierarchy

    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    Node* Root();
    /// Keeps the local position, rotation and scale.
    void SetParent(Node* parent);
    void SetParentKeepingWorld(Node* parent);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(index).get(); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the node itself too.
    bool IsUnder(const Node* ancestor) const;
    /// Follows names separated by "/", with "." and "..".
    Node* Find(std::string_view path);
    /// The nearest node of that name below this one.
    Node* FindDescendant(std::string_view name);
    /// The names from the root down, for messages.
    std::string Path() const;

    // Place

    const Vector3& LocalPosition() const { return _position; }
    const Quaternion& LocalRotation() const { return _rotation; }
    const Vector3& LocalScale() const { return _scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocal(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    const Matrix4& LocalToWorld() const {
        if (_moved) UpdateWorld();
        return _localToWorld;
    }
    /// All zero for a node scaled to nothing.
    Matrix4 WorldToLocal() const;
    Vector3 ToWorld(Vector3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    Vector3 ToLocal(Vector3 worldPoint) const { return TransformPoint(WorldToLocal(), worldPoint); }
    /// Differs from an earlier reading whenever the node or an ancestor has moved since; never zero.
    std::uint32_t PlaceVersion() const {
        if (_moved) UpdateWorld();
        return _placeVersion;
    }

    // Components. `T` may be a base class or an interface.

    /// Wakes and enables it at once if the node is active.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(std::unique_ptr<Component>(new T)));
    }
    Component* Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Get() const {
        return static_cast<T*>(FirstOwn(&CastTo<T>));
    }
    template <class T>
    T* GetOrAdd() {
        T* component = Get<T>();
        return component ? component : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<void*> found;
        CollectOwn(&CastTo<T>, found);
        return Typed<T>(found);
    }
    /// Looks at this node, then up its ancestors, active or not.
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(FirstAbove(&CastTo<T>));
    }
    /// Looks at this node, then depth first through its descendants, skipping those switched off themselves.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstBelow(&CastTo<T>, inactive));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<void*> found;
        CollectBelow(&CastTo<T>, inactive, found);
        return Typed<T>(found);
    }

private:
    friend class Cloner;
    friend class Component;
    friend class Stage;

    using Cast = void* (*)(Component*);
    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<std::remove_const_t<T>*>(component);
    }
    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed;
        for (void* component : found) typed.push_back(static_cast<T*>(component));
        return typed;
    }
    void* FirstOwn(Cast cast) const;
    void* FirstAbove(Cast cast) const;
    void* FirstBelow(Cast cast, Inactive inactive) const;
    void CollectOwn(Cast cast, std::vector<void*>& found) const;
    void CollectBelow(Cast cast, Inactive inactive, std::vector<void*>& found) const;

    Node();
    Node* AddChild(std::string name);
    std::unique_ptr<Node> Detach();
    void MarkMoved();
    void UpdateWorld() const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    std::vector<Component*> ComponentsBelow() const;
    void MarkDestroyed();
    void EndLifetimes();

    /// Roots have one of the stage's hidden nodes here.
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1};
    mutable Matrix4 _localToWorld;
    mutable std::uint32_t _placeVersion = 0;
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _kept = false;
};

} // namespace Tarvish
