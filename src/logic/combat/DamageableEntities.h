// The damageable entities of the fights around the local player: enemies and allies found nearby once a second, the
// local player itself, and whatever hits and target records name.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "logic/combat/DamageableEntity.h"

#include <string>
#include <vector>

namespace Tarvish {
namespace Messages {
struct TargetChanged;
}

namespace Logic::Combat {

class DamageableEntities {
public:
    using Entities = OrderedMap<std::string, DamageableEntity::Ptr>;
    static constexpr float SearchPeriod = 1.0f;
    /// How far from the local player combat targets are looked for.
    static constexpr float SearchRadius = 2000.0f;

    /// Raised at the end of every refresh.
    Event<> Updated;

    void Update();
    void SetEnabled(bool enabled);

    DamageableEntity::Ptr Find(const std::string& id) const;
    DamageableEntity::Ptr Find(const std::string& id, bool& isAlly) const;
    DamageableEntity::Ptr Get(const std::string& id);
    DamageableEntity::Ptr Get(const std::string& id, bool& isAlly);

    const Entities& GetEnemies() const { return _enemies; }
    const Entities& GetAllies() const { return _allies; }
    bool HasEnemies() const { return !_enemies.empty(); }
    bool HasAllies() const { return !_allies.empty(); }

    void TargetChange(const Messages::TargetChanged& changed);
    void ClearTargets();

    /// A new entity for the object, or null for one that cannot be hit.
    static DamageableEntity::Ptr Create(Node* object);

private:
    DamageableEntity::Ptr Lookup(const std::string& id, bool& isAlly, bool make) const;
    void Refresh();
    void AddEntry(Entities& container, const std::string& id, Node* object);

    bool _enabled = false;
    double _combatObjectUpdateAt = 0;
    std::vector<Node*> _combatObjects;
    Entities _buffer;
    mutable Entities _enemies;
    mutable Entities _allies;
    mutable DamageableEntity::Ptr _player;
};

} // namespace Logic::Combat
} // namespace Tarvish
