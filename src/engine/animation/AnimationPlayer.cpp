/*
 * Parses clip lists, keeps a playing state for each clip asked for, and poses nodes from the
 * enabled states. Play and CrossFade only enable states and set their fades; the animation phase
 * of the frame then calls Advance, which moves the times and weights on, samples through the
 * blender and stops what has finished. States share one blender, whose target numbers they cache,
 * so weights mix across clips.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/AssetLoading.h"
#include "engine/render/model/Model.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Frame.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr int FramesBetweenRendererSearches = 30;

/// "models/x" stands for all the clips of a model, "models/x#Name" for one.
AnimationPlayer::Clips RequireClips(std::string_view text) {
    AnimationPlayer::Clips clips;
    for (const std::string_view path : Words(text)) {
        const size_t mark = path.find('#');
        // Without a '#', mark is npos and substr yields the whole path.
        const std::shared_ptr<Model> model = Model::Require(path.substr(0, mark));
        for (const auto& clip :
             mark == path.npos ? model->Clips : std::vector{model->FindClip(path.substr(mark + 1))}) {
            if (!clip) throw MissingAsset("clip", path);
            // Clips are keyed by their own names, so a later one in the list replaces an earlier
            // one of the same name.
            clips[clip->Name] = clip;
        }
    }
    return clips;
}

const bool registered = Reflect::RegisterParser<AnimationPlayer::Clips>(RequireClips);

} // namespace

DEFINE_COMPONENT(AnimationPlayer, _clips, Wrap, AutoPlay, PosesOnlyWhenVisible, UsesRealTime);

void AnimationPlayer::OnEnable() {
    Frame::On(Frame::Phase::Animation).Add(this, [this] { Advance(UsesRealTime ? Time::RealDelta() : Time::Delta()); });
    // A state left enabled while the component was disabled carries on instead of giving way to
    // AutoPlay.
    if (!AutoPlay.empty() && !IsPlaying()) Play(AutoPlay);
}

void AnimationPlayer::OnDisable() {
    Frame::On(Frame::Phase::Animation).RemoveAll(this);
}

void AnimationPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->Name;
    // A state holds on to the clip it was made with, so a different clip must drop the old state.
    // Adding the same clip again leaves its state playing.
    if (GetClip(name) != clip) RemoveClip(name);
    _clips[name] = std::move(clip);
}

void AnimationPlayer::RemoveClip(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) return;
    // Compares with the map's key, not with `name`, which may view the Name of the very state
    // being destroyed. The map entry must therefore go last.
    std::erase_if(_states, [&](const auto& state) { return state->Name == found->first; });
    _clips.erase(found);
}

std::shared_ptr<AnimationClip> AnimationPlayer::GetClip(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

AnimationState* AnimationPlayer::State(std::string_view name) {
    if (const auto found = std::ranges::find(_states, name, &AnimationState::Name); found != _states.end())
        return found->get();
    const std::shared_ptr<AnimationClip> clip = GetClip(name);
    return clip ? _states.emplace_back(std::make_unique<AnimationState>(std::string(name), clip)).get() : nullptr;
}

bool AnimationPlayer::Play(std::string_view name) {
    return CrossFade(name, 0);
}

bool AnimationPlayer::CrossFade(std::string_view name, float seconds) {
    AnimationState* wanted = State(name);
    if (!wanted) return false;
    for (const auto& state : _states) {
        if (state.get() == wanted || !state->Enabled) continue;
        // A fading state stays enabled so that it still adds to the pose; Advance reports it as
        // finished when its weight has run down.
        if (seconds > 0)
            state->FadeTo(0, seconds);
        else
            state->Stop();
    }
    if (!std::exchange(wanted->Enabled, true)) _blender.ForgetNodes(); // The model may have gained nodes since.
    wanted->FadeTo(1, std::max(seconds, 0.f));
    // The state's Advance changes the weight only while fade time is left, so with no fade it has
    // to be set here.
    if (seconds <= 0) wanted->Weight = 1;
    return true;
}

void AnimationPlayer::Stop(std::string_view name) {
    if (AnimationState* state = State(name)) state->Stop();
}

void AnimationPlayer::Stop() {
    for (const auto& state : _states) state->Stop();
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_states, [&](const auto& state) { return state->Enabled && state->Name == name; });
}

bool AnimationPlayer::IsPlaying() const {
    return std::ranges::any_of(_states, &AnimationState::Enabled);
}

WrapMode AnimationPlayer::WrapOf(const AnimationState& state) const {
    // The first setting that isn't Default wins: a state on Default with a clip on Loop loops,
    // even if the player says Once.
    for (const WrapMode wrap : {state.Wrap, state.Clip->Wrap, Wrap}) {
        if (wrap != WrapMode::Default) return wrap;
    }
    return WrapMode::Once;
}

void AnimationPlayer::Sample() {
    for (const auto& state : _states) {
        if (!state->Enabled || state->Weight <= 0) continue;
        // The numbers survive ForgetNodes, which keeps the blender's targets in their places, so
        // binding once is enough.
        if (state->_trackTargets.empty()) state->_trackTargets = _blender.Bind(*state->Clip);
        _blender.Add(*state->Clip, state->_trackTargets, state->TimeInClip(WrapOf(*state)), state->Weight);
    }
    _blender.Apply(*GetNode());
}

void AnimationPlayer::Advance(float deltaTime) {
    if (!IsPlaying()) return;
    std::vector<AnimationState*> finished;
    for (const auto& state : _states) {
        if (state->Enabled && state->Advance(deltaTime, WrapOf(*state))) finished.push_back(state.get());
    }
    // A clip that ends out of sight must still leave its last pose.
    if (!PosesOnlyWhenVisible || !finished.empty() || IsSeen()) Sample();
    // Stopping resets time and weight, so it has to wait until Sample has used them for the last
    // pose.
    for (AnimationState* state : finished) state->Stop();
}

bool AnimationPlayer::IsSeen() {
    const bool stale = Time::FrameCount() - _renderersFoundInFrame > FramesBetweenRendererSearches;
    // Searches again after more than 30 frames, when the list is empty, or when a listed renderer
    // is gone. That also keeps null references out of the visibility check below.
    if (stale || _renderers.empty() || !std::ranges::all_of(_renderers, &Ref<Renderer>::Get)) {
        const std::vector<Renderer*> found = GetNode()->GetAllInChildren<Renderer>(Inactive::Include);
        _renderers.assign(found.begin(), found.end());
        _renderersFoundInFrame = Time::FrameCount();
    }
    return std::ranges::any_of(_renderers, [](const Ref<Renderer>& renderer) { return renderer->IsVisible(); });
}

void AnimationPlayer::Rebind() {
    _blender.ForgetNodes();
    _renderers.clear();
}

} // namespace Tarvish
