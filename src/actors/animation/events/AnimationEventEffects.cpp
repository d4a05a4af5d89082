/*
 * Carries out one animation event at a time on the model that owns the controller. Play picks a
 * handler by the event's command, and Preload warms up the kinds whose sound or effect is named by
 * gameObjectPath. Handlers that start something with a limited life note its id or node in a
 * member list, which StopEffectsOfMotion, RemovePropsOfMotion and RemoveAll work through later. A
 * prop arrives through a callback tied to this object, so RemoveAll lapses the callbacks before it
 * empties the lists.
 */
#include "actors/animation/events/AnimationEventEffects.h"

#include "actors/player/PlayerBehavior.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundEventMaterialSwitch.h"
#include "audio/SoundManager.h"
#include "audio/Vibration.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Time.h"
#include "render/effects/IntegratedEffect.h"
#include "render/particles/ParticleManager.h"

#include <filesystem>

namespace Tarvish {
namespace {

constexpr std::string_view NoBoneName = "_None_";

std::string SoundEventOfFile(const std::string& path) {
    // The directory and the last extension go: "Sound/Axe_Hit.wav" gives "Axe_Hit", and "a.b.wav"
    // gives "a.b".
    return std::filesystem::path(path).stem();
}

Routine EaseTimeScale(float target, float seconds) {
    const float start = Time::Scale();
    // Progress is counted with RealDelta because the routine changes the time scale itself, and a
    // scaled delta would feed back into the easing.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        const float progress = elapsed / seconds;
        // Fast at first, then slower: halfway through, the factor is 0.5 * 1.5 = 0.75, so going
        // from 1 to 0.2 the scale is already 0.4.
        Time::SetScale(Lerp(start, target, progress * (2 - progress)));
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, so the exact target is set here. With a duration of
    // zero or less the loop is skipped and the target applies at once.
    Time::SetScale(target);
}

} // namespace

void AnimationEventEffects::Preload(const AnimationEventInfo& event) {
    if (event.gameObjectPath.empty()) return;
    switch (event.animEventCmd) {
    case AnimEventCmd::Sound: SoundManager::PrepareEvent(SoundEventOfFile(event.gameObjectPath)); break;
    case AnimEventCmd::SoundEvent: SoundManager::PrepareEvent(event.gameObjectPath); break;
    case AnimEventCmd::LegacyParticle:
    case AnimEventCmd::NewParticle: ParticleManager::Cache(event.gameObjectPath); break;
    case AnimEventCmd::IntegratedEffect: IntegratedEffect::Precache(event.gameObjectPath); break;
    default: break;
    }
}

void AnimationEventEffects::Play(const AnimationEventInfo& event, float timePassed) {
    switch (event.animEventCmd) {
    case AnimEventCmd::Sound: PlaySoundFile(event); break;
    case AnimEventCmd::SoundEvent: PlaySoundEvent(event); break;
    case AnimEventCmd::SoundEventString: SoundManager::PlayEvent(event.SoundEventName()); break;
    case AnimEventCmd::Vibrate: Vibrate(event); break;
    case AnimEventCmd::CustomCmd:
        // Each receiver on the node gets the command, so several components can react to one
        // event.
        for (auto* receiver : Self().GetAll<IAnimationCommandReceiver>())
            receiver->OnAnimationCommand(event.CustomCmd(), event.CustomCmdParams());
        break;
    case AnimEventCmd::WeaponVisible:
        if (auto* player = Self().Get<PlayerBehavior>()) player->ReEquipCurrentWeapon();
        break;
    // Hiding the weapon is a change to an empty equipment path.
    case AnimEventCmd::WeaponInvisible: ChangeEquipment({}); break;
    case AnimEventCmd::ChangeEquip: ChangeEquipment(event.paramStr); break;
    case AnimEventCmd::SceneTimeScale:
        _controller.StartRoutine(EaseTimeScale(event.SceneTimeScaleRatio(), event.SceneTimeScaleDuration()));
        break;
    case AnimEventCmd::LocateProp: LocateProp(event); break;
    case AnimEventCmd::UnlocateProp:
        // Props are matched by asset path alone, so two made from the same prefab go together,
        // whatever bones they were placed on.
        RemoveProps([&](const auto& prop) { return prop.Path == event.gameObjectPath; });
        break;
    case AnimEventCmd::LegacyParticle: EmitLegacyParticle(event, event.gameObjectPath); break;
    case AnimEventCmd::NewParticle: EmitNewParticle(event, event.gameObjectPath); break;
    case AnimEventCmd::LandingEffect: PlayLandingEffect(event); break;
    case AnimEventCmd::IntegratedEffect: PlayIntegratedEffect(event); break;
    case AnimEventCmd::TrailOn: SwitchTrailOn(event, timePassed); break;
    case AnimEventCmd::TrailOff: SwitchTrailsOff(event.gameObjectPath); break;
    case AnimEventCmd::CameraShake: ShakeCamera(event); break;
    case AnimEventCmd::CameraZoom: ZoomCamera(event); break;
    default: break;
    }
}

void AnimationEventEffects::StopEffectsOfMotion() {
    // The exchange empties the list before the loop runs, so an id is handed to Stop once and a
    // second call finds nothing to do.
    for (const int id : std::exchange(_removeEndedParticleIds, {})) ParticleManager::Stop(id, true);
    for (const auto& sound : std::exchange(_removeEndedSounds, {}))
        SoundManager::StopEvent(sound.Id, sound.FadeSeconds);
}

void AnimationEventEffects::RemovePropsOfMotion() {
    // The member pointer serves as the predicate: std::function reads the flag of each entry
    // through it.
    RemoveProps(&LocatedPropInfo::AutoRemoveAtMotionChanged);
}

void AnimationEventEffects::RemoveAll() {
    // This has to come first: a prefab that arrived after the list was emptied would put a new
    // prop on a model that is being cleared.
    LapseCallbacks();
    RemoveProps([](const auto&) { return true; });
    StopEffectsOfMotion();
}

// The model

IAnimationEventPlayable* AnimationEventEffects::Model() const {
    return Self().Get<IAnimationEventPlayable>();
}

CharacterBehavior* AnimationEventEffects::Character() const {
    return Self().Get<CharacterBehavior>();
}

bool AnimationEventEffects::IsLocalPlayer() const {
    return PlayerBehavior::LocalPlayer() && PlayerBehavior::LocalPlayer()->GetNode() == &Self();
}

float AnimationEventEffects::DistanceFromLocalPlayer() const {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Zero also stands for "no local player", so in that case Vibrate passes its range check and
    // ShakeCamera shakes at full strength.
    return local ? glm::distance(local->CurrentPosition(), Model()->GetCurrentPosition()) : 0;
}

Node& AnimationEventEffects::FindBone(const std::string& name) const {
    // An empty name, "_None_" and a failed search all end at the model's own node, so callers get
    // a usable reference but can't tell a missing bone from the root.
    Node* bone = name.empty() || name == NoBoneName ? nullptr : QUtility::FindObjectByName(&Self(), name);
    return bone ? *bone : Self();
}

// Sounds

void AnimationEventEffects::PlaySoundFile(const AnimationEventInfo& event) {
    if (event.gameObjectPath.empty()) return;
    const auto position = event.Use2dSound() ? SoundPosition() : SoundPosition::Fix(Model()->GetCurrentPosition());
    const auto id = SoundManager::PlayEvent(SoundEventOfFile(event.gameObjectPath), position);
    // No fade is given, so FadeSeconds stays 0 for sounds started from a file.
    if (id && event.removeEnded) _removeEndedSounds.push_back({id});
}

void AnimationEventEffects::PlaySoundEvent(const AnimationEventInfo& event) {
    if (event.IsLocalPlayerOnlyEffectSound() && !IsLocalPlayer()) return;
    // A chasing sound is given the node itself; otherwise it is given the position that the model
    // has at this moment.
    const auto position =
        event.IsSoundChaseTarget() ? SoundPosition::Chase(&Self()) : SoundPosition::Fix(Model()->GetCurrentPosition());
    const auto id = SoundManager::PlayEvent(event.gameObjectPath, position, SwitchFor(event));
    if (id && event.removeEnded) _removeEndedSounds.push_back({id, event.FadeOutDuration()});
}

SoundSwitch AnimationEventEffects::SwitchFor(const AnimationEventInfo& event) const {
    using enum AnimationEventInfo::SoundEventSwitch;
    // A footstep on a model without a CharacterBehavior falls through to the voice test, which
    // fails for it, and ends with the default switch.
    if (CharacterBehavior* walker = event.AnimSoundEventSwitch() == Footstep ? Character() : nullptr)
        return SoundEventMaterialSwitch::Get(walker->GetBiome(), static_cast<int>(walker->WaterDepthLevel.Value()));
    const auto* speaker = event.AnimSoundEventSwitch() == VoiceType ? Self().Get<PlayerBehavior>() : nullptr;
    return speaker ? speaker->VoiceSoundSwitch : SoundSwitch();
}

void AnimationEventEffects::Vibrate(const AnimationEventInfo& event) const {
    if (event.IsLocalPlayerOnlyEffectSound() && !IsLocalPlayer()) return;
    // A range of zero or less means no limit. With a range of 500, a model 499 away vibrates and
    // one at 500 does not.
    if (event.VibrationRange() > 0 && DistanceFromLocalPlayer() >= event.VibrationRange()) return;
    Vibration::Vibrate(static_cast<Vibration::Id>(event.enumID));
}

// Equipment and props

void AnimationEventEffects::ChangeEquipment(const std::string& path) const {
    // The player's own way of changing takes precedence; ICostumable is looked for when there is
    // no PlayerBehavior on the node.
    if (auto* player = Self().Get<PlayerBehavior>())
        player->ChangeEquipmentWhileCurrentAnimation(path);
    else if (auto* actor = Self().Get<ICostumable>())
        actor->ChangeEquipment(path);
}

void AnimationEventEffects::LocateProp(const AnimationEventInfo& event) {
    if (event.gameObjectPath.empty()) return;
    // The event is captured by value, since the prefab may arrive after the caller's event is
    // gone.
    const auto arrived = [this, event](const std::shared_ptr<Prefab>& prefab) {
        if (!prefab) return;
        // The pose is sampled first because PlaceProp reads the bone's world matrix straight
        // afterwards.
        if (auto* animation = Self().GetInChildren<AnimationPlayer>()) animation->Sample();
        Node* prop = prefab->Instantiate();
        PlaceProp(*prop, event);
        _attachedProps.push_back({event.gameObjectPath, prop, event.UseAutoUnLocateProp()});
    };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(event.gameObjectPath, {this, arrived});
}

void AnimationEventEffects::PlaceProp(Node& prop, const AnimationEventInfo& event) const {
    Matrix4 place = FindBone(event.BoneName()).LocalToWorld();
    // A node of the prop that is named like the bone is the one to coincide with it.
    if (const Node* grip = QUtility::FindObjectByName(&prop, event.BoneName()))
        place *= glm::inverse(ComposeTransform(grip->LocalPosition(), grip->LocalRotation(), grip->LocalScale()));
    const auto parts = Maths::DecomposeMatrix(place);
    // The event's offset is measured along the axes of the computed place, after the grip has been
    // allowed for. Scale from the matrix is left out, so the prop keeps its own.
    prop.SetPosition(parts.Position + parts.Rotation * event.EmitPosition());
    prop.SetRotation(parts.Rotation * FromEuler(event.EmitRotation()));
}

void AnimationEventEffects::RemoveProps(const std::function<bool(const LocatedPropInfo&)>& matches) {
    // Nodes are destroyed before the entries are erased, as the entries hold the references. The
    // predicate therefore runs twice for an entry and must answer the same both times. A reference
    // is empty when its node has already gone.
    for (const auto& prop : _attachedProps) {
        if (matches(prop) && prop.PropObject) prop.PropObject->Destroy();
    }
    std::erase_if(_attachedProps, matches);
}

} // namespace Tarvish
