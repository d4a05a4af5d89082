// Plays and blends named clips on its node and the nodes below it, between the updates and the late updates.
#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/PoseBlender.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class Renderer;

/// In a template: `<AnimationPlayer clips="models/a models/b#Walk" auto-play="Walk"/>`.
class AnimationPlayer : public Component {
    COMPONENT(AnimationPlayer, Component)
public:
    using Clips = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

    /// Under its own name unless one is given; it replaces a different clip of that name.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    /// Null when there is no such clip, as is the state.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    AnimationState* State(std::string_view name);
    const Clips& AllClips() const { return _clips; }

    /// Stops the other clips; one that is playing already goes on from where it is. False when there is no such clip.
    bool Play(std::string_view name);
    /// The same, fading the clip in and the others out.
    bool CrossFade(std::string_view name, float seconds);
    /// Stopping rewinds; the nodes keep their pose.
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    /// Poses the nodes now, from the enabled states as they are.
    void Sample();
    /// Moves the states on and poses the nodes; the frame does this.
    void Advance(float deltaTime);
    /// Looks the animated nodes and the renderers up again. Destroyed nodes are noticed without it.
    void Rebind();

    /// For states and clips that leave it open.
    WrapMode Wrap = WrapMode::Default;
    /// The clip to play whenever it is enabled, unless one is playing.
    std::string AutoPlay;
    /// Leaves the pose alone while no renderer below is visible; the clips' times still run.
    bool PosesOnlyWhenVisible = false;
    bool UsesRealTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WrapMode WrapOf(const AnimationState& state) const;
    bool IsSeen();

    Clips _clips;
    std::vector<std::unique_ptr<AnimationState>> _states; ///< Made when first asked for.
    PoseBlender _blender;
    std::vector<Ref<Renderer>> _renderers;
    int _renderersFoundInFrame = 0;
};

} // namespace Tarvish
