#include "actors/vehicles/VehiclePet.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/vehicles/Driver.h"
#include "data/pets/Animals.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuList.h"

namespace Tarvish {

namespace {
/// The bone at the middle of an animal's body.
constexpr std::string_view BackBone = "Bip001";
} // namespace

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

bool VehiclePet::SetupSaddle(bool setupSaddle, bool setupHelmet, bool hasRope) {
    if (!setupSaddle || _saddle) return false;
    if (!_saddlePrefab) return true;
    // The saddle rides on the back bone, so that it follows the body's stride.
    Node* back = GetNode()->FindDescendant(BackBone);
    _saddle = _saddlePrefab.Instantiate(back ? back : GetNode());
    if (_saddle) {
        _saddle->SetLocalPosition({});
        _saddle->SetLocalRotation({});
    }
    return !_saddle;
}

bool VehiclePet::AttachDriver(Tarvish::Driver& driver, Node* saddle) {
    if (SetupSaddle(true, true, driver.IsLocalPlayer())) return false;
    if (!VehicleBase::AttachDriver(driver, saddle ? saddle : _saddle.Get())) return false;
    if (driver.IsLocalPlayer() && PlayerController::HasInstance())
        PlayerController::MotionUpdater().UpdateRideMotionSet(PrefabName());
    return true;
}

std::string VehiclePet::PrefabName() const {
    const std::string path = _animal ? Yaml::AnimalYaml::GetModelPath(_animal->EntityTypeId) : std::string();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool VehiclePet::IgnoreWaterFlow() const {
    return _animal && _animal->Size() != CharacterBehavior::SizeLevel::Small;
}

} // namespace Tarvish
