// A piece of behaviour on a node, which the engine calls through its life.
#pragma once

#include "engine/reflect/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// Opens the body of a component class, after which access is private: `COMPONENT(Door, Component)`.
#define COMPONENT(Class, BaseClass)                                                                                    \
public:                                                                                                                \
    using Base = BaseClass;                                                                                            \
    static ::Tarvish::ComponentType Type;                                                                              \
    const ::Tarvish::ComponentType& GetType() const override {                                                         \
        return Type;                                                                                                   \
    }                                                                                                                  \
    void DescribeFields(::Tarvish::Reflect::FieldCollector& fields) override;                                          \
                                                                                                                       \
private:

/// In the class's source file: registers it under its name, with the fields that templates set and clones copy.
#define DEFINE_COMPONENT(Class, ...)                                                                                   \
    void Class::DescribeFields(::Tarvish::Reflect::FieldCollector& fields) {                                           \
        Base::DescribeFields(fields);                                                                                  \
        fields.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                           \
    }                                                                                                                  \
    ::Tarvish::ComponentType Class::Type(#Class, &Base::Type, ::Tarvish::ComponentType::FactoryOf<Class>())

namespace Tarvish {

/// A component class, as templates and clones know it.
class ComponentType {
public:
    using Factory = Component* (*)();

    ComponentType(std::string_view name, const ComponentType* base, Factory factory);

    template <class T>
    static Factory FactoryOf() {
        if constexpr (std::is_default_constructible_v<T>) return []() -> Component* { return new T; };
        return nullptr;
    }

    static const ComponentType* Named(std::string_view name);
    /// In order of name.
    static std::vector<const ComponentType*> All();

    std::string_view Name() const { return _name; }
    bool IsAbstract() const { return !_factory; }
    /// True for the class itself too.
    bool DerivesFrom(const ComponentType& other) const;
    /// Throws for an abstract class.
    std::unique_ptr<Component> Create() const;

private:
    friend class Component;

    std::string_view _name;
    const ComponentType* _base;
    Factory _factory;
    mutable std::optional<std::vector<Reflect::Field>> _fields;
};

/// A component wakes when its node is first active, starts in the first frame in which it is enabled as well, and is
/// then updated. What a hook throws is logged. Its node is not yet known in its constructor.
class Component : public Object {
public:
    Component();
    ~Component() override;

    static ComponentType Type;
    virtual const ComponentType& GetType() const { return Type; }
    virtual void DescribeFields(Reflect::FieldCollector&) {}
    /// The described fields, with offsets from this Component.
    std::span<const Reflect::Field> Fields() const;

    Node* GetNode() const { return _node; }
    void DestroyNow() override;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _enabled && _node->IsActive(); }
    bool IsAwake() const { return _awake; }
    bool HasStarted() const { return _started; }

    /// Runs the routine up to its first wait. It ends when the node is deactivated; on an inactive node it never runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// For a base class that must act before its subclass wakes, whatever that does in OnAwake.
    virtual void BeforeAwake() {}
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// Its node, or an ancestor, has been given another parent or place among its siblings. Only for a component that
    /// has woken.
    virtual void OnParentChanged() {}
    /// On a fresh copy, before it wakes: take over what the described fields do not cover.
    virtual void OnCloned(const Component& original) {}
    /// Lower orders start and update first.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Cloner;
    friend class Node;
    friend class Stage;
    friend class UpdateList;

    enum Pass : std::uint8_t { Fixed, Normal, Late, PassCount };

    // Override these, but do not call them: reaching one takes the component off that list, so that idling is free.
    virtual void OnFixedUpdate() { _idle[Fixed] = true; }
    virtual void OnUpdate() { _idle[Normal] = true; }
    virtual void OnLateUpdate() { _idle[Late] = true; }

    void RefreshState();
    void Start();
    void Finish();
    void NotifyParentChanged();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _idle[PassCount] = {};
    bool _listed[PassCount] = {};
};

} // namespace Tarvish
