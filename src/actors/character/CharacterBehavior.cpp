/*
 * Keeps what characters have in common: their place in the world, lookups on their model, and
 * their life and gauges. A change of tile makes CheckCurrentTile drop the cached biome, which
 * GetBiome finds again on demand for footsteps, effects and water depth. Bones and helper objects
 * are looked up or made on first use and then kept. The outline, shadows and ambient lighting are
 * optional, so code that uses them tests for null. Listeners learn of changes through events,
 * which TransferEvent can move to another character object.
 */
#include "actors/character/CharacterBehavior.h"

#include "actors/character/ChatableCharacter.h"
#include "actors/character/RootMotionMovable.h"
#include "actors/model/RootMotionExporter.h"
#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/naturals/ShrubComponent.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "core/time/SimpleTimer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "logic/combat/DamageableEntity.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Survival.h"
#include "render/effects/DamageEffectManager.h"
#include "render/effects/IntegratedEffect.h"
#include "render/materials/Outline.h"
#include "render/particles/ParticleManager.h"
#include "render/shadows/PlaneShadows.h"
#include "world/environment/AmbientLighting.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

using Shared::Region::Biome;

constexpr auto LifeKey = "life";
// In order of preference: the first name found on the model wins, and DefaultInteractionOffset
// serves when none is.
constexpr std::string_view InteractionBoneList[] = {"Interaction_Point", "Root_Motion", "Bip001"};
constexpr Vector3 DefaultInteractionOffset{0, 150, 0};
constexpr auto BushWhackParticle = "Particle/FX_Bush_Whack_01.prefab";

/// Null in a scene without an island, such as that of a preview.
TerrainBase* Island() {
    return TerrainBase::HasInstance() ? TerrainBase::Instance().Get() : nullptr;
}

// Empty when there is no attacker, when it has no node in the scene, or when that node isn't a
// character.
std::string EntityIdOf(const DamageableEntity* attacker) {
    const Node* node = attacker ? attacker->SceneObject() : nullptr;
    const auto* character = node ? node->Get<CharacterBehavior>() : nullptr;
    return character ? character->EntityId : std::string();
}

} // namespace

DEFINE_COMPONENT(CharacterBehavior, _xRadius, _yRadius, _size, _bushWhackEffectPeriod, _bushWhackEffectOffset,
                 _hitEffect);

CharacterBehavior::CharacterBehavior() = default;
CharacterBehavior::~CharacterBehavior() = default;

void CharacterBehavior::OnAwake() {
    _outline = GetNode()->Get<Outline>();
    _shadows = GetNode()->Get<PlaneShadows>();
    _ambientLighting = GetNode()->Get<AmbientLighting>();
}

void CharacterBehavior::OnStart() {
    SetupAmbientLighting();
}

void CharacterBehavior::SetupAmbientLighting() {
    // Only the model's own renderers: the copies for its outline and its shadow must keep sharing their materials.
    if (const Node* model = _ambientLighting ? MeshObjectTransform() : nullptr)
        _ambientLighting->SetupMaterials(model->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include));
}

ChatableBase& CharacterBehavior::GetChatableBase() {
    return *SharedChatableBase();
}

std::shared_ptr<ChatableBase> CharacterBehavior::SharedChatableBase() {
    // Made on the first request and shared afterwards, so a holder of the shared pointer can
    // outlive this character. The plain reference from GetChatableBase has no such hold.
    if (!_chatable) _chatable = CreateChatableBase();
    return _chatable;
}

std::unique_ptr<ChatableBase> CharacterBehavior::CreateChatableBase() {
    return std::make_unique<ChatableCharacter<CharacterBehavior>>(this);
}

void CharacterBehavior::TransferEvent(CharacterBehavior& old) {
    // An event added to this class needs a line here too, or its listeners stay behind on the old
    // object. For WaterDepthLevel, IsMoving and Floor just the listeners move, not the values.
    SurvivalGaugeInitialized.TakeSubscribersOf(old.SurvivalGaugeInitialized);
    SurvivalGaugeUpdated.TakeSubscribersOf(old.SurvivalGaugeUpdated);
    Revived.TakeSubscribersOf(old.Revived);
    Died.TakeSubscribersOf(old.Died);
    KilledAnimal.TakeSubscribersOf(old.KilledAnimal);
    KilledPlayer.TakeSubscribersOf(old.KilledPlayer);
    TakenDamage.TakeSubscribersOf(old.TakenDamage);
    TileChanged.TakeSubscribersOf(old.TileChanged);
    WaterDepthLevel.Changed.TakeSubscribersOf(old.WaterDepthLevel.Changed);
    IsMoving.Changed.TakeSubscribersOf(old.IsMoving.Changed);
    Floor.Changed.TakeSubscribersOf(old.Floor.Changed);
}

// Place

Vector3 CharacterBehavior::InteractionPosition() const {
    const Node* bone = InteractionTransform();
    return bone ? bone->Position() : CurrentPosition() + DefaultInteractionOffset;
}

float CharacterBehavior::CurrentYaw() const {
    return ToEuler(GetNode()->Rotation()).y;
}

Vector3 CharacterBehavior::GetSidePos(bool left, float mult) const {
    // With a radius of 50 and a mult of 2, the point lies 100 from the character, a quarter turn
    // to either side of its yaw.
    return CurrentPosition() + Maths::CalcDirectionFromYaw(CurrentYaw() + (left ? -90.0f : 90.0f)) * _xRadius * mult;
}

void CharacterBehavior::CheckCurrentTile(bool forceUpdate) {
    const Point2 tile(Terrain::Util::ClientPositionToTilePosition(CurrentPosition()));
    if (!forceUpdate && tile == _currentTile) return;
    // The new tile is stored before anyone is told, and OnTileChanged drops the old biome before
    // the event goes out. A listener that calls GetBiome therefore gets the biome of the new tile.
    const Point2 previous = std::exchange(_currentTile, tile);
    OnTileChanged(previous, tile);
    TileChanged.Raise(previous, tile);
}

void CharacterBehavior::OnTileChanged(Point2, Point2) {
    // Invalid marks the biome as unknown; GetBiome looks it up when it is next asked for.
    _currentBiome = Biome::Invalid;
}

Biome CharacterBehavior::GetBiome() {
    // Without an island the biome stays Invalid, and the lookup is tried again on the next call.
    if (_currentBiome == Biome::Invalid && Island())
        _currentBiome = Island()->GetTileBiome(Terrain::Util::ClientPositionToWorldPosition(CurrentPosition()));
    return _currentBiome;
}

float CharacterBehavior::ProcessWaterDepth(Vector3 position) {
    // Water counts on floor 0 of an island; elsewhere the depth is 0.
    const bool isOnGround = Floor.Value() == 0 && Island();
    _waterDepth = isOnGround ? Island()->GetTileDepth(Terrain::Util::ClientPositionToTilePosition(position)) : 0;
    auto level = TerrainWater::GetWaterDepthLevel(_waterDepth);
    // Lava goes no deeper than Waist, which needs the levels to be ordered from shallow to deep.
    // The depth itself isn't capped, so the returned height still follows the real one.
    if (GetBiome() == Biome::Lava) level = std::min(level, TerrainWater::WaterDepthLevel::Waist);
    // Assigned once, after the cap, so that listeners to Changed don't see a level that lava rules
    // out.
    WaterDepthLevel = level;
    return TerrainWater::GetWorldHeight(_waterDepth);
}

double CharacterBehavior::GetMoveServerTime() const {
    return GameManager::IsPrologueMode ? Time::Now() : Connections::Frontend().GetBufferedServerTime();
}

void CharacterBehavior::ProcessAffectNearObject() {
    const TerrainBase* island = Island();
    // When the character isn't rendered, everything below is skipped, and the bush and road flags
    // keep their last values.
    if (GameManager::IsPrologueMode || !WillBeRendered() || !island) return;
    const ImmovableBase* underfoot =
        island->GetMoveAffectingObject(Terrain::Util::ClientPositionToWorldPosition(CurrentPosition()));
    IsBushWhacking = island->IsBushWhackableSize(underfoot);
    IsRoadRunning = TerrainBase::IsRoad(underfoot);

    // A cast from null gives null, so with nothing underfoot this goes on to release the last
    // bush.
    const auto* natural = dynamic_cast<const NaturalSpriteObject*>(underfoot);
    auto* shrub = natural ? dynamic_cast<ShrubComponent*>(natural->GetNaturalComponent()) : nullptr;
    if (shrub) WhackThrough(*shrub, island->IsShakable(underfoot));
    // A bush that was left is told to stop shaking. If it is still the same one, WhackThrough has
    // already dealt with it.
    if (_lastShakingBush && _lastShakingBush != shrub) _lastShakingBush->Shake(false);
    _lastShakingBush = shrub;
}

void CharacterBehavior::WhackThrough(ShrubComponent& shrub, bool isShakable) {
    const bool isMoving = CurrentVelocity != Vector3();
    if (isShakable) shrub.Shake(isMoving);
    if (!isMoving) return;
    // The timer and the particle are prepared on the first move through a bush, so characters that
    // never touch one don't pay for them.
    if (!_bushWhackEffectTimer) {
        _bushWhackEffectTimer = std::make_unique<SimpleTimer>(_bushWhackEffectPeriod);
        ParticleManager::Cache(BushWhackParticle);
    }
    // The timer spaces the bursts out by _bushWhackEffectPeriod, however often this method is
    // called.
    if (_bushWhackEffectTimer->CheckTime())
        ParticleManager::Emit(BushWhackParticle, CurrentPosition() + _bushWhackEffectOffset);
}

// Model

CharacterBehavior::BodyPart CharacterBehavior::FindNearestBodyPart(Vector3 position, Vector3 direction,
                                                                   bool use2DDistance) const {
    using enum Shared::Battle::BodyPart;
    // The answer when the model has none of the bones.
    BodyPart nearest = Body;
    std::optional<float> best;
    for (const BodyPart part : {Auto, Head, Body, Arm, Leg, Tail, Back}) {
        const Node* bone = GetBodyPartTransform(part, true);
        if (!bone) continue;
        const Vector3 offset = use2DDistance ? Maths::Make2D(bone->Position() - position) : bone->Position() - position;
        float distance = glm::length(offset);
        if (direction != Vector3())
            distance /= (glm::dot(Normalized(offset), direction) + 1) / 2 + std::numeric_limits<float>::min();
        // On a tie the part that comes earlier in the list stays.
        if (best && distance >= *best) continue;
        nearest = part;
        best = distance;
    }
    return nearest;
}

Node* CharacterBehavior::FindTransformByName(std::string_view name) const {
    return QUtility::FindObjectByName(GetNode(), name);
}

Node* CharacterBehavior::InteractionTransform() const {
    // The optional records that the search was made, even if it found nothing, so a model without
    // these bones is searched once.
    if (_interactionTransform) return *_interactionTransform;
    Node* bone = nullptr;
    for (const auto name : InteractionBoneList) {
        if (!bone) bone = FindTransformByName(name);
    }
    return _interactionTransform.emplace(bone);
}

Node* CharacterBehavior::RootMotionTransform() {
    // Here null means "not found so far", so a failed search is repeated on the next call.
    if (!_rootMotionTransform) {
        const auto* exporter = GetNode()->Get<RootMotionExporter>();
        _rootMotionTransform = FindTransformByName(exporter ? exporter->RootMotionBoneName : "Bip001");
    }
    return _rootMotionTransform;
}

RootMotionMovable& CharacterBehavior::GetRootMotionMovable() {
    if (!_rootMotionMovable) _rootMotionMovable = std::make_unique<RootMotionMovable>(*this);
    return *_rootMotionMovable;
}

bool CharacterBehavior::IsSeenWithin(float distance) const {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && WillBeRendered() && glm::distance(local->CurrentPosition(), CurrentPosition()) <= distance;
}

void CharacterBehavior::Select(bool selected, Color outlineColor, float outlineWidth) {
    if (!_outline) return;
    // A width of zero or a fully transparent colour hides the outline just as deselecting does,
    // and the old colour and width are left alone.
    const bool isShown = selected && outlineWidth > 0 && outlineColor.a > 0;
    _outline->SetVisible(isShown);
    if (!isShown) return;
    _outline->SetColor(outlineColor);
    _outline->SetWidth(outlineWidth);
}

void CharacterBehavior::SetPlaneShadowEnabled(bool enabled) {
    if (_shadows) _shadows->SetVisible(enabled, VisibleObject::Mask::Enabled);
}

void CharacterBehavior::SetCurrentAnimClipName(const std::string& name) {
    _currentAnimClipName = name;
    // The key name drops one leading "M_" or "F_": "M_Run_01" becomes "Run_01", and other names
    // stay whole.
    _currentAnimKeyName = name.starts_with("M_") || name.starts_with("F_") ? name.substr(2) : name;
    // Matches anywhere in the full name and in either case, so "M_SideWalk" counts as well.
    _isLookAtMotion = std::ranges::any_of(std::array{"run", "walk", "stand"},
                                          [&](const char* word) { return Strings::ContainsIgnoreCase(name, word); });
}

// Life

void CharacterBehavior::SetAlive(bool alive, bool fromInit) {
    // Setting the same state again does nothing, so OnRevive and OnDie run on a real change, when
    // _isAlive already has its new value.
    if (std::exchange(_isAlive, alive) == alive) return;
    if (alive)
        OnRevive();
    else
        OnDie(fromInit);
}

const Gauge& CharacterBehavior::GetGauge(const std::string& key) const {
    // An unknown key gets this shared empty gauge, which lets the method return a reference in all
    // cases. Life is answered from its own member and not from the map.
    static const Gauge none;
    if (key == LifeKey) return Life;
    const Gauge* gauge = _survivalGauges ? Collections::TryGet(*_survivalGauges, key) : nullptr;
    return gauge ? *gauge : none;
}

void CharacterBehavior::SetSurvivalGauge(Gauge life, std::optional<Gauges> gauges) {
    const bool isFirst = !_survivalGauges;
    // Life is read from the gauges before they are moved away below. An entry under "life" wins
    // over the life argument, which serves as the default.
    Life = gauges ? Collections::Get(*gauges, LifeKey, life) : life;
    if (gauges) _survivalGauges = std::move(gauges);
    // On the first set of gauges, listeners hear Initialized before Updated, and both find the new
    // values in place.
    if (isFirst) SurvivalGaugeInitialized.Raise(this);
    SurvivalGaugeUpdated.Raise(this);
}

void CharacterBehavior::UpdateSurvivalGauges(const Messages::SurvivalUpdated& update) {
    // Updates that come before the full set are dropped, a change of life included.
    if (!_survivalGauges) return;
    for (const std::string& key : update.Removed) _survivalGauges->erase(key);
    // Removals come first, so a key in both lists ends up with its updated gauge. Life goes to its
    // member, and a key that is new to the map is added.
    for (const auto& [key, gauge] : update.Updated) (key == LifeKey ? Life : (*_survivalGauges)[key]) = gauge;
    SurvivalGaugeUpdated.Raise(this);
}

void CharacterBehavior::OnTakeDamage(const Messages::Damage& damage, const Attacker& attacker) {
    const Vector3 position = GetBodyPartTransform(damage.Part)->Position();
    // A character with its own hit effect plays that in place of the effect chosen from the damage
    // and the attacker's id.
    if (_hitEffect.empty())
        DamageEffectManager::PlayDamageEffectSet(EntityIdOf(attacker.get()), damage, position);
    else
        IntegratedEffect::Emit(_hitEffect, {.Position = position});
    // Stored before the event is raised, so that listeners can already ask for the last attacker.
    // Life isn't changed in this method.
    _lastAttacker = attacker;
    TakenDamage.Raise(damage, attacker);
}

} // namespace Tarvish
