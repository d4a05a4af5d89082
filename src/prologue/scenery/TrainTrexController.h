// The two attacks on the rear car. A raptor leaps in through the window (the rig's cut-scene), then the fighting
// raptor takes its place; when it falls, a T-rex rises beside the train and bites into the car while the camera
// pulls away, and the screen whites out.
#pragma once

#include "core/scene/Singleton.h"
#include "prologue/scenery/ThunderMaterials.h"
#include "prologue/script/ScriptMessage.h"

#include <string>
#include <vector>

namespace Tarvish {

class AnimationPlayer;
class CutsceneCameraController;
class Renderer;

class TrainTrexController : public Singleton<TrainTrexController>, public IScriptMessageReceiver {
    COMPONENT(TrainTrexController, Singleton)
public:
    /// Once, as the prologue manager wakes.
    void Initialize();
    void PlayRaptorJump();
    /// The fighting raptor takes the scripted one's place.
    void ActivateRaptorAI();
    /// The player has picked the raptor for the first time.
    void OnBeginAutoBattle();
    void PlayTrexCutScene();
    void OnFinishCutScene();
    void ShowObject(const std::string& name);
    void HideObject(const std::string& name);
    void Lightning();
    void SetThunderMeshIntensity(float intensity) { _thunder.SetIntensity(intensity); }
    bool ReceiveScriptMessage(std::string_view name) override;

    bool IsRaptorJumping() const { return _raptorJumping; }
    bool IsTrexAttacking() const { return _trexAttacking; }
    Vector3 PlayerTeleportPosition() const { return _playerTeleportPosition; }

private:
    void OnStart() override;
    void FillAuto();
    float PlayProp(const std::string& clip);
    Routine ShowPlayerInCar();

    std::string _raptorJumpMotionName = "RaptorJump";
    std::string _trexAttackMotionName = "Train07_AttackingByTrex";
    std::string _raptorActorName = "prologue_raptor";
    std::string _trexActorName = "Trex";
    Vector3 _raptorSpawnPos{0.0f};
    std::string _raporAIObjectName = "PrologueRaptorPrefab";
    std::string _playerMotionMale = "Avatar_Crying";
    std::string _playerMotionFemale = "Avatar_Crying";
    Vector3 _playerTeleportPosition{0.0f};
    float _playerTeleportYaw = -90;
    float _playerInterpTime = 0.5f;
    Ref<Node> _collideDoor;
    std::string _mainDummyName = "MainDummy";
    /// From the start of the T-rex's attack to the white-out.
    float _finishCutSceneDelay = 4.2f;

    Ref<Node> _raptorActorObject;
    Ref<Node> _trexActorObject;
    Ref<AnimationPlayer> _animatingProp;
    Ref<Node> _trexTrainObject;
    Ref<CutsceneCameraController> _cutsceneCameraController;
    Ref<Node> _raptorAIObject;
    bool _beginAttack = false;
    bool _raptorJumping = false;
    bool _trexAttacking = false;
    /// The rear car's windows, which ride the T-rex's rig with it and light up with the lightning as the train's do.
    std::vector<Link<Renderer>> _thunderMeshes;
    ThunderMaterials _thunder;
};

} // namespace Tarvish
