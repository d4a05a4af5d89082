// The base of a scene-level manager, of which there is one instance: placed in a scene, or created on first request.
//
//     class WindManager : public Singleton<WindManager> {
//         COMPONENT(WindManager, Singleton)
//         void OnAwake() override;
//     };
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Tarvish {

/// Logs an error and answers true when the scene is closing, which is no time to create a manager.
bool RefuseSingletonWhileClosing(std::string_view typeName);

template <class T>
class Singleton : public Component {
public:
    /// True on the adopted instance. A duplicate still wakes before it is destroyed, and should test this first.
    bool Used = false;

    /// Finds or creates the instance. Null, with an error, when there is none and the scene is closing: code that may
    /// run during teardown asks `HasInstance` first.
    static Ref<T> Instance() {
        if (!_instance && !AdoptFromScene() && !RefuseSingletonWhileClosing(TypeName())) Create(TypeName());
        return _instance;
    }

    /// Never finds or creates.
    static bool HasInstance() { return _instance.Get() != nullptr; }

    /// Finds or creates the instance, even while the scene closes.
    static bool Exist() { return _instance || AdoptFromScene() || Create(TypeName()); }

    /// The instance; without one, a new one on a node of that name. An abstract manager cannot be created.
    static Ref<T> Create(std::string_view name) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!_instance) Node::Create(std::string(name))->Add<T>();
        }
        return _instance;
    }

protected:
    /// Whether the instance survives scene loads. Its node must then be a root.
    virtual bool CheckDontDestroyOnLoad() const { return false; }

    static void SetInstance(T* instance) {
        _instance = instance;
        if (instance) instance->Used = true;
    }

private:
    static std::string_view TypeName() { return Reflect::Detail::NameOf<T>(); }

    static bool AdoptFromScene() {
        SetInstance(Scene::Find<T>());
        return HasInstance();
    }

    void BeforeAwake() final {
        CheckDuplication();
        if (Used && CheckDontDestroyOnLoad()) GetNode()->KeepAcrossScenes();
    }

    void CheckDuplication() {
        if (!_instance && !GetNode()->IsDoomed()) SetInstance(static_cast<T*>(this));
        if (!_instance || !_instance->GetNode()->IsActive()) return;
        for (T* other : Scene::FindAll<T>()) {
            if (!other->Used) other->GetNode()->Destroy();
        }
    }

    static inline Ref<T> _instance;
};

} // namespace Tarvish
