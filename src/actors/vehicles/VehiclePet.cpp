/*
 * Ties a tamed pet's animal to the riding rules of the base: it puts on saddle and helmet, seats
 * the rider, offers menu entries and steers where the pet looks. AttachDriver makes the saddle
 * before the base seats the driver on it, and stops the pet's looking; DetachDriver and SetDriver
 * turn the look back to the master. During a ride, LeanHeadAndTail runs from the bone merge's
 * PreUpdate event and bends the head and tail bones by how the yaw changed. The animal is found
 * once in OnAwake, and its absence is checked before use.
 */
#include "actors/vehicles/VehiclePet.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/model/BoneMergeable.h"
#include "actors/model/props/RopeSetter.h"
#include "actors/vehicles/Driver.h"
#include "data/pets/Animals.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuList.h"

#include <algorithm>

namespace Tarvish {

namespace {
/// The bone at the middle of an animal's body.
constexpr std::string_view BackBone = "Bip001";
/// Where a lean of the head stops, and where one of the tail starts.
constexpr std::string_view NeckBone = "Bip001_Neck";
constexpr std::string_view TailRootBone = "Bip001_Tail1";
// In degrees per second, as each is multiplied by the frame time.
constexpr float HeadLeanSpeed = 80, TailLeanSpeed = 100;
/// Each bone of a chain turns by this share of the turn of the one before.
constexpr float LeanFalloff = 0.8f;

// Steps by at most maxStep and stops on the target: with a step of 4, 10 towards 40 gives 14, and
// 10 towards 12 gives 12.
float MoveTowardsAngle(float current, float target, float maxStep) {
    return current + std::clamp(DeltaAngle(current, target), -maxStep, maxStep);
}

Node* ParentOf(Node& bone) {
    return bone.Parent();
}
// Where a bone has several children, the chain goes on through the first.
Node* FirstChildOf(Node& bone) {
    return bone.ChildCount() > 0 ? bone.Child(0) : nullptr;
}
} // namespace

DEFINE_COMPONENT(VehiclePet, _saddlePrefab, _helmetPrefab, _stopMotion, _moveSet, _eatDistance, _walkSpeed,
                 _followDistance, _distanceThreshould, _maxFollowDistance, _headMaxYaw, _tailMaxYaw);

void VehiclePet::OnAwake() {
    _animal = GetNode()->Get<AnimalBehavior>();
    _lookAtController = GetNode()->Get<BoneLookAtTarget>();
    if (_animal) {
        _animal->GetBoneMergeable().PreUpdate.Add(this, &VehiclePet::LeanHeadAndTail);
        _prevYaw = _animal->CurrentYaw();
    }
}

void VehiclePet::LeanHeadAndTail() {
    if (!_animal || !_animal->IsAlive() || !IsRidingMe()) return;
    const float yaw = _animal->CurrentYaw();
    const float turned = yaw - _prevYaw;
    _prevYaw = yaw;
    // Only the direction of the turn counts, so a slight turn asks for the full lean too. Going
    // straight gives 0, and the lean eases back at the same speed.
    const float side = turned > 0 ? 1.0f : turned < 0 ? -1.0f : 0.0f;
    // Each bone is looked up until found and then kept, which spares a search of the skeleton
    // every frame.
    if (!_headBone) _headBone = _animal->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true);
    if (!_neckBone) _neckBone = GetNode()->FindDescendant(NeckBone);
    if (!_tailBone) _tailBone = GetNode()->FindDescendant(TailRootBone);

    _curHeadYaw = MoveTowardsAngle(_curHeadYaw, side * _headMaxYaw, HeadLeanSpeed * Time::Delta());
    // The head's chain climbs through the parents and ends with the neck, so the body behind it
    // stays put. The tail's chain runs down the children to the tip.
    if (_curHeadYaw != 0) TurnChain(_headBone.Get(), _curHeadYaw, _neckBone.Get(), &ParentOf);
    _curTailYaw = MoveTowardsAngle(_curTailYaw, -side * _tailMaxYaw, TailLeanSpeed * Time::Delta());
    if (_curTailYaw != 0) TurnChain(_tailBone.Get(), _curTailYaw, nullptr, &FirstChildOf);
}

void VehiclePet::TurnChain(Node* bone, float degrees, const Node* last, Node* (*next)(Node&)) {
    while (bone) {
        bone->SetRotation(AngleAxis(degrees, Axis::Up) * bone->Rotation());
        // Tested after the turn, so `last` itself is turned. A null `last` matches no bone, and
        // the chain runs to its end. From 20 degrees the bones get 20, 16, 12.8 and so on.
        if (bone == last) return;
        bone = next(*bone);
        degrees *= LeanFalloff;
    }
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
    // The base's entries come last, for a living pet and a dead one alike.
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
    if (setupSaddle && !_saddle) {
        // True means failure here: AttachDriver then gives up before the base has touched the
        // driver.
        if (!_saddlePrefab) return true;
        // The saddle rides on the back bone, so that it follows the body's stride.
        Node* back = GetNode()->FindDescendant(BackBone);
        _saddle = _saddlePrefab.Instantiate(back ? back : GetNode());
        if (!_saddle) return true;
        _saddle->SetLocalPosition({});
        _saddle->SetLocalRotation({});
    }
    // The helmet is optional: without one the result is still false, and the pet can be ridden.
    if (setupHelmet && !_helmet && _helmetPrefab && _animal) {
        // Its parts are named for the bones that they sit on, and follow them.
        _helmet = _helmetPrefab.Instantiate(GetNode());
        if (_helmet) _animal->GetBoneMergeable().AttachBoneMerge(*_helmet);
        auto* reins = _helmet && hasRope ? _helmet->GetInChildren<RopeSetter>() : nullptr;
        if (reins) reins->InitRopes();
    }
    return false;
}

void VehiclePet::SetDriver(Tarvish::Driver* driver) {
    VehicleBase::SetDriver(driver);
    // A pet that carries its rider looks ahead: a driver named again during the ride turns no head.
    if (!IsRidingMe()) LookAtDriver();
}

// Prefers the character that owns the driver, and falls back to the driver's own node. Without a
// driver the look stays as it is.
void VehiclePet::LookAtDriver() {
    const Tarvish::Driver* driver = GetDriver();
    if (!_lookAtController || !driver) return;
    const CharacterBehavior* master = driver->GetOwner();
    _lookAtController->SetLookTarget(master ? master->GetNode() : driver->GetNode(), true);
    _lookAtController->AutoChangeTarget = true;
}

bool VehiclePet::AttachDriver(Tarvish::Driver& driver, Node* saddle) {
    // The saddle must exist before the base call, which is handed it unless the caller names
    // another. Reins are asked for only when the local player rides.
    if (SetupSaddle(true, true, driver.IsLocalPlayer())) return false;
    if (!VehicleBase::AttachDriver(driver, saddle ? saddle : _saddle.Get())) return false;
    if (driver.IsLocalPlayer() && PlayerController::HasInstance())
        PlayerController::MotionUpdater().UpdateRideMotionSet(PrefabName());
    // Undoes both settings of LookAtDriver.
    if (_lookAtController) {
        _lookAtController->SetLookTarget(nullptr);
        _lookAtController->AutoChangeTarget = false;
    }
    return true;
}

void VehiclePet::DetachDriver() {
    VehicleBase::DetachDriver();
    LookAtDriver();
}

std::string VehiclePet::PrefabName() const {
    const std::string path = _animal ? Yaml::AnimalYaml::GetModelPath(_animal->EntityTypeId) : std::string();
    // "Pets/Wolf" gives "Wolf". A path without a slash is returned whole, and a pet without an
    // animal gives an empty name.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

float VehiclePet::GetVehicleMotionLength() const {
    const AnimationState* playing = _animal ? _animal->GetCurAnimState() : nullptr;
    return playing ? playing->Length() : 0;
}

// Small animals, and a pet without an animal, do not ignore the flow.
bool VehiclePet::IgnoreWaterFlow() const {
    return _animal && _animal->Size() != CharacterBehavior::SizeLevel::Small;
}

} // namespace Tarvish
