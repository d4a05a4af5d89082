/*
 * Lets combat treat a player, an animal or a pet alike by passing its questions on to the
 * character behind the wrapper. Life, level and position are read from the character at the time
 * of the call, while the height is measured once and kept. The wrapper does not keep its scene
 * object alive, so callers test IsPresent before they ask for anything that needs the character.
 * Gauge changes are noticed after AddGaugeUpdateDelegate, which makes the character's event stamp
 * the current frame into GaugeChanged.
 */
#include "logic/combat/DamageableEntity.h"
#include "actors/pets/PetAI.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/projectiles/PlayerProjectiles.h"
#include "actors/projectiles/ProjectileController.h"
#include "engine/physics/Collider.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/DamageableEntities.h"
#include "net/messages/combat/Combat.h"

namespace Tarvish {

// Ids come from one running counter: the first wrapper gets 999, the next 1000. Two wrappers made
// for the same node therefore have different ids and do not compare equal.
BaseDerivedEntity::BaseDerivedEntity(Node* sceneObject) : _instanceId(_nextInstanceId++), _sceneObject(sceneObject) {}

bool BaseDerivedEntity::IsNativeObjectAlive(const BaseDerivedEntity* entity) {
    return entity && entity->_sceneObject.Get() != nullptr;
}

// With one side null the answer depends on whether the other's object still exists. With two
// wrappers only the ids count: null equals a wrapper whose object is gone, yet two such wrappers
// with ids 999 and 1000 differ.
bool BaseDerivedEntity::CompareBaseObjects(const BaseDerivedEntity* lhs, const BaseDerivedEntity* rhs) {
    if (!lhs && !rhs) return true;
    if (!rhs) return !IsNativeObjectAlive(lhs);
    if (!lhs) return !IsNativeObjectAlive(rhs);
    return lhs->_instanceId == rhs->_instanceId;
}

DamageableEntity::DamageableEntity(Node* sceneObject)
    : BaseDerivedEntity(sceneObject), GaugeChanged(Time::FrameCount()) {}

// An entity without a life gauge counts as alive, so only a gauge that exists and has run down to
// 0 makes it dead.
bool DamageableEntity::IsAlive() const {
    const Gauge life = GetLife();
    return life.IsNone() || life.Get() > 0;
}

// Measured at the first call because CalcHeight is virtual and cannot reach the derived class from
// the constructor. Whatever that call finds is kept, including 0.
float DamageableEntity::Height() {
    if (!_height) _height = CalcHeight();
    return *_height;
}

bool DamageableEntity::IsMissed(Shared::Battle::DamageResult result) {
    using enum Shared::Battle::DamageResult;
    switch (result) {
    case Guarded:
    case Dodged:
    case Missed:
    case Evaded:
    case AutoGuarded:
    case AutoDodged:
    case AutoCountered: return true;
    default: return false;
    }
}

// Called on the attacker, not the victim, as soon as the record arrives. Attackers without a
// projectile controller have nothing to aim and return early.
void DamageableEntity::SetPreDamaged(const Messages::Damaged& damaged) {
    ProjectileController* projectiles = GetProjectileController();
    if (!projectiles || !CombatSystem::HasInstance()) return;
    const Ptr victim = CombatSystem::Instance()->DamageableEntities().Get(damaged.VictimId);
    projectiles->SetTarget(victim, damaged.Damage.Part, IsMissed(damaged.Damage.Result));
}

CharacterDamageableEntity::CharacterDamageableEntity(CharacterBehavior& character)
    : ComponentBasedDamageableEntity(character) {}

// The character can outlive this wrapper, so its event must not go on calling a handler bound to
// it.
CharacterDamageableEntity::~CharacterDamageableEntity() {
    RemoveGaugeUpdateDelegate();
}

// Needs a character that still exists, since the reference is taken without a test.
CharacterBehavior& CharacterDamageableEntity::Character() const {
    return *_owner;
}

float CharacterDamageableEntity::XRadius() const {
    return Character().XRadius();
}
float CharacterDamageableEntity::YRadius() const {
    return Character().YRadius();
}

// The cast yields null for animals and pets, and also for a character that is gone, so this is one
// of the calls that need no live owner.
ProjectileController* CharacterDamageableEntity::GetProjectileController() const {
    auto* player = dynamic_cast<PlayerBehavior*>(_owner.Get());
    return player ? &PlayerProjectiles::Of(*player) : nullptr;
}

Vector3 CharacterDamageableEntity::GetCurrentPosition() const {
    return Character().CurrentPosition();
}
Vector3 CharacterDamageableEntity::GetInteractionPosition() const {
    return Character().InteractionPosition();
}
std::string CharacterDamageableEntity::GetEntityId() const {
    return Character().EntityId;
}
int CharacterDamageableEntity::GetEntityTypeId() const {
    return Character().EntityTypeId;
}

PetDamageableEntity::PetDamageableEntity(CharacterBehavior& character, PetAI& pet)
    : CharacterDamageableEntity(character), _petAI(&pet) {}

int PetDamageableEntity::GetEntityTypeId() const {
    // The animal's type lives in the pet's AI; once that is gone the character's own type is the
    // answer.
    return _petAI ? _petAI->AnimalEntityType : CharacterDamageableEntity::GetEntityTypeId();
}
Gauge CharacterDamageableEntity::GetLife() const {
    return Character().Life;
}
std::string CharacterDamageableEntity::GetName() const {
    return Character().GetName();
}
int CharacterDamageableEntity::GetLevel() const {
    return Character().Level;
}
std::vector<float> CharacterDamageableEntity::GetLifeGaugeRatio() const {
    return Character().GetLifeGaugeRatio();
}

void CharacterDamageableEntity::AddGaugeUpdateDelegate() {
    CharacterBehavior* character = _owner.Get();
    // The flag keeps a repeated call from adding the handler twice.
    if (!character || _subscribed) return;
    character->SurvivalGaugeUpdated.Add(this, &CharacterDamageableEntity::OnGaugeUpdated);
    _subscribed = true;
}

void CharacterDamageableEntity::RemoveGaugeUpdateDelegate() {
    CharacterBehavior* character = _owner.Get();
    if (character && _subscribed)
        character->SurvivalGaugeUpdated.Remove(this, &CharacterDamageableEntity::OnGaugeUpdated);
    _subscribed = false;
}

Node* CharacterDamageableEntity::GetBodyPartTransform(Shared::Battle::BodyPart part, bool allowNull,
                                                      Vector3 nearPos) const {
    return Character().GetBodyPartTransform(part, allowNull, nearPos);
}

void CharacterDamageableEntity::OnTakeDamage(const Messages::Damage& damage, const Ptr& attacker) {
    Character().OnTakeDamage(damage, attacker);
}

// Picks the collider with the longest half diagonal, compared squared to spare the root. Half
// extents of (1, 1, 1) give 3 and (0.5, 2, 0.5) give 4.5, so the tall thin one wins.
float CharacterDamageableEntity::CalcHeight() {
    const Node* object = SceneObject();
    if (!object) return 0;
    const std::vector<Collider*> colliders = object->GetAllInChildren<Collider>();
    const Collider* largest = nullptr;
    // Starts below zero so that even a collider of no size is taken when there is no other.
    float largestExtent = -1;
    for (const Collider* collider : colliders) {
        const Bounds bounds = collider->WorldBounds();
        const Vector3 extents = bounds.Extents();
        const float squared = glm::dot(extents, extents);
        if (squared > largestExtent) {
            largestExtent = squared;
            largest = collider;
        }
    }
    return largest ? largest->WorldBounds().Max.y : 0;
}

} // namespace Tarvish
