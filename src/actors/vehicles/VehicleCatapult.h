// The catapult on a defensive structure's turret, which a player mans. It never moves: the crew stands on the turret.
// The server decides every shot; the turret turns, reloads and throws so that its stone lands when the damage does.
#pragma once

#include "actors/vehicles/VehicleBase.h"
#include "core/time/CoroutineBinder.h"
#include "engine/scene/Routine.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/structures/ArtifactState.h"

#include <memory>
#include <optional>

namespace Tarvish {

class Artifact;
class AnimatingModel;
class CatapultMagazine;
class Prefab;
class ProjectileController;

class VehicleCatapult : public VehicleProp {
    COMPONENT(VehicleCatapult, VehicleProp)

public:
    NESTED_ENUM(CatapultState, Unmounted, Stand, Turn, Shoot);

    VehicleCatapult();
    ~VehicleCatapult() override;

    bool IsMovable() const override { return false; }
    float MoveSpeed() const override { return 0; }
    void SetMoveSpeed(float) override {}
    std::string Name() const override;
    bool IgnoreWaterFlow() const override { return true; }
    /// The camera centres on the catapult.
    Vector3 CameraPanOffset() const override;
    bool IsInteractionMenuVisible() const override { return false; }
    bool EnableRidingStabilizer() const override { return false; }
    void ContextActionFinder(std::vector<InteractionMenuData>&) override {}
    bool AttachDriver(Tarvish::Driver& driver, Node* saddle = nullptr) override;
    void DetachDriver() override;

    ProjectileController& GetProjectileController();
    void TurnToYaw(float yaw);
    /// Turns, reloads and throws for that shot; a throw still under way is given up.
    void FireProjectile(const Messages::VehicleProjectileFired& fired);
    /// Shows the stones left in the magazine, and sounds a reload.
    void UpdateRemainedProjectiles();
    /// The structure's; zeros, and an error, when it has none.
    Messages::CatapultState GetCatapultState() const;
    void GetRange(float& range, float& deadzone) const;
    void SetState(CatapultState state);
    void SetBattleZoomView(bool on);
    static double GetServerTime();

    std::optional<int> RemainedProjectiles() const { return _numRemainedProjectiles; }
    CatapultMagazine* Magazine() const { return _magazine.Get(); }
    Node* Body() const { return _bodyTransform.Get(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnMagazineLoaded(std::shared_ptr<Prefab> prefab);
    Artifact* Structure() const;
    AnimatingModel* Model() const;
    /// Plays one clip, then loops another after it.
    Routine PlayThen(std::string first, std::string then, bool onlyWhileEnabled);
    Routine Attack(Messages::VehicleProjectileFired fired);

    std::string _transitionToUnmount = "Turret_Catapult_Stand_Unmount";
    std::string _transitionToMount = "Turret_Catapult_Unmount_Stand";
    std::string _standUnmountedMotion = "Turret_Catapult_Stand_Before";
    std::string _standMountedMotion = "Turret_Catapult_Stand";
    std::string _turnMotion = "Turret_Catapult_Turn";
    std::string _prepareAttackMotion = "Turret_Catapult_Reload";
    std::string _attackMotion = "Turret_Catapult_Attack";
    Ref<Node> _attachmentProjectile;
    Ref<Node> _attachmentMagazine;
    std::unique_ptr<ProjectileController> _projectileController;
    std::string _rideMotionSetName = "vehicle_catapult";
    Ref<Node> _bodyTransform;
    float _yawBias = 90;
    std::string _magazinePrefabPath = "Models/Prop/facility/defence/turret_catapult_01_magazine_set.prefab";
    Ref<CatapultMagazine> _magazine;
    int _thresholdNumProfectileFullModel = 5;
    std::optional<int> _numRemainedProjectiles;
    CoroutineBinder _lastAttackCoroutine;
    CoroutineBinder _clipCoroutine;
};

} // namespace Tarvish
