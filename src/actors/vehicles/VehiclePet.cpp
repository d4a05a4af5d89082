#include "actors/vehicles/VehiclePet.h"

#include "actors/animals/AnimalBehavior.h"

namespace Tarvish {

DEFINE_COMPONENT(VehiclePet, _stopMotion, _moveSet, _eatDistance, _walkSpeed, _followDistance, _distanceThreshould,
                 _maxFollowDistance);

void VehiclePet::OnAwake() {
    _animal = GetNode()->Get<AnimalBehavior>();
}

std::string VehiclePet::EntityId() const {
    return _animal ? _animal->EntityId : std::string();
}
bool VehiclePet::IsAlive() const {
    return _animal && _animal->IsAlive();
}
std::string VehiclePet::Name() const {
    return _animal ? _animal->GetName() : std::string();
}
bool VehiclePet::IgnoreWaterFlow() const {
    return _animal && _animal->Size() != CharacterBehavior::SizeLevel::Small;
}

} // namespace Tarvish
