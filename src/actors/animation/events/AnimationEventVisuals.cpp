// The animation events that can be seen: particles, weapon trails and the camera's moves.
#include "actors/animation/events/AnimationEventEffects.h"
#include "actors/animation/events/IAnimationEventPlayable.h"
#include "actors/character/CharacterBehavior.h"
#include "audio/SoundManager.h"
#include "core/json/Json.h"
#include "render/camera/CameraController.h"
#include "render/camera/CameraShaker.h"
#include "render/camera/MainCamera.h"
#include "render/effects/IntegratedEffect.h"
#include "render/effects/LandingEffectManager.h"
#include "render/effects/PlaneTrail.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {
namespace {

using Position = AnimationEventInfo::Position;
using Emission = AnimationEventInfo::Emission;

Vector3 ScaleOf(const AnimationEventInfo& event) {
    // One number scales all three axes, and a negative one is raised to 0: -1 gives (0, 0, 0).
    return Vector3(std::max(event.EmitUniformScale(), 0.0f));
}

/// Null when the event has none that can be played.
std::shared_ptr<const TrailBaker::TrailData> ReadBakedTrail(const AnimationEventInfo& event) {
    auto data = Json::Read<TrailBaker::TrailData>(event.BakedTrailData());
    // A trail that parses but has no entries counts as none, so StartTrail has to test just for
    // null.
    return data && data->Count() > 0 ? std::make_shared<TrailBaker::TrailData>(std::move(*data)) : nullptr;
}

} // namespace

// Particles

bool AnimationEventEffects::CanEmit(const AnimationEventInfo& event, const std::string& path) const {
    return !path.empty() && (!event.IsLocalPlayerOnlyEffectSound() || IsLocalPlayer());
}

Vector3 AnimationEventEffects::EmitOffset(const AnimationEventInfo& event, const Node& bone) const {
    const Node& basis = event.PositionBasis() == Position::ToBoneLocal ? bone : Self();
    // What comes back is an offset in world axes, not a place; EmitLegacyParticle adds the bone's
    // position to it.
    return TransformVector(basis.LocalToWorld(), event.EmitPosition());
}

Quaternion AnimationEventEffects::EmitRotation(const AnimationEventInfo& event, const Node* bone, bool follows) const {
    using enum AnimationEventInfo::Rotation;
    const auto kind = event.RotationBasis();
    Quaternion basis;
    // The kinds exclude one another, so at most one of these assignments takes effect. A particle
    // that follows its bone does not get the character's rotation here.
    if (kind == FaceWithCharacter && !follows) basis = Self().Rotation();
    // The bone is null when a legacy particle names none; its rotation then comes without a bone's
    // part.
    if (kind == FaceToBoneLocal && bone) basis = bone->Rotation();
    if (kind == FaceToCamera && MainCamera::HasInstance())
        basis = FromEuler(ToEuler(MainCamera::Instance()->GetNode()->Rotation()) + Vector3(180, 180, 0));
    // Standing on the left, the event's rotation is applied after the basis. Swapping the factors
    // would turn the particle about the basis's own axes instead.
    return FromEuler(event.EmitRotation()) * basis;
}

void AnimationEventEffects::Emit(const AnimationEventInfo& event, const ParticleEmitParam& particle) {
    const int id = ParticleManager::DoEmit(particle);
    // Without removeEnded the id is dropped here, and StopEffectsOfMotion leaves that particle to
    // run its course.
    if (id != ParticleManager::InvalidId && event.removeEnded) _removeEndedParticleIds.push_back(id);
}

void AnimationEventEffects::EmitLegacyParticle(const AnimationEventInfo& event, const std::string& path) {
    if (!CanEmit(event, path)) return;
    // An empty name and an unknown one differ. Without a name the particle appears at the model's
    // current position and the event's offset is ignored; with a name that isn't found, FindBone
    // gives the model's node and the offset counts.
    Node* bone = event.BoneName().empty() ? nullptr : &FindBone(event.BoneName());
    Emit(event, {.Path = path,
                 .Position = bone ? bone->Position() + EmitOffset(event, *bone) : Model()->GetCurrentPosition(),
                 .Scale = ScaleOf(event),
                 .Rotation = EmitRotation(event, bone, event.IsFollowingTarget()),
                 .FollowingParent = event.IsFollowingTarget() ? bone : nullptr,
                 .ComeForwardToCamera = event.PositionBasis() == Position::ToCamera,
                 .GroundDecal = event.PositionBasis() == Position::ToGround});
}

void AnimationEventEffects::EmitNewParticle(const AnimationEventInfo& event, const std::string& path) {
    if (!CanEmit(event, path)) return;
    Node& bone = FindBone(event.BoneName());
    // Position and rotation start out as the event's raw values. Attach and ChasePosition keep
    // them as local ones, while the first two emission types replace them with world values.
    ParticleEmitParam particle{path, event.EmitPosition(), ScaleOf(event), FromEuler(event.EmitRotation())};
    switch (event.EmissionType()) {
    case Emission::Default:
    case Emission::PulledTowardCamera:
        // The offset turns with the model and not with the bone, so a swinging hand moves the
        // starting point but does not swing the offset around it.
        particle.Position = bone.Position() + Self().Rotation() * event.EmitPosition();
        // The height is replaced after the sum, so the bone's and the offset's y are both
        // discarded while x and z stay.
        if (event.AdjustHeightToGround()) particle.Position.y = ParticleManager::GroundDecalHeight;
        particle.Rotation = EmitRotation(event, &bone, false);
        particle.ComeForwardToCamera = event.EmissionType() == Emission::PulledTowardCamera;
        break;
    case Emission::Attach:
        particle.FollowingParent = &bone;
        particle.UseLocalPosition = true;
        break;
    case Emission::ChasePosition:
        // The parent is the model's node and the bone is merely the target to chase, unlike
        // Attach, where the bone itself is the parent.
        particle.FollowingParent = &Self();
        particle.UseLocalPosition = true;
        particle.GroundDecal = event.AdjustHeightToGround();
        particle.ChasingTarget = &bone;
        break;
    // The type is cast from a plain number in the data, so it can lie outside the enum: 4 ends
    // here and nothing is emitted.
    default: return;
    }
    Emit(event, particle);
}

void AnimationEventEffects::PlayLandingEffect(const AnimationEventInfo& event) {
    if (!Character() || !LandingEffectManager::HasInstance()) return;
    // The number is carried over as it is, so the sizes in both enums must keep the same order.
    const auto size = static_cast<LandingEffectManager::ParticleSize>(event.AnimLandingEffectSize());
    const EffectSet* set = LandingEffectManager::Instance()->GetEffectSet(Character()->GetBiome(), size);
    if (!set) return;
    // The particle comes from the set chosen for the biome and size; the event supplies its bone,
    // offset, rotation and scale.
    EmitLegacyParticle(event, set->Particle.Path);
    PlayAtModel(set->Sound);
}

void AnimationEventEffects::PlayIntegratedEffect(const AnimationEventInfo& event) {
    CharacterBehavior* character = Character();
    // This checks the event's own path, before anything is requested. EmitNewParticle checks again
    // with the path of the chosen set, which may be empty.
    if (!character || !CanEmit(event, event.gameObjectPath)) return;
    // The event is copied into the callback, which may run after Play has returned.
    const auto chosen = [this, event](const EffectSet& set) {
        EmitNewParticle(event, set.Particle.Path);
        PlayAtModel(set.Sound);
    };
    IntegratedEffect::RequestProperEffectSet(event.gameObjectPath, character->GetBiome(),
                                             character->WaterDepthLevel.Value(), {this, chosen});
}

void AnimationEventEffects::PlayAtModel(std::string_view soundEvent) const {
    if (!soundEvent.empty()) SoundManager::PlayEvent(soundEvent, SoundPosition::Fix(Model()->GetCurrentPosition()));
}

// Trails

void AnimationEventEffects::SwitchTrailOn(const AnimationEventInfo& event, float timePassed) {
    if (event.gameObjectPath.empty() || event.BoneName().empty()) return;
    // A new entry starts at 0 and must read as "not emitted" in the test below, so this relies on
    // InvalidId being 0. The reference writes the new id straight into the map.
    int& id = _activeTrails[event.gameObjectPath];
    if (id == ParticleManager::InvalidId) {
        // This happens once for each path. A later event with the same path reuses the running
        // effect, so the bone and offset of the first one stay in force.
        Node& bone = FindBone(event.BoneName());
        id = ParticleManager::DoEmit({.Path = event.gameObjectPath,
                                      .Position = EmitOffset(event, bone),
                                      .Rotation = FromEuler(event.EmitRotation()),
                                      .FollowingParent = &bone,
                                      .UseLocalPosition = true,
                                      .Reusable = false});
    }
    // Parsing comes before the callback copies the event, so that the copy shares the parsed
    // trail. The result is also kept on the event, which saves parsing it again the next time it
    // plays.
    if (static_cast<PlaneTrail::FixOption>(event.TrailFixOption()) == PlaneTrail::FixOption::Baked && !event.TrailData)
        event.TrailData = ReadBakedTrail(event);
    const auto appeared = [this, event, timePassed](Node* effect) {
        if (auto* trail = effect->GetInChildren<PlaneTrail>()) StartTrail(*trail, event, timePassed);
    };
    ParticleManager::Instance()->RegisterAction(id, {this, appeared});
}

void AnimationEventEffects::StartTrail(PlaneTrail& trail, const AnimationEventInfo& event, float timePassed) const {
    // With neither an override nor a tip bone there is no second edge to draw to, so the trail is
    // left as it is.
    if (!event.TrailTipOverrideRequired() && event.TrailTipBoneName().empty()) return;
    CharacterBehavior* character = Character();
    // An override on a model without a CharacterBehavior uses the named bone instead. If the
    // weapon has no tip, the model's node stands in.
    Node* tip = event.TrailTipOverrideRequired() && character ? character->WeaponTipTransform()
                                                              : &FindBone(event.TrailTipBoneName());
    trail.TipTransform = tip ? tip : &Self();

    using enum PlaneTrail::FixOption;
    // The same number is the basis of the trail's offset, so it may name no option at all.
    trail.Option = static_cast<PlaneTrail::FixOption>(event.TrailFixOption());
    // Numbers above Baked, and Baked without a parsed trail, become None, so that a trail is still
    // drawn.
    if (trail.Option > Baked || (trail.Option == Baked && !event.TrailData)) trail.Option = None;
    if (trail.Option == Baked && character)
        trail.SetBaked(event.TrailData, character, event.TrailPushBase(), timePassed);
    // A baked trail needs the character that SetBaked takes, so without one it stays off; the
    // other options emit regardless.
    trail.Emitting = trail.Option != Baked || character;
}

void AnimationEventEffects::SwitchTrailsOff(const std::string& path) {
    const auto switchOff = [](Node* effect) {
        if (auto* trail = effect->GetInChildren<RibbonRenderer>()) trail->Emitting = false;
    };
    for (const auto& [trailPath, id] : _activeTrails) {
        // The id is kept in the map, and the next SwitchTrailOn for this path registers its action
        // on the same effect.
        if (path.empty() || path == trailPath) ParticleManager::Instance()->RegisterAction(id, {this, switchOff});
    }
}

// The camera

void AnimationEventEffects::ShakeCamera(const AnimationEventInfo& event) const {
    if ((event.IsLocalPlayerOnlyCameraEffect() && !IsLocalPlayer()) || !CameraShaker::HasInstance()) return;
    const float distance = DistanceFromLocalPlayer();
    // Strength falls from 1 at the minimum distance to 0 at the maximum. With 500 and 1500, a
    // model 750 away gives 1 - 0.25 = 0.75, so an amplitude of 10 becomes 7.5. Distance 0, as for
    // the local player's own model, skips the formula and gives 1.
    const float strength =
        distance > 0 ? 1 - InverseLerp(event.CameraShakeMinDist(), event.CameraShakeMaxDist(), distance) : 1;
    CameraShaker::Instance()->Shake(event.CameraShakeAmplitudeU() * strength, event.CameraShakeAmplitudeV() * strength,
                                    event.CameraShakeInterval());
}

void AnimationEventEffects::ZoomCamera(const AnimationEventInfo& event) const {
    if ((event.IsLocalPlayerOnlyCameraEffect() && !IsLocalPlayer()) || !CameraController::HasInstance()) return;
    // The camera zooms to the ratio, holds it and returns to 1. The square root softens the
    // event's number: 4 zooms to 2, and 0.25 to 0.5.
    CameraController::Instance()
        ->ZoomRatio(std::sqrt(event.CameraZoomRatio()), event.CameraZoomTime(), EaseType::EaseInCirc)
        .Delay(event.CameraZoomDuration())
        .ZoomRatio(1, event.CameraZoomOutTime(), EaseType::EaseOutCirc);
}

} // namespace Tarvish
