// Plays the server's hits at their time: the local player's own on the predicted clock, the rest on the buffered one.
// A blow or knock-back of the local player takes control away for the length of its reaction clip.
#pragma once

#include "engine/base/Event.h"
#include "logic/combat/DamageableEntity.h"
#include "net/messages/combat/Combat.h"

#include <list>
#include <optional>

namespace Tarvish::Logic::Combat {

class DamageableEntities;

class DamagedProcesser {
public:
    explicit DamagedProcesser(DamageableEntities& entities) : _entities(entities) {}

    /// Raised for each record after it was played.
    Event<const Messages::Damaged&> Damaged;
    /// Raised with the engine time until which the local player has lost control.
    Event<float> ControllLost;

    void Add(const Messages::Damaged& damaged);
    void Update();
    std::optional<float> ControllLostUntil() const { return _controllLostUntil; }
    /// The reaction clip of a knock-back to that side; empty for no side.
    static std::string KnockBackClip(Shared::Battle::DamageDirection direction, int weaponFramework);

private:
    void Play(const Messages::Damaged& damaged);
    void Blow(const DamageableEntity::Ptr& attacker);
    void KnockBack(Shared::Battle::DamageDirection direction);
    void LoseControl(const std::string& clipName);

    DamageableEntities& _entities;
    std::list<Messages::Damaged> _list;
    std::optional<float> _controllLostUntil;
};

} // namespace Tarvish::Logic::Combat
