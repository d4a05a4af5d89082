// Volumes placed in a scene that the play guide hears: a player walking in or out begins a flow, completes a to-do,
// keeps the player's point of return on the server, or sets off an action of another object of the scene.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class Collider;

namespace Logic::PlayGuide {

/// By default only the local player sets it off, and each way once.
class PlayerTriggerBase : public Component {
    COMPONENT(PlayerTriggerBase, Component)

public:
    bool Activated = true;

    bool CanBeTriggered(const Collider& other, bool entering) const;
    bool IsEnabled(bool entering) const;
    void Enter(Collider& other);
    void Exit(Collider& other);

protected:
    void OnAwake() override;
    virtual void DoTriggerEnter(Collider& other) = 0;
    virtual void DoTriggerExit(Collider& other) = 0;

private:
    bool _localPlayerOnly = true;
    bool _onlyOnce = true;
    bool _isEntered = false;
    bool _isExited = false;
};

/// Begins a flow on the way in, and another on the way out.
class PlayerTriggerGuide : public PlayerTriggerBase {
    COMPONENT(PlayerTriggerGuide, PlayerTriggerBase)

private:
    void DoTriggerEnter(Collider& other) override;
    void DoTriggerExit(Collider& other) override;

    std::string _flowNameEntered;
    std::string _flowNameExited;
};

/// Completes the guide's to-do of that key on the way in.
class PlayerTriggerToDo : public PlayerTriggerBase {
    COMPONENT(PlayerTriggerToDo, PlayerTriggerBase)

private:
    void DoTriggerEnter(Collider& other) override;
    void DoTriggerExit(Collider&) override {}

    std::string _todoName;
};

/// Keeps the tile where the player walked in as the player's point of return.
class PlayerTriggerMakeCheckPoint : public PlayerTriggerBase {
    COMPONENT(PlayerTriggerMakeCheckPoint, PlayerTriggerBase)

private:
    void DoTriggerEnter(Collider& other) override;
    void DoTriggerExit(Collider&) override {}
};

/// Sets off an action of the scene's object of that name, one of a fixed few: the scene's data chooses among them
/// and can make it do nothing else.
class PlayerTriggerCustomCommand : public PlayerTriggerBase {
    COMPONENT(PlayerTriggerCustomCommand, PlayerTriggerBase)

public:
    /// Whether a trigger may ask for an action of that name.
    static bool IsAllowed(std::string_view method);

private:
    void DoTriggerEnter(Collider& other) override;
    void DoTriggerExit(Collider&) override {}
    /// The nearest active object of the name: under the trigger's own parents first, then anywhere in the scene.
    Node* FindObject() const;

    std::string _objectName;
    std::string _methodName;
};

} // namespace Logic::PlayGuide

} // namespace Tarvish
