/*
 * Passes the server's yaw, state updates and shots on to the catapult model, which is looked up
 * only once the structure's models have loaded. Until then a yaw is kept for later, while a shot
 * is only recorded.
 */
#include "actors/structures/parts/Catapult.h"

#include "actors/vehicles/VehicleCatapult.h"
#include "net/messages/structures/ArtifactDisplay.h"

namespace Tarvish {

bool Catapult::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    if (display.Yaw) {
        TurnToYaw(*display.Yaw);
        _yawAtAppear = *display.Yaw;
    }
    return false;
}

void Catapult::ResourcesLoadCompleted() {
    _vehicleCatapult = Artifact ? Artifact->GetNode()->GetInChildren<VehicleCatapult>() : nullptr;
    // A display that came before the models turned nothing, so its yaw is applied now.
    TurnToYaw(_yawAtAppear);
}

void Catapult::TurnToYaw(float yaw) {
    if (_vehicleCatapult) _vehicleCatapult->TurnToYaw(yaw);
}

bool Catapult::OnUpdateState(double) {
    if (_vehicleCatapult) _vehicleCatapult->UpdateRemainedProjectiles();
    return false;
}

void Catapult::FireProjectile(const Messages::VehicleProjectileFired& fired) {
    LastProjectile = fired;
    if (_vehicleCatapult) _vehicleCatapult->FireProjectile(fired);
}

} // namespace Tarvish
