// Marks a character as riding: the driver of a vehicle.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CharacterBehavior;

class Rider : public Component {
    COMPONENT(Rider, Component)

public:
    CharacterBehavior* GetOwner() const;

    bool IsRiding() const { return _isRiding; }
    void SetIsRiding(bool isRiding);

    /// Takes over the subscribers of the rider that it replaces.
    virtual void TransferEvent(Rider& old) { RidingStateChanged.TakeSubscribersOf(old.RidingStateChanged); }

    Event<> RidingStateChanged;

private:
    bool _isRiding = false;
};

} // namespace Tarvish
