// The body of every animal and pet model: it plays motions by name or along the server's paths, turns, fades out
// when it goes, and shows its state through its eyes, tints and particles (AnimalBehaviorLooks.cpp).
#pragma once

#include "actors/animation/IMotionPlayable.h"
#include "actors/animation/events/IAnimationEventPlayable.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/model/IBoneMergedObserver.h"
#include "core/shared/Animal.h"
#include "engine/scene/Routine.h"

namespace Tarvish {

namespace Messages {
struct Move;
struct Movement;
} // namespace Messages

struct AnimalFrameworkResource;
class AnimationBlendingController;
class BoneFlinchingController;
class PathMovable;
class Renderer;
class RendererProxy;
class Texture;

class AnimalBehavior : public CharacterBehavior,
                       public IMotionPlayable,
                       public IAnimationEventPlayable,
                       public IBoneMergedObserver {
    COMPONENT(AnimalBehavior, CharacterBehavior)

public:
    NESTED_ENUM(EyeStatus, Invalid = 0, Normal = 1, Closed = 2, Night = 3);
    using AnimalStatus = Shared::Animal::AnimalStatus;

    /// Degrees a second, when a movement names no speed.
    static constexpr float InitRotateSpeed = 300;
    /// Below this opacity the eyes, which do not thin out with the body, are hidden.
    static constexpr float HalfFaded = 0.5f;

    AnimalBehavior();
    ~AnimalBehavior() override;

    Event<AnimalBehavior*> Destroyed;
    /// Its behaviour toward the local player, as the server last told.
    AnimalStatus Status = AnimalStatus::Invalid;
    /// The scale at which screens show the model.
    float UIViewScale = 1;
    /// Costumed actors keep their own tint.
    bool SkipSelectedProcess = false;

    /// Null for a model without one.
    const AnimalFrameworkResource* FrameworkResource() const { return _frameworkResource.get(); }
    /// The local player may collect from this dead body, which then glows.
    bool IsLootable = false;

    // CharacterBehavior

    std::string GetName() const override;
    void SetName(std::string name) { _animalName = std::move(name); }
    std::vector<float> GetLifeGaugeRatio() const override;
    Vector3 CurrentPosition() const override;
    void SetCurrentPosition(Vector3 position) override;
    void TurnToYaw(float yaw, bool snap) override;
    float DestYaw() const { return _destYaw; }
    float ProcessWaterDepth(Vector3 position) override;
    AnimationPlayer* Anim() const override;
    Node* MeshObjectTransform() const override { return MeshObject(); }
    Node* Bip001Transform() const override;
    BoneMergeable& GetBoneMergeable() override;
    Node* GetBodyPartTransform(BodyPart part, bool allowNull = false, Vector3 nearPos = {}) const override;
    void SetSurvivalGauge(Gauge life, std::optional<Gauges> gauges) override;
    void OnTakeDamage(const Messages::Damage& damage, const Attacker& attacker) override;
    void TakeBoneFlinching(BodyPart part) override;
    void Select(bool selected, Color outlineColor, float outlineWidth) override;
    bool IsAnimPlaying() const override;
    /// As the last frame drew the body's main mesh; a model without a skinned mesh counts as drawn.
    bool WillBeRendered() const override;

    // Motions

    AnimationState* GetCurAnimState() override { return _curAnimState.Get(); }
    float Play(const std::string& motionName, bool loop = false, float beginTime = 0, float playbackRate = 1) override;
    float CrossFade(const std::string& motionName, float fadeTime, bool loop = false, float beginTime = 0,
                    float playbackRate = 1) override;
    WrapMode GetWrapMode(const std::string& motionName) override;
    Node* GetGameObject() const override { return GetNode(); }
    void SetActivateRootMotion(bool active) override;
    AnimationClipInfo GetCurrentAnimationClipInfo() override;
    Vector3 GetCurrentPosition() const override { return CurrentPosition(); }
    bool AnimationEventProhibited() const override { return false; }
    /// A blend table's fade between the last motion and this one, else 0.3 s.
    float GetFadeTime(const std::string& motionName) const;
    /// Shows the last frame of a clip.
    void PlayToLast(const std::string& motionName);
    /// Plays a clip without letting its root bone jump: the body moves so that the root stays where it was.
    void PlayAndFitLocation(const std::string& motionName, bool loop, float beginTime, float playbackRate);
    /// A movement's motion, begun where the buffered server clock says it has got to.
    void PlayAnimationMovement(const std::string& motionName, std::uint8_t motionOption, float playbackRate,
                               double sequenceBeginTick);
    const std::string& LastMotionName() const { return _lastMotionName; }
    bool IsSleepMotion() const { return _isSleepMotion; }

    // Paths

    PathMovable& GetPathMovable();
    void HandleMoveMsg(const Messages::Move& move);
    bool HasMovingPath() const;
    void SetRotateSpeed(float speed) { _rotateSpeed = speed > 0 ? speed : InitRotateSpeed; }
    void ResetRootMotionOffset();

    // Coming and going

    /// Fades out from 0.1 s on, over 5 s, and is then destroyed.
    void Disappear();
    /// Cancels a fade and is opaque again.
    void Appear();
    bool IsFading() const { return _fadeBeginTime >= 0; }
    float Opacity() const;
    /// Shown dead from the start, in the last frame of its "dead" clip.
    void SetAsDead();
    void SetOld(bool isOld);
    bool IsOld() const { return _isOld; }
    /// Lets screens colour a body that has not started yet.
    void PrepareRendererProxy();
    RendererProxy& GetRendererProxy() { return *_rendererProxy; }

    // Looks

    void OnAttached(std::span<SkinnedMeshRenderer* const> renderers) override;
    void OnDetached(std::span<SkinnedMeshRenderer* const> renderers) override;
    EyeStatus GetEyeStatus() const { return _eyeStatus; }
    float EyeClosedRatio() const { return _eyeClosedRatio; }
    void ShowEyeTrail(bool on) { _eyeTrailOn = on; }
    /// Shows the warning two seconds before the server time of the attack.
    void AttackNotice(double attackAt);
    void ApplyTensionColor(Color color);
    Color TensionColor() const { return _tensionColor; }
    Color Tint() const { return _color; }
    Color RimLight() const { return _rimLight; }
    bool IsStunShown() const { return _groggyParticleId != 0; }
    bool IsMarkerShown() const { return _markingParticleId != 0; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnDie(bool fromInit) override;
    void OnRevive() override;

    virtual void LoadAnimationClips();
    virtual void ClearAnimationClips();
    Node* MeshObject() const;
    /// The one step of Play and CrossFade.
    float PlayMotion(bool crossFade, const std::string& motionName, float fadeTime, WrapMode wrap, float beginTime,
                     float playbackRate);
    void SetCurAnimState(AnimationState* state);

    std::string _framework;
    std::shared_ptr<const AnimalFrameworkResource> _frameworkResource;

private:
    void ShakeNearbyTrees();
    void MeasureVelocity();
    void Turn();
    void Fade();
    bool IsEye(const Renderer* renderer) const;
    Node* FindBone(const std::string& name, Ref<Node>& cache) const;

    // AnimalBehaviorLooks.cpp
    void SetEyeStatus(EyeStatus status, float closedRatio);
    void ProcessEyes();
    void SwitchEyeTrail(bool on);
    void PrepareEyeTrail();
    void ProcessSelectedPulse();
    void ProcessRimLight();
    void ProcessMarkingParticle();
    void ApplyStatusGauges(const Gauges& gauges);
    void EmitAttackWarning();
    void BlinkSoon();
    void StartDissolve(float seconds, float from, float to);
    Routine ChangeTensionColor(Color target);
    Routine Dissolve(std::shared_ptr<Texture> texture, float seconds, float from, float to);

    std::string _bodyPartHead = "Bip001_Head";
    std::string _bodyPartBody = "Bip001";
    std::string _bodyPartArm = "Bip001_L_Hand";
    std::string _bodyPartArmR = "Bip001_R_Hand";
    std::string _bodyPartLeg = "Bip001_L_Foot";
    std::string _bodyPartLegR = "Bip001_R_Foot";
    std::string _bodyPartTail = "Bip001_Tail3";
    std::string _bodyPartBack = "Bip001_Spine";
    std::string _bodyPartBip001 = "Bip001";
    bool _processDepth = true;
    std::vector<Ref<Renderer>> _closedEyes;
    std::vector<Ref<Node>> _nightEyes;
    std::vector<Ref<Node>> _eyeTrail;
    std::shared_ptr<Texture> _dieTexture;
    float _lootableRimMax = 20;
    float _lootableRimMin = 5;
    float _lootableRimIntensity = 2;

    float _rotateSpeed = InitRotateSpeed;
    double _prevMoveTime = -1;
    Vector3 _prevPosition;
    float _curYaw = 0;
    float _destYaw = 0;
    Ref<BoneFlinchingController> _boneFlinchingController;
    double _fadeBeginTime = -1;
    double _prevShakeTime = 0;
    Ref<AnimationBlendingController> _animBlendingController;
    AnimationClipInfo _curInfo;
    std::string _lastMotionName;
    bool _isSleepMotion = false;
    std::unique_ptr<RendererProxy> _rendererProxy;
    bool _isOld = false;
    Color _color = Colors::White;
    Color _tensionColor = Colors::Gray;
    Color _rimLight = Colors::Black;
    EyeStatus _eyeStatus = EyeStatus::Invalid;
    float _eyeClosedRatio = 0;
    double _nextEyeCloseTime = 0;
    bool _eyeTrailOn = false;
    bool _initializeEyeTrail = false;

    mutable Ref<Node> _headTransform, _bodyTransform, _armTransform, _armRTransform, _legTransform, _legRTransform,
        _tailTransform, _backTransform, _bip001Transform;
    mutable Ref<Node> _meshObject;
    mutable Ref<Renderer> _mainRenderer;
    mutable Ref<AnimationPlayer> _anim;
    std::unique_ptr<PathMovable> _pathMovable;
    std::unique_ptr<BoneMergeable> _boneMergeable;
    int _markingParticleId = 0;
    double _markerGaugeEndTime = -1;
    int _groggyParticleId = 0;
    Ref<AnimationState> _curAnimState;
    bool _selected = false;
    std::string _animalName;
    RoutineHandle _curChangeColorCoroutine;
};

} // namespace Tarvish
