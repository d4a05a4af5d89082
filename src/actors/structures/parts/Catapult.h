// A catapult: a structure that carries a catapult for a player to man. It turns the catapult as the server turns the
// structure, hands it the server's shots, and keeps the last one for the combat screen.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "net/messages/combat/Combat.h"

namespace Tarvish {

class VehicleCatapult;

class Catapult : public ArtifactComponent {
public:
    Messages::VehicleProjectileFired LastProjectile;

    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    bool OnUpdateState(double eventTime) override;
    void ResourcesLoadCompleted() override;

    void TurnToYaw(float yaw);
    void FireProjectile(const Messages::VehicleProjectileFired& fired);
    /// Null until the models have loaded.
    VehicleCatapult* Vehicle() const { return _vehicleCatapult.Get(); }

private:
    Ref<VehicleCatapult> _vehicleCatapult;
    float _yawAtAppear = 0;
};

} // namespace Tarvish
