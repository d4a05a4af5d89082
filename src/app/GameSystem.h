// The base of a feature's logic. There is one of each system, and all are made anew for every login session.
//
//     class ClanSystem : public GameSystem<ClanSystem> {
//         COMPONENT(ClanSystem, GameSystem)
//         void OnAwake() override;   // subscribe to the game manager's events and register record handlers here
//     };
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

/// What makes a component class known as a system.
class GameSystemBase : public Component {
    COMPONENT(GameSystemBase, Component)

protected:
    GameSystemBase() = default;
};

namespace GameSystemUtil {

/// The node "GameSystem", above all systems; made on first use.
Node* Transform();

/// Destroys every system, then creates each one again.
void Reset();

/// Adds a system on a node of its own.
void Create(const ComponentType& type);

} // namespace GameSystemUtil

template <class T>
class GameSystem : public GameSystemBase {
public:
    /// Created on first use.
    static Ref<T> Instance() {
        if (!_instance) GameSystemUtil::Create(T::Type);
        return _instance;
    }

    static bool HasInstance() { return _instance.Get() != nullptr; }

private:
    // Before it wakes, so that two systems can use each other while they do.
    void BeforeAwake() final { _instance = static_cast<T*>(this); }

    static inline Ref<T> _instance;
};

} // namespace Tarvish
