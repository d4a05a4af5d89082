// A player's character: the local player's, another player's, or a preview in a screen.
//
// Its looks are in PlayerBehaviorDisplay.cpp, its clips in PlayerBehaviorMotion.cpp, and what it does with vehicles,
// instruments and props in PlayerBehaviorActivities.cpp.
#pragma once

#include "actors/animation/IMotionPlayable.h"
#include "actors/animation/events/IAnimationCommandReceiver.h"
#include "actors/animation/events/IAnimationEventPlayable.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/model/TransformResolver.h"
#include "actors/model/costume/ICostumable.h"
#include "audio/SoundTypes.h"
#include "engine/templates/Templates.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Entities.h"

#include <map>

namespace Tarvish {

namespace Messages {
struct DrawLineBase;
} // namespace Messages

enum class PlayerAnimationClipTag : int;
enum class WeaponFramework : int;
struct PlayerAnimationClipInfo;
struct PortraitArgument;

class BoneFlinchingController;
class BoneLookAtTarget;
class Driver;
class PathMovable;
class Renderer;
class Rider;
class RidingStabilizer;
class TileObject;
class WaterRipple;
class WorldLineRenderer;

class PlayerBehavior : public CharacterBehavior,
                       public ICostumable,
                       public IMotionPlayable,
                       public IAnimationEventPlayable,
                       public IAnimationCommandReceiver {
    COMPONENT(PlayerBehavior, CharacterBehavior)

public:
    using WeaponFramework = Tarvish::WeaponFramework;
    /// A particle's asset path, and the bone that it follows.
    using ParticleEffect = std::pair<std::string, std::string>;

    static constexpr auto DefaultMotion = "Barehand_Stand";
    static constexpr float MinBodySizeRatio = 0.85f;
    static constexpr float MaxBodySizeRatio = 1.1f;

    PlayerBehavior();
    ~PlayerBehavior() override;

    static PlayerBehavior* LocalPlayer();
    /// Ignores null. The subscribers of the one before move to the new one, so call it before destroying that at once.
    static void SetLocalPlayer(PlayerBehavior* player);
    bool IsLocalPlayer() const { return LocalPlayer() == this; }

    std::string PlayerName;
    /// The number shown after the name.
    int Freq = 0;
    Messages::PlayerDisplay Display;
    Messages::Member Clan;
    Messages::Title Title;
    SoundSwitch VoiceSoundSwitch;
    int PortraitType = 0;
    /// Shown in a screen and not in the world: it does no work of its own but to animate.
    bool IsPreview = false;
    bool IsReceivingCPR = false;
    bool RescueRequested = false;
    /// Whether it is attached to a prop.
    bool AttachedReady = false;

    /// Its riding component.
    Ref<Tarvish::Driver> Driver;
    Ref<BoneLookAtTarget> LookAtController;

    /// Not raised by previews.
    Event<> Started;
    /// Something by which its clip is chosen has changed.
    Event<> MotionConditionChanged;
    Event<bool> VisibleChanged;
    Event<> IsIndoorChanged;

    // Identity and state

    std::string GetName() const override;
    const std::string& ClanId() const { return Clan.ClanId; }
    bool HasClan() const { return !ClanId().empty() && Clan.RoleId != -1; }
    bool IsClanOwner() const { return !ClanId().empty() && Clan.RoleId == 0; }
    const Gauge& Stamina() const { return GetGauge("stamina"); }
    const Gauge& Fatigue() const { return GetGauge("fatigue"); }
    bool IsTired() const;
    float SwimmableDepthRatio() const;
    bool IsRiding() const;
    bool IsIndoor() const { return _isIndoor; }
    void SetIsIndoor(bool isIndoor);

    void OnTakeDamage(const Messages::Damage& damage, const Attacker& attacker) override;
    void TakeBoneFlinching(BodyPart part) override;

    // Place

    Vector3 CurrentPosition() const override { return GetNode()->LocalPosition(); }
    void SetCurrentPosition(Vector3 position) override;
    Vector3 InteractionPosition() const override { return CameraOrigin(); }
    Vector3 CameraOrigin() const;
    /// Where name plates and bubbles float.
    Vector3 FloatingUIPosition() const;
    void TurnToYaw(float yaw, bool snap) override;
    float ProcessWaterDepth(Vector3 position) override;
    double GetMoveServerTime() const override;
    /// For another player's walk, which also sets the delay of its clock.
    void HandleMoveMsg(const Messages::Move& move);
    PathMovable& GetPathMovable();
    /// Takes the place that its path gives it by now; it does so itself once a frame.
    void ProcessPath();
    /// Null while its chunk is not loaded.
    TileObject* GetTileObject() const;

    /// A component of the structure under it, or of that structure's room there.
    template <class T>
    T* GetCurrentTileComponent() const {
        const Node* structure = FindStructureUnderfoot();
        return structure ? structure->GetInChildren<T>() : nullptr;
    }

    /// Queues the points of the lines that another player draws, to be shown at their time.
    void AddDrawLineBuffer(std::span<const Messages::DrawLineBase> points);
    WorldLineRenderer& GetWorldLineRenderer() const;

    // Model

    AnimationPlayer* Anim() const override { return _anim; }
    Node* MeshObjectTransform() const override { return _meshObjectTransform; }
    Node* Bip001Transform() const override { return _bip001Transform.Get(); }
    Node* AimBasis() const { return _aimBasis.Get(); }
    Node* WeaponTipTransform() const override;
    BoneMergeable& GetBoneMergeable() override;
    Node* GetBodyPartTransform(BodyPart part, bool allowNull = false, Vector3 nearPos = {}) const override;
    bool WillBeRendered() const override;
    /// Replaces its model.
    void SetFramework(Node& framework);
    bool IsLoaded() const;

    // Looks

    bool IsMale() const override { return _isMale; }
    void ChangeGender(bool isMale) { _isMale = isMale; }
    const std::string& SkinEffect() const override;
    void SetSkinEffect(const std::string& effect) override;
    void ChangeCostume(CostumeType type, const std::string& fileName) override;
    std::string GetCostumeName(CostumeType type) const override;
    void ChangeCostumeColor(CostumeType type, const ItemColor& color) override;
    ItemColor GetCostumeColor(CostumeType type) const override;
    void ChangeAccessory(const std::string& bone, const std::string& path) override;
    const std::string& DefaultBodyCostume() const { return Display.DefaultBody; }
    const std::string& CurrentBodyCostume() const { return Display.Body.empty() ? Display.DefaultBody : Display.Body; }

    void ChangeEquipment(const std::string& path) override;
    const std::string& GetEquipmentName() const override;
    void ChangeEquipmentColor(const ItemColor& color) override;
    ItemColor GetEquipmentColor() const override;
    /// To be held during the next clip. Ignores an empty path.
    void ReserveMotionEquipment(const std::string& path, const ItemColor& color);
    void ChangeEquipmentWhileCurrentAnimation(const std::string& path);
    void ReEquipCurrentWeapon();
    void SetEquipmentVisible(bool visible);

    bool GetVisible() const { return _visible; }
    void SetVisible(bool visible);
    void SetOutlineEnabled(bool enabled);
    /// Returns the size as it was clamped.
    float ChangeBodySize(float bodySize);
    void UpdateBodyScale();
    /// Replaces its lasting particles.
    void SetParticleEffects(std::span<const ParticleEffect> effects);

    void ChangePortraitType(int type, int background, Color backgroundColor);
    PortraitArgument GetPortraitArgument() const;

    // Motion

    const char* MotionPrefix() const { return _isMale ? "M_" : "F_"; }
    WeaponFramework CurrentWeaponFramework() const { return _currentWeaponFramework; }
    void ChangeWeaponType(WeaponFramework framework);
    void SetWeaponData(const Messages::WeaponDisplayInfo& weapon);

    /// The clip starts in the late update, or once the character is seen. False for a clip that the model lacks.
    bool TryPlayClip(const PlayerAnimationClipInfo& clip, float playbackRate = 1);
    void PlayStateForcely(std::string_view state, float playbackRate = 1, bool immediately = false);
    void PlayMotionForcely(std::string_view clip, float playbackRate = 1, bool immediately = false);
    /// Plays the clips in turn, in place of any series before.
    void PlayMotionsForcely(float playbackRate, std::vector<std::string> clips);
    /// A movement of its path begins.
    void MovementProcessed(const Messages::Movement& movement);

    /// A clip is current once it has faded in.
    const PlayerAnimationClipInfo* CurrentPlayerClipInfo() const;
    /// The clip that is fading in, else the current one.
    const PlayerAnimationClipInfo* LastPlayerClipInfo() const;
    bool HasAnimTag(PlayerAnimationClipTag tag) const;
    bool IsAnimPlaying() const override;

    AnimationState* GetCurAnimState() override;
    float Play(const std::string& motionName, bool loop = false, float beginTime = 0, float playbackRate = 1) override;
    /// Always fades over the default transition time.
    float CrossFade(const std::string& motionName, float fadeTime, bool loop = false, float beginTime = 0,
                    float playbackRate = 1) override;
    WrapMode GetWrapMode(const std::string& motionName) override;
    Node* GetGameObject() const override { return GetNode(); }
    void SetActivateRootMotion(bool active) override;

    AnimationClipInfo GetCurrentAnimationClipInfo() override;
    Vector3 GetCurrentPosition() const override { return CurrentPosition(); }
    bool AnimationEventProhibited() const override { return Display.Invisible; }
    void OnAnimationCommand(std::string_view name, const std::string& argument) override;

    // Activities

    void SetBoardingOn(Shared::Display::BoardingOn boardingOn, const std::string& vehicleEntityId, bool fromAppear);
    void SetMusician(const std::optional<Messages::Musician>& musician);
    void StopMusic();
    bool IsPlayingMusic() const;

private:
    /// A clip that waits for the late update.
    struct PlayClipArgument {
        std::string Name;
        bool IsLoop = false;
        bool StabilizesSpine = false;
        float PlaybackRate = 1;
        float TransitionTime = 0;
    };
    /// What only its own sources need to see.
    struct Parts;

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    std::unique_ptr<ChatableBase> CreateChatableBase() override;
    void ProcessAffectNearObject() override;
    void OnTileChanged(Point2 previous, Point2 current) override;
    void OnRevive() override;
    void OnDie(bool fromInit) override;

    void TransferEvent(PlayerBehavior& old);
    void OnMotionConditionChanged() { MotionConditionChanged.Raise(); }
    static bool IsCutScenePlaying();
    void UpdateVelocity();
    void ProcessWaterRipple();
    void ProcessDrawLines();
    void UseContactShadow(bool use);
    void Say(std::string_view soundEvent);
    Node* FindStructureUnderfoot() const;

    void OnCostumeModelChanged();
    void RefreshEquipmentModel();
    void OnEquipmentModelChanged();
    void RefreshEquipmentAnimation();
    void RefreshEquipmentVisible();
    void RefreshModelCopies();
    /// Its figure's parts and their copies drawn in finer details while it is the local player's.
    void RefreshDetail();
    void PutOnInnerCostume();
    void PutOnCurrentCostume();

    Routine PlayInTurn(float playbackRate, std::vector<std::string> clips);
    void LateMotionUpdate();
    float PlayAnim(const std::string& name, bool loop, float beginTime, float playbackRate, float transitionTime);
    void CheckMotionState();
    void OnMotionChangeFinished();
    void ProcessRootMotionMovements();

    /// Spawns the balloon beside it and climbs aboard.
    void BoardAirBalloon(bool fromAppear);
    Routine MountWhenItAppears(std::string vehicleEntityId);
    bool TryMountTarget(const std::string& vehicleEntityId);
    void SetInstrument(const std::string& timbre);
    void BeginPerformanceMotion(const std::string& timbre, float seconds);
    void PlayPropAnimation(const std::string& name);
    void AttachToProp();
    void DetachFromProp();

    bool _isMale = false;
    TemplateRef _framework;
    /// By BodyPart.
    std::vector<TransformResolver> _bodyPartTransforms;
    TransformResolver _aimBasis{"Attachment_RH"};
    TransformResolver _bip001Transform{"Bip001"};

    Ref<Node> _meshObjectTransform;
    Ref<AnimationPlayer> _anim;
    Ref<Renderer> _mainRenderer;
    Ref<BoneFlinchingController> _boneFlinchingController;
    Ref<RidingStabilizer> _ridingStabilizer;
    std::unique_ptr<Parts> _parts;

    bool _isIndoor = false;
    std::optional<double> _prevMoveTime;
    Vector3 _prevPosition;
    /// That of rivers, and that of still water.
    std::vector<std::unique_ptr<WaterRipple>> _ripples;

    bool _visible = true;
    bool _equipmentVisible = true;
    float _bodySize = 1;
    ItemColor _prevBodyColor;
    bool _prevHeadVisible = false;
    std::map<ParticleEffect, int> _effectDict;
    int _portraitBg = 0;
    Color _portraitBgColor = Colors::Clear;

    WeaponFramework _currentWeaponFramework;
    std::optional<PlayClipArgument> _playClipArgument;
    float _motionFadeTimer = 0;
    bool _motionStarted = false;

    std::string _instrumentTimbre;
    Ref<Node> _instrumentObject;
};

} // namespace Tarvish
