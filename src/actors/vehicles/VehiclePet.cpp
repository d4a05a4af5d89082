#include "actors/vehicles/VehiclePet.h"

#include "actors/animals/AnimalBehavior.h"
#include "logic/interaction/InteractionMenuList.h"

namespace Tarvish {

DEFINE_COMPONENT(VehiclePet, _saddlePrefab, _stopMotion, _moveSet, _eatDistance, _walkSpeed, _followDistance,
                 _distanceThreshould, _maxFollowDistance);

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
void VehiclePet::AddInteractionMenus(InteractionMenuList& menuList) {
    using Interaction = InteractionData::Interaction;
    if (IsAlive()) {
        // A pet without a saddle would leave its rider riding nothing.
        if (CanCarryRider()) menuList.Add(IsRidingMe() ? Interaction::Dismount : Interaction::Mount);
        menuList.Add(Interaction::OpenPetInven);
        menuList.Add(Interaction::Feeding);
        menuList.Add(Interaction::ReturnPet);
        menuList.Add(Interaction::RenamePet);
        menuList.Add(Interaction::OpenPetMenu);
    } else {
        menuList.Add(Interaction::ResurrectPet);
    }
    VehicleBase::AddInteractionMenus(menuList);
}

void VehiclePet::ContextActionFinder(std::vector<InteractionMenuData>& result) {
    using Interaction = InteractionData::Interaction;
    if (IsRidingMe())
        result.emplace_back(Interaction::Dismount);
    else if (CanCarryRider())
        result.emplace_back(Interaction::Mount);
}

bool VehiclePet::IgnoreWaterFlow() const {
    return _animal && _animal->Size() != CharacterBehavior::SizeLevel::Small;
}

} // namespace Tarvish
