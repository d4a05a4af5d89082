/*
 * Adapts a placed structure to the combat interface: position, size, life, name and level are read
 * from the owner on each call, so nothing here goes stale. Hits and pre-damage flow the other way,
 * to the structure's damage handling and its turret part. The owner can vanish before this object.
 * Methods that go through Structure() need it alive, while those that use _owner.Get() or test
 * _owner tolerate its absence.
 */
#include "logic/combat/ArtifactDamageableEntity.h"

#include "actors/model/props/SearchLight.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/Defensive.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/Renderer.h"
#include "net/messages/combat/Combat.h"

namespace Tarvish {

namespace {

/// A tile's length in world units; a footprint's radius is half of it across.
constexpr float TileLength = 200;

} // namespace

// The turret part is looked up once here; a structure without one keeps a null controller.
ArtifactDamageableEntity::ArtifactDamageableEntity(Artifact& artifact) : ComponentBasedDamageableEntity(artifact) {
    if (auto* turret = artifact.GetArtifactComponent<Defensive>())
        _projectileController = &turret->GetProjectileController();
}

// Unsubscribing here keeps the structure's gauge event from calling an entity that is gone.
ArtifactDamageableEntity::~ArtifactDamageableEntity() {
    RemoveGaugeUpdateDelegate();
}

// Dereferences the owner unchecked, so callers must know that the structure still exists.
Artifact& ArtifactDamageableEntity::Structure() const {
    return *_owner;
}

// A structure 3 tiles wide gives 3 * 200 * 0.5 = 300.
float ArtifactDamageableEntity::XRadius() const {
    return static_cast<float>(Structure().Size.x) * TileLength * 0.5f;
}
float ArtifactDamageableEntity::YRadius() const {
    return static_cast<float>(Structure().Size.y) * TileLength * 0.5f;
}

void ArtifactDamageableEntity::SetTargetId(std::string id) {
    if (id == TargetId) return;
    TargetId = std::move(id);
    // The id is stored even when the structure is gone. Inactive lights are told too, so that one
    // switched on later already has the right enemy.
    if (Artifact* structure = _owner.Get())
        for (SearchLight* light : structure->GetNode()->GetAllInChildren<SearchLight>(Inactive::Include))
            light->SetEnemy(TargetId);
}

// Tests the owner first, because the stored pointer dangles once the structure is gone.
ProjectileController* ArtifactDamageableEntity::GetProjectileController() const {
    return _owner ? _projectileController : nullptr;
}

void ArtifactDamageableEntity::SetPreDamaged(const Messages::Damaged& damaged) {
    DamageableEntity::SetPreDamaged(damaged);
    Artifact* structure = _owner.Get();
    auto* turret = structure ? structure->GetArtifactComponent<Defensive>() : nullptr;
    if (GetProjectileController() && turret) turret->ShootProjectile(damaged.EventAt);
}

Vector3 ArtifactDamageableEntity::GetCurrentPosition() const {
    return Structure().Center();
}
Vector3 ArtifactDamageableEntity::GetInteractionPosition() const {
    return Structure().InteractionPosition();
}
std::string ArtifactDamageableEntity::GetEntityId() const {
    return Structure().EntityId;
}
int ArtifactDamageableEntity::GetEntityTypeId() const {
    return Structure().EntityType;
}
std::optional<Point2> ArtifactDamageableEntity::GetTile() const {
    return Structure().WorldTile;
}
Gauge ArtifactDamageableEntity::GetLife() const {
    return Structure().ArtifactState.Durability;
}
std::string ArtifactDamageableEntity::GetName() const {
    return Structure().LocalizedName();
}
int ArtifactDamageableEntity::GetLevel() const {
    return Structure().ArtifactState.Level;
}

// Returns the factor from gauge units to health: a MaxHealth of 500 over a gauge maximum of 100
// gives 5. An absent gauge or a maximum of 0 falls back to the base scale, which also avoids a
// division by zero.
float ArtifactDamageableEntity::GetGaugeScale() const {
    const Messages::ArtifactState& state = Structure().ArtifactState;
    if (state.Durability.IsNone()) return DamageableEntity::GetGaugeScale();
    const float max = state.Durability.Max();
    return max > 0 ? state.MaxHealth / max : DamageableEntity::GetGaugeScale();
}

// The flag makes repeated calls subscribe once, and lets removal run without a prior subscription.
void ArtifactDamageableEntity::AddGaugeUpdateDelegate() {
    Artifact* structure = _owner.Get();
    if (!structure || _subscribed) return;
    structure->DurabilityGaugeUpdated.Add(this, &ArtifactDamageableEntity::OnDurabilityUpdated);
    _subscribed = true;
}

void ArtifactDamageableEntity::RemoveGaugeUpdateDelegate() {
    Artifact* structure = _owner.Get();
    if (structure && _subscribed)
        structure->DurabilityGaugeUpdated.Remove(this, &ArtifactDamageableEntity::OnDurabilityUpdated);
    // Cleared even if the structure is gone, since its event went with it.
    _subscribed = false;
}

Node* ArtifactDamageableEntity::GetBodyPartTransform(Shared::Battle::BodyPart, bool, Vector3) const {
    // A structure has no body parts: every hit lands on its model.
    Node* node = Structure().GetNode();
    return node->ChildCount() > 0 ? node->Child(0) : node;
}

void ArtifactDamageableEntity::OnTakeDamage(const Messages::Damage& damage, const Ptr& attacker) {
    Structure().OnTakeDamage(damage, attacker ? attacker->GetEntityId() : std::string());
}

// Picks the renderer with the largest box and returns the world y of that box's top, or 0 without
// a scene object or a usable renderer.
float ArtifactDamageableEntity::CalcHeight() {
    const Node* object = SceneObject();
    if (!object) return 0;
    std::optional<Bounds> largest;
    float largestExtent = -1;
    for (const Renderer* renderer : object->GetAllInChildren<Renderer>()) {
        // Particle effects are skipped, as their bounds would count smoke or sparks as part of the
        // building.
        if (dynamic_cast<const ParticleSystem*>(renderer)) continue;
        const Bounds bounds = renderer->WorldBounds();
        const Vector3 extents = bounds.Extents();
        // Compares squared half-diagonals, which order boxes as their lengths would without a
        // square root. Starting from -1 lets even a box of zero size be chosen.
        if (const float squared = glm::dot(extents, extents); squared > largestExtent) {
            largestExtent = squared;
            largest = bounds;
        }
    }
    return largest ? largest->Max.y : 0;
}

} // namespace Tarvish
