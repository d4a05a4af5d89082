// What makes a tamed pet something to ride and to follow with: its speeds, the distances it keeps from its master,
// the distance at which it eats and the names of its motions, set per kind in its template. Ridden, it leans its head
// and tail into its turns.
#pragma once

#include "actors/vehicles/VehicleBase.h"
#include "engine/base/Ref.h"
#include "engine/templates/Templates.h"

namespace Tarvish {

class AnimalBehavior;
class BoneLookAtTarget;

class VehiclePet : public VehicleBase {
    COMPONENT(VehiclePet, VehicleBase)

public:
    /// The pet may be ridden; the pet table says so for its kind.
    bool IsRidable = false;

    float WalkSpeed() const { return _walkSpeed; }
    float EatDistance() const { return _eatDistance; }
    float FollowDistance() const { return _followDistance; }
    float DistanceThreshould() const { return _distanceThreshould; }
    float MaxFollowDistance() const { return _maxFollowDistance; }
    const std::string& MoveSet() const { return _moveSet; }
    const std::string& StopMotion() const { return _stopMotion; }

    std::string EntityId() const override;
    bool IsRemoveWithDriver() const override { return true; }
    bool IsAlive() const override;
    std::string Name() const override;
    bool IgnoreWaterFlow() const override;
    /// The length of the clip that the pet plays now, so that its rider's motion keeps step with its gait; 0 for none.
    float GetVehicleMotionLength() const override;
    /// Alive: riding when it can carry its master, its bag, feeding, sending it home, naming it and its screen; dead:
    /// bringing it back.
    void AddInteractionMenus(InteractionMenuList& menuList) override;
    /// Getting on or off, where it can be ridden.
    void ContextActionFinder(std::vector<InteractionMenuData>& result) override;
    /// Whether it can carry a rider: it must have a saddle to sit on.
    bool CanCarryRider() const { return IsRidable && static_cast<bool>(_saddlePrefab); }
    /// Puts the saddle on its back and the helmet on its head, each once; with `hasRope`, the helmet's reins run back
    /// to the saddle. True when it has no saddle to put on, so that it cannot carry a rider.
    bool SetupSaddle(bool setupSaddle, bool setupHelmet, bool hasRope) override;
    /// Its head turns to its master's.
    void SetDriver(Tarvish::Driver* driver) override;
    /// The rider sits on the saddle; the pet stops looking about.
    bool AttachDriver(Tarvish::Driver& driver, Node* saddle = nullptr) override;
    /// Off its back, the master is looked at again.
    void DetachDriver() override;
    Node* Saddle() const { return _saddle.Get(); }
    Node* Helmet() const { return _helmet.Get(); }
    /// The model path after its last "/": it names the rider's motions for this pet.
    std::string PrefabName() const;
    /// How far the head and the tail lean now, in degrees; the tail leans against the turn.
    float HeadLean() const { return _curHeadYaw; }
    float TailLean() const { return _curTailYaw; }

    /// Head and neck turn towards a turn, the tail away from it, before the bound models copy the pose.
    void LeanHeadAndTail();
    /// Turns the bone and the next ones about the world's up axis, each by 0.8 of the one before, until `last` has
    /// turned or the chain ends; `next` gives the bone after one, or null.
    static void TurnChain(Node* bone, float degrees, const Node* last, Node* (*next)(Node&));

private:
    void OnAwake() override;
    void LookAtDriver();

    TemplateRef _saddlePrefab;
    TemplateRef _helmetPrefab;
    std::string _stopMotion;
    std::string _moveSet;
    float _eatDistance = 250;
    float _walkSpeed = 200;
    float _followDistance = 500;
    float _distanceThreshould = 200;
    float _maxFollowDistance = 3200;
    float _headMaxYaw = 0;
    float _tailMaxYaw = 0;
    float _curHeadYaw = 0;
    float _curTailYaw = 0;
    float _prevYaw = 0;
    Ref<Node> _headBone, _neckBone, _tailBone;
    Ref<BoneLookAtTarget> _lookAtController;
    Ref<AnimalBehavior> _animal;
    Ref<Node> _saddle;
    Ref<Node> _helmet;
};

} // namespace Tarvish
