// Anything that can be hit or can attack, as combat sees it: a player, an animal, a pet or a structure. A wrapper
// whose scene object has been destroyed counts as none everywhere.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Battle.h"
#include "core/values/Gauge.h"
#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Damage;
struct Damaged;
} // namespace Messages

class CharacterBehavior;
class PetAI;
class ProjectileController;

/// The identity that natural objects and damageable entities share.
class BaseDerivedEntity {
public:
    explicit BaseDerivedEntity(Node* sceneObject);
    virtual ~BaseDerivedEntity() = default;

    Node* SceneObject() const { return _sceneObject.Get(); }
    Node* Transform() const { return _sceneObject.Get(); }
    int InstanceId() const { return _instanceId; }

    /// Whether its scene object still exists.
    static bool IsNativeObjectAlive(const BaseDerivedEntity* entity);
    /// Null equals a wrapper whose object has gone; two wrappers are equal when they are the same one.
    static bool CompareBaseObjects(const BaseDerivedEntity* lhs, const BaseDerivedEntity* rhs);

    static int NextInstanceId() { return _nextInstanceId; }

private:
    static inline int _nextInstanceId = 999;
    int _instanceId;
    Ref<Node> _sceneObject;
};

class DamageableEntity : public BaseDerivedEntity, public Owner {
public:
    using Ptr = std::shared_ptr<DamageableEntity>;
    explicit DamageableEntity(Node* sceneObject);

    /// The engine's frame at which its life gauge last changed.
    int GaugeChanged;
    /// What it fights now, as the server last said; empty when nothing.
    std::string TargetId;
    virtual void SetTargetId(std::string id) { TargetId = std::move(id); }

    bool IsAlive() const;
    /// The top of its largest collider; measured once.
    float Height();

    virtual float XRadius() const = 0;
    virtual float YRadius() const = 0;
    virtual ProjectileController* GetProjectileController() const = 0;
    virtual Vector3 GetCurrentPosition() const = 0;
    virtual Vector3 GetInteractionPosition() const = 0;
    virtual std::string GetEntityId() const = 0;
    virtual int GetEntityTypeId() const = 0;
    virtual std::optional<Point2> GetTile() const { return {}; }
    /// A none gauge when it has no life.
    virtual Gauge GetLife() const = 0;
    virtual std::string GetName() const = 0;
    virtual int GetLevel() const = 0;
    virtual std::vector<float> GetLifeGaugeRatio() const { return {}; }
    virtual void AddGaugeUpdateDelegate() = 0;
    virtual void RemoveGaugeUpdateDelegate() = 0;
    virtual float GetGaugeScale() const { return 1; }
    virtual Node* GetBodyPartTransform(Shared::Battle::BodyPart part, bool allowNull, Vector3 nearPos) const = 0;
    /// Aims the attacker's shot of this hit before the hit is played.
    virtual void SetPreDamaged(const Messages::Damaged& damaged);
    virtual void OnTakeDamage(const Messages::Damage& damage, const Ptr& attacker) = 0;

    /// Results that the shot misses.
    static bool IsMissed(Shared::Battle::DamageResult result);

protected:
    virtual float CalcHeight() = 0;
    void OnGaugeUpdated() { GaugeChanged = Time::FrameCount(); }

private:
    std::optional<float> _height;
};

/// Whether the entity is there: neither null nor a wrapper of a destroyed object.
inline bool IsPresent(const DamageableEntity* entity) {
    return !BaseDerivedEntity::CompareBaseObjects(entity, nullptr);
}
inline bool IsPresent(const DamageableEntity::Ptr& entity) {
    return IsPresent(entity.get());
}
inline bool SameEntity(const DamageableEntity::Ptr& lhs, const DamageableEntity::Ptr& rhs) {
    return BaseDerivedEntity::CompareBaseObjects(lhs.get(), rhs.get());
}

/// A damageable entity that stands for one component: a character or a structure.
template <class T>
class ComponentBasedDamageableEntity : public DamageableEntity {
public:
    T* OwnerComponent() const { return _owner.Get(); }

protected:
    /// The component's type must be complete where this is called.
    template <class Component>
    explicit ComponentBasedDamageableEntity(Component& component)
        : DamageableEntity(component.GetNode()), _owner(&component) {}

    Ref<T> _owner;
};

/// A player, an animal or a pet.
class CharacterDamageableEntity : public ComponentBasedDamageableEntity<CharacterBehavior> {
public:
    explicit CharacterDamageableEntity(CharacterBehavior& character);
    ~CharacterDamageableEntity() override;

    float XRadius() const override;
    float YRadius() const override;
    ProjectileController* GetProjectileController() const override;
    Vector3 GetCurrentPosition() const override;
    Vector3 GetInteractionPosition() const override;
    std::string GetEntityId() const override;
    int GetEntityTypeId() const override;
    Gauge GetLife() const override;
    std::string GetName() const override;
    int GetLevel() const override;
    std::vector<float> GetLifeGaugeRatio() const override;
    void AddGaugeUpdateDelegate() override;
    void RemoveGaugeUpdateDelegate() override;
    Node* GetBodyPartTransform(Shared::Battle::BodyPart part, bool allowNull, Vector3 nearPos) const override;
    void OnTakeDamage(const Messages::Damage& damage, const Ptr& attacker) override;

protected:
    float CalcHeight() override;

private:
    CharacterBehavior& Character() const;

    bool _subscribed = false;
};

/// A pet: a character whose type is that of the animal it is.
class PetDamageableEntity : public CharacterDamageableEntity {
public:
    PetDamageableEntity(CharacterBehavior& character, PetAI& pet);

    int GetEntityTypeId() const override;

private:
    Ref<PetAI> _petAI;
};

} // namespace Tarvish
