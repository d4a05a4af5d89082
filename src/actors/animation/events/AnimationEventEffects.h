// Carries out the animation events of one model, and remembers what has to end with a motion or with the model.
#pragma once

#include "actors/animation/events/AnimationEventInfo.h"
#include "engine/scene/Component.h"

#include <map>

namespace Tarvish {

class CharacterBehavior;
class IAnimationEventPlayable;
class PlaneTrail;
struct ParticleEmitParam;
struct SoundSwitch;

/// An event that lacks what it needs does nothing.
class AnimationEventEffects : public Owner {
public:
    /// `controller` owns this, and sits on the model's node.
    explicit AnimationEventEffects(Component& controller) : _controller(controller) {}

    static void Preload(const AnimationEventInfo& event);

    IAnimationEventPlayable* Model() const;
    /// `timePassed` is how late it is.
    void Play(const AnimationEventInfo& event, float timePassed);

    void StopEffectsOfMotion();
    void RemovePropsOfMotion();
    void RemoveAll();

private:
    struct LocatedPropInfo {
        std::string Path;
        Ref<Node> PropObject;
        bool AutoRemoveAtMotionChanged = false;
    };
    struct FadingSound {
        std::uint32_t Id = 0;
        float FadeSeconds = 0;
    };

    Node& Self() const { return *_controller.GetNode(); }
    CharacterBehavior* Character() const;
    bool IsLocalPlayer() const;
    float DistanceFromLocalPlayer() const;
    /// The model's own node when there is no such bone.
    Node& FindBone(const std::string& name) const;

    void PlaySoundFile(const AnimationEventInfo& event);
    void PlaySoundEvent(const AnimationEventInfo& event);
    SoundSwitch SwitchFor(const AnimationEventInfo& event) const;
    void Vibrate(const AnimationEventInfo& event) const;
    void ChangeEquipment(const std::string& path) const;
    void LocateProp(const AnimationEventInfo& event);
    void PlaceProp(Node& prop, const AnimationEventInfo& event) const;
    void RemoveProps(const std::function<bool(const LocatedPropInfo&)>& matches);

    // In AnimationEventVisuals.cpp.
    bool CanEmit(const AnimationEventInfo& event, const std::string& path) const;
    Vector3 EmitOffset(const AnimationEventInfo& event, const Node& bone) const;
    Quaternion EmitRotation(const AnimationEventInfo& event, const Node* bone, bool follows) const;
    void Emit(const AnimationEventInfo& event, const ParticleEmitParam& particle);
    void EmitLegacyParticle(const AnimationEventInfo& event, const std::string& path);
    void EmitNewParticle(const AnimationEventInfo& event, const std::string& path);
    void PlayLandingEffect(const AnimationEventInfo& event);
    void PlayIntegratedEffect(const AnimationEventInfo& event);
    void PlayAtModel(std::string_view soundEvent) const;
    void SwitchTrailOn(const AnimationEventInfo& event, float timePassed);
    void StartTrail(PlaneTrail& trail, const AnimationEventInfo& event, float timePassed) const;
    /// All of them for an empty path.
    void SwitchTrailsOff(const std::string& path);
    void ShakeCamera(const AnimationEventInfo& event) const;
    void ZoomCamera(const AnimationEventInfo& event) const;

    Component& _controller;
    std::vector<int> _removeEndedParticleIds;
    /// Particle ids by asset path. A trail that is switched off stays, to be used again.
    std::map<std::string, int> _activeTrails;
    std::vector<FadingSound> _removeEndedSounds;
    std::vector<LocatedPropInfo> _attachedProps;
};

} // namespace Tarvish
