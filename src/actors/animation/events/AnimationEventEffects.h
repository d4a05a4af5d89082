// Carries out the animation events of one model, and remembers what has to end with a motion or with the model.
#pragma once

#include "actors/animation/events/AnimationEventInfo.h"
#include "engine/scene/Component.h"

#include <map>

namespace Tarvish {

class CharacterBehavior;
class IAnimationEventPlayable;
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

    Component& _controller;
    std::vector<FadingSound> _removeEndedSounds;
    std::vector<LocatedPropInfo> _attachedProps;
};

} // namespace Tarvish
