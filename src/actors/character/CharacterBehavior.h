// The base of every living character on screen: what the server knows of it, and what follows from where it stands.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Battle.h"
#include "core/shared/Region.h"
#include "core/values/Gauge.h"
#include "core/values/Observable.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "world/terrain/TerrainWater.h"

#include <optional>

namespace Tarvish {

namespace Messages {
struct Damage;
struct SurvivalUpdated;
} // namespace Messages

class AmbientLighting;
class AnimalBehavior;
class AnimationPlayer;
class BoneMergeable;
class ChatableBase;
class DamageableEntity;
class Outline;
class PlaneShadows;
class PlayerBehavior;
class RootMotionMovable;
class ShrubComponent;
class SimpleTimer;
class SkinnedMeshRenderer;

class CharacterBehavior : public Component {
    COMPONENT(CharacterBehavior, Component)

public:
    using BodyPart = Shared::Battle::BodyPart;
    using Gauges = OrderedMap<std::string, Gauge>;
    using Attacker = std::shared_ptr<DamageableEntity>;
    NESTED_ENUM(SizeLevel, Small, Medium, Large);

    CharacterBehavior();
    ~CharacterBehavior() override;

    std::string EntityId;
    int EntityTypeId = 0;
    int Level = 0;
    std::string Role;
    Gauge Life;

    /// In units a second.
    Vector3 CurrentVelocity;
    bool IsBushWhacking = false;
    bool IsRoadRunning = false;
    Observable<TerrainWater::WaterDepthLevel> WaterDepthLevel;
    /// The building floor that it stands on; 0 on the ground.
    Observable<std::uint8_t> Floor;
    Observable<bool> IsMoving;

    Event<CharacterBehavior*> SurvivalGaugeInitialized;
    Event<CharacterBehavior*> SurvivalGaugeUpdated;
    Event<CharacterBehavior*> Revived;
    /// The flag tells that it was dead already when it appeared.
    Event<CharacterBehavior*, bool> Died;
    Event<AnimalBehavior*> KilledAnimal;
    Event<PlayerBehavior*> KilledPlayer;
    Event<const Messages::Damage&, const Attacker&> TakenDamage;
    /// From the previous tile to the current one.
    Event<Point2, Point2> TileChanged;

    virtual std::string GetName() const = 0;
    ChatableBase& GetChatableBase();
    /// The same adapter, for a chat line that may outlast the character.
    std::shared_ptr<ChatableBase> SharedChatableBase();

    // Place

    /// In client coordinates.
    virtual Vector3 CurrentPosition() const = 0;
    virtual void SetCurrentPosition(Vector3 position) = 0;
    virtual Vector3 InteractionPosition() const;
    float CurrentYaw() const;
    virtual void TurnToYaw(float yaw, bool snap) = 0;
    /// The point `mult` body radii to its side.
    Vector3 GetSidePos(bool left, float mult = 1) const;
    float XRadius() const { return _xRadius; }
    float YRadius() const { return _yRadius; }
    SizeLevel Size() const { return _size; }

    Point2 CurrentTile() const { return _currentTile; }
    void CheckCurrentTile(bool forceUpdate = false);
    Shared::Region::Biome GetBiome();
    float WaterDepth() const { return _waterDepth; }
    /// Takes note of the water at a position that it is about to take; returns how far it sinks there.
    virtual float ProcessWaterDepth(Vector3 position);
    /// The clock on which its received paths are played.
    virtual double GetMoveServerTime() const;

    // Model

    virtual AnimationPlayer* Anim() const = 0;
    virtual Node* MeshObjectTransform() const = 0;
    virtual Node* Bip001Transform() const = 0;
    virtual Node* WeaponTipTransform() const { return nullptr; }
    virtual BoneMergeable& GetBoneMergeable() = 0;
    /// `nearPos` chooses between left and right limbs.
    virtual Node* GetBodyPartTransform(BodyPart part, bool allowNull = false, Vector3 nearPos = {}) const = 0;
    /// Prefers the parts that lie in `direction` from the position, unless that is zero.
    BodyPart FindNearestBodyPart(Vector3 position, Vector3 direction, bool use2DDistance) const;
    Node* FindTransformByName(std::string_view name) const;
    Node* InteractionTransform() const;
    Node* RootMotionTransform();
    RootMotionMovable& GetRootMotionMovable();

    virtual bool WillBeRendered() const { return true; }
    /// Whether it is on screen and at most that far from the local player, and so worth a detail.
    bool IsSeenWithin(float distance) const;
    virtual void Select(bool selected, Color outlineColor, float outlineWidth);
    void SetPlaneShadowEnabled(bool enabled);

    virtual bool IsAnimPlaying() const { return true; }
    const std::string& CurrentAnimClipName() const { return _currentAnimClipName; }
    /// The clip's name without its gender prefix.
    const std::string& CurrentAnimKeyName() const { return _currentAnimKeyName; }
    /// Whether the clip lets the head turn.
    bool IsLookAtMotion() const { return _isLookAtMotion; }

    // Life

    bool IsAlive() const { return _isAlive; }
    void SetAlive(bool alive, bool fromInit = false);
    /// None for a key that the server has not sent.
    const Gauge& GetGauge(const std::string& key) const;
    /// The points along the life gauge that a target's display marks.
    virtual std::vector<float> GetLifeGaugeRatio() const { return {}; }
    virtual void SetSurvivalGauge(Gauge life, std::optional<Gauges> gauges);
    virtual void UpdateSurvivalGauges(const Messages::SurvivalUpdated& update);

    virtual void OnTakeDamage(const Messages::Damage& damage, const Attacker& attacker);
    virtual void TakeBoneFlinching(BodyPart part) = 0;
    const Attacker& LastAttacker() const { return _lastAttacker; }
    void OnKilledAnimal(AnimalBehavior* victim) { KilledAnimal.Raise(victim); }
    void OnKilledPlayer(PlayerBehavior* victim) { KilledPlayer.Raise(victim); }

    /// Takes over the subscribers of the character that it replaces.
    void TransferEvent(CharacterBehavior& old);

protected:
    void OnAwake() override;
    void OnStart() override;

    virtual std::unique_ptr<ChatableBase> CreateChatableBase();
    /// Notices the bush or the road underfoot; once a frame.
    virtual void ProcessAffectNearObject();
    virtual void OnTileChanged(Point2 previous, Point2 current);
    virtual void OnRevive() { Revived.Raise(this); }
    virtual void OnDie(bool fromInit) { Died.Raise(this, fromInit); }
    void SetCurrentAnimClipName(const std::string& name);
    void SetupAmbientLighting();

    Shared::Region::Biome _currentBiome = Shared::Region::Biome::Invalid;
    Ref<Outline> _outline;
    Ref<PlaneShadows> _shadows;

private:
    void WhackThrough(ShrubComponent& shrub, bool isShakable);

    float _xRadius = 0;
    float _yRadius = 0;
    SizeLevel _size = SizeLevel::Medium;
    float _bushWhackEffectPeriod = 0.5f;
    Vector3 _bushWhackEffectOffset{0, 120, 0};
    /// An integrated effect; without one, a hit shows the attack's own.
    std::string _hitEffect;

    bool _isAlive = true;
    std::optional<Gauges> _survivalGauges;
    Attacker _lastAttacker;

    Point2 _currentTile;
    float _waterDepth = 0;
    Ref<ShrubComponent> _lastShakingBush;
    std::unique_ptr<SimpleTimer> _bushWhackEffectTimer;

    std::string _currentAnimClipName;
    std::string _currentAnimKeyName;
    bool _isLookAtMotion = false;

    Ref<AmbientLighting> _ambientLighting;
    mutable std::optional<Ref<Node>> _interactionTransform;
    Ref<Node> _rootMotionTransform;
    std::unique_ptr<RootMotionMovable> _rootMotionMovable;
    std::shared_ptr<ChatableBase> _chatable;
};

} // namespace Tarvish
