/*
 * Listens for added status effects and, when a listed injury lands on the current target, emits
 * its particle above the body part and plays its sound. Construction caches the particles and
 * subscribes, and SetTarget decides whose injuries count.
 */
#include "render/effects/InjuryEffectEmitter.h"

#include "logic/status/StatusEffectSystem.h"

#include "actors/animals/AnimalBehavior.h"
#include "audio/SoundManager.h"
#include "engine/base/Strings.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {
namespace {

using Shared::Battle::BodyPart;

constexpr float HeightAbovePart = 150;

struct InjuryParticleInfo {
    std::string_view EffectId;
    BodyPart Part;
    std::string_view Sign;
    std::string_view SoundEvent;

    // The entry for the head gives a file name ending in "PartsBroken_Teeth_01.prefab". The
    // constructor and the handler both build the path here, so what is cached is what is emitted.
    std::string ParticlePath() const {
        return Concat("Particle/Prefabs/Tarvish_01/05_UIEffect/FX_UIEffect_PartsBroken_", Sign, "_01.prefab");
    }
};

constexpr InjuryParticleInfo Injuries[] = {
    {"head_injury", BodyPart::Head, "Teeth", "hit_parts_broken_teeth"},
    {"body_injury", BodyPart::Body, "Viscus", "hit_parts_broken_viscus"},
    {"leg_injury", BodyPart::Leg, "Leg", "hit_parts_broken_leg"},
    {"tail_injury", BodyPart::Tail, "Tail", "hit_parts_broken_tail"},
};

} // namespace

InjuryEffectEmitter::InjuryEffectEmitter() {
    for (const InjuryParticleInfo& injury : Injuries) ParticleManager::Cache(injury.ParticlePath());
    StatusEffectSystem::Instance()->StatusEffectAdded.Add(this, &InjuryEffectEmitter::StatusEffectAdded);
}

void InjuryEffectEmitter::SetTarget(CharacterBehavior* target) {
    // A character without an AnimalBehavior leaves this null, just as no target does, and the
    // handler then returns early.
    _curTargetAnimal = target ? target->GetNode()->Get<AnimalBehavior>() : nullptr;
}

void InjuryEffectEmitter::StatusEffectAdded(const std::string& entityId, const std::string& effectId) const {
    // The search compares ids only. A status effect that is no injury yields the end of the table,
    // which must be ruled out before the pointer is used.
    const auto* injury = std::ranges::find(Injuries, effectId, &InjuryParticleInfo::EffectId);
    if (!_curTargetAnimal || _curTargetAnimal->EntityId != entityId || injury == std::end(Injuries)) return;
    const Node* part = _curTargetAnimal->GetBodyPartTransform(injury->Part, true);
    // The Bip001 node stands in for a part that is not found. If that is missing too, the particle
    // is left out but the sound still plays.
    if (!part) part = _curTargetAnimal->Bip001Transform();
    if (part) ParticleManager::Emit(injury->ParticlePath(), part->Position() + Axis::Up * HeightAbovePart);
    SoundManager::PlayEvent(injury->SoundEvent);
}

} // namespace Tarvish
