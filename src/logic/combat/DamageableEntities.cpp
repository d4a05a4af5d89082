/*
 * Keeps the nearby fighters as entities by id, split into enemies and allies, with the local
 * player held apart. A periodic search rebuilds both lists but carries over the entities it finds
 * again, while Get can add one between searches when something names it first. Entities are
 * subscribed to their gauge when they are made and unsubscribed when they drop out of the lists.
 */
#include "logic/combat/DamageableEntities.h"
#include "actors/pets/PetAI.h"

#include "actors/ObjectIdentifier.h"
#include "actors/ObjectManager.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "logic/combat/ArtifactDamageableEntity.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/messages/combat/Combat.h"

namespace Tarvish::Logic::Combat {

void DamageableEntities::Update() {
    if (_enabled && _combatObjectUpdateAt < Time::Now()) Refresh();
}

// Disabling empties the lists at once; enabling leaves the filling to the next Update that finds a
// search due.
void DamageableEntities::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return;
    // The entities dropped here are found afresh later; their old subscriptions would only pile up.
    for (const auto* entities : {&_enemies, &_allies})
        for (const auto& [id, entity] : *entities)
            if (IsPresent(entity)) entity->RemoveGaugeUpdateDelegate();
    _combatObjects.clear();
    _buffer.clear();
    _enemies.clear();
    _allies.clear();
}

DamageableEntity::Ptr DamageableEntities::Find(const std::string& id) const {
    bool isAlly = false;
    return Lookup(id, isAlly, false);
}

DamageableEntity::Ptr DamageableEntities::Find(const std::string& id, bool& isAlly) const {
    return Lookup(id, isAlly, false);
}

DamageableEntity::Ptr DamageableEntities::Get(const std::string& id) {
    bool isAlly = false;
    return Lookup(id, isAlly, true);
}

DamageableEntity::Ptr DamageableEntities::Get(const std::string& id, bool& isAlly) {
    return Lookup(id, isAlly, true);
}

// Find passes make as false and only looks; Get passes true and may create. isAlly is reset before
// anything else, so a stale value from the caller never survives.
DamageableEntity::Ptr DamageableEntities::Lookup(const std::string& id, bool& isAlly, bool make) const {
    isAlly = false;
    if (id.empty()) return nullptr;
    if (id == GameManager::PlayerId) {
        isAlly = true;
        // The local player's entity is made on first demand, and again once the old one is no
        // longer present.
        if (make && !IsPresent(_player)) {
            if (PlayerBehavior* local = PlayerBehavior::LocalPlayer()) {
                _player = Create(local->GetNode());
                if (_player) _player->AddGaugeUpdateDelegate();
            }
        }
        return _player;
    }
    if (const auto enemy = _enemies.find(id); enemy != _enemies.end()) return enemy->second;
    if (const auto ally = _allies.find(id); ally != _allies.end()) {
        isAlly = true;
        return ally->second;
    }
    if (!make) return nullptr;
    Node* object = ObjectManager::FindObject(id);
    if (!object) return nullptr;
    DamageableEntity::Ptr entity = Create(object);
    // A fighter that a hit names before the search has found it marks its life's changes from the start: the search
    // keeps an entity that it finds already made, and would otherwise leave its gauge on the screens frozen.
    if (entity) entity->AddGaugeUpdateDelegate();
    if (ObjectIdentifier::IsAlly(object)) {
        isAlly = true;
        _allies[id] = entity;
    } else {
        _enemies[id] = entity;
    }
    return entity;
}

DamageableEntity::Ptr DamageableEntities::Create(Node* object) {
    if (!object) return nullptr;
    if (auto* character = object->Get<CharacterBehavior>()) {
        // Pets are told apart inside the character branch, before the general case, or they would
        // become plain character entities.
        if (auto* pet = object->Get<PetAI>()) return std::make_shared<PetDamageableEntity>(*character, *pet);
        return std::make_shared<CharacterDamageableEntity>(*character);
    }
    if (auto* structure = object->Get<Artifact>()) return std::make_shared<ArtifactDamageableEntity>(*structure);
    return nullptr;
}

void DamageableEntities::Refresh() {
    _combatObjectUpdateAt = Time::Now() + SearchPeriod;
    _combatObjects.clear();
    InteractionSystem::SearchCombatTargetObjects(_combatObjects);
    _buffer.clear();
    // Both lists go into one buffer, so a fighter that has changed sides still finds its entity.
    for (const auto& [id, entity] : _enemies) _buffer[id] = entity;
    for (const auto& [id, entity] : _allies) _buffer[id] = entity;
    _enemies.clear();
    _allies.clear();
    for (Node* object : _combatObjects) {
        const std::string id = ObjectIdentifier::GetEntityId(object);
        AddEntry(ObjectIdentifier::IsAlly(object) ? _allies : _enemies, id, object);
    }
    // AddEntry took out what the search found again; what is left was not found and loses its
    // subscription.
    for (const auto& [id, entity] : _buffer) {
        if (IsPresent(entity)) entity->RemoveGaugeUpdateDelegate();
    }
    _buffer.clear();
    _combatObjects.clear();
    Updated.Raise();
}

void DamageableEntities::AddEntry(Entities& container, const std::string& id, Node* object) {
    if (id.empty()) return;
    DamageableEntity::Ptr entity;
    if (const auto kept = _buffer.find(id); kept != _buffer.end()) {
        entity = kept->second;
        _buffer.erase(kept);
    }
    // A second object with the same id on the same side is ignored.
    if (container.contains(id)) return;
    // A kept entity that is no longer present is replaced. Only a new one subscribes here, since a
    // kept one already did when it was made.
    if (!IsPresent(entity)) {
        entity = Create(object);
        if (!entity) return;
        entity->AddGaugeUpdateDelegate();
    }
    container[id] = entity;
}

void DamageableEntities::TargetChange(const Messages::TargetChanged& changed) {
    // Uses Find, so a message about a fighter that is not listed creates no entity.
    if (const DamageableEntity::Ptr entity = Find(changed.EntityId); IsPresent(entity))
        entity->SetTargetId(changed.TargetId);
}

void DamageableEntities::ClearTargets() {
    for (const auto& [id, entity] : _enemies)
        if (IsPresent(entity)) entity->SetTargetId({});
    for (const auto& [id, entity] : _allies)
        if (IsPresent(entity)) entity->SetTargetId({});
}

} // namespace Tarvish::Logic::Combat
