// Something to aim at or fight in a test: a damageable thing over a bare node, with a name, a life and a size.
#pragma once

#include "engine/scene/Node.h"
#include "logic/combat/DamageableEntity.h"

#include <string>
#include <utility>

namespace Tarvish::Testing {

// Answers what combat asks of a target from a set of looks given at construction and from the node
// it stands on. Its position follows the node, while its name, type and size stay as they were
// given.
class TargetDummy : public DamageableEntity {
public:
    struct Looks {
        std::string Id = "dummy";
        int TypeId = 2004;
        std::string Name = "Dummy";
        float Radius = 40;
        float Height = 0;
    };

    explicit TargetDummy(Node& node) : TargetDummy(node, Looks{}) {}
    TargetDummy(Node& node, Looks looks) : DamageableEntity(&node), _looks(std::move(looks)) {}

    // One radius serves both axes, so the dummy is as deep as it is wide.
    float XRadius() const override { return _looks.Radius; }
    float YRadius() const override { return _looks.Radius; }
    ProjectileController* GetProjectileController() const override { return nullptr; }
    Vector3 GetCurrentPosition() const override { return SceneObject()->Position(); }
    Vector3 GetInteractionPosition() const override { return GetCurrentPosition(); }
    std::string GetEntityId() const override { return _looks.Id; }
    int GetEntityTypeId() const override { return _looks.TypeId; }
    // The same gauge on every call: hits do not wear it down, as OnTakeDamage is empty too.
    Gauge GetLife() const override { return Gauge::Constant(100, 0, 100); }
    std::string GetName() const override { return _looks.Name; }
    int GetLevel() const override { return 1; }
    void AddGaugeUpdateDelegate() override {}
    void RemoveGaugeUpdateDelegate() override {}
    // The node itself stands in for whichever body part is asked for.
    Node* GetBodyPartTransform(Shared::Battle::BodyPart, bool, Vector3) const override { return SceneObject(); }
    void OnTakeDamage(const Messages::Damage&, const Ptr&) override {}

protected:
    float CalcHeight() override { return _looks.Height; }

private:
    Looks _looks;
};

} // namespace Tarvish::Testing
