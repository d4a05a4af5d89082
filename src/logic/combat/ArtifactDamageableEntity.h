// A placed structure as the combat code sees it: where and how big it is, its durability as life, and the hits it
// takes passed on to the structure's own damage effects.
#pragma once

#include "logic/combat/DamageableEntity.h"

namespace Tarvish {

class Artifact;

class ArtifactDamageableEntity : public ComponentBasedDamageableEntity<Artifact> {
public:
    explicit ArtifactDamageableEntity(Artifact& artifact);
    ~ArtifactDamageableEntity() override;

    float XRadius() const override;
    float YRadius() const override;
    /// The structure's search lights follow what it fights.
    void SetTargetId(std::string id) override;
    ProjectileController* GetProjectileController() const override;
    Vector3 GetCurrentPosition() const override;
    Vector3 GetInteractionPosition() const override;
    std::string GetEntityId() const override;
    int GetEntityTypeId() const override;
    std::optional<Point2> GetTile() const override;
    Gauge GetLife() const override;
    std::string GetName() const override;
    int GetLevel() const override;
    void AddGaugeUpdateDelegate() override;
    void RemoveGaugeUpdateDelegate() override;
    /// Its life drawn against the structure's own health when the durability gauge counts in other units.
    float GetGaugeScale() const override;
    Node* GetBodyPartTransform(Shared::Battle::BodyPart part, bool allowNull, Vector3 nearPos) const override;
    /// A turret also fires its arrow, to land with the damage.
    void SetPreDamaged(const Messages::Damaged& damaged) override;
    void OnTakeDamage(const Messages::Damage& damage, const Ptr& attacker) override;

protected:
    float CalcHeight() override;

private:
    Artifact& Structure() const;
    void OnDurabilityUpdated(Artifact*) { OnGaugeUpdated(); }

    /// A turret's; it lives as long as the structure.
    ProjectileController* _projectileController = nullptr;
    bool _subscribed = false;
};

} // namespace Tarvish
