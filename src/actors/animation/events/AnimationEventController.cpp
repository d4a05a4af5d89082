/*
 * Samples the playing clip at intervals and fires the events between the last sampled time and the
 * present one. OnUpdate gets the table and the effects on demand and hands the clip to Process,
 * which tells a new clip, plain progress, a loop and a restart apart. BeginMotion notes a motion's
 * finally events and FireWindow strikes off those that fire, so EndMotion can deal with the rest
 * when the clip is cut short.
 */
#include "actors/animation/events/AnimationEventController.h"

#include "actors/animation/events/AnimationEventEffects.h"
#include "actors/animation/events/IAnimationEventPlayable.h"
#include "core/collections/Collections.h"
#include "engine/base/Time.h"

namespace Tarvish {
namespace {

constexpr double ProcessInterval = 0.033;
/// A window that opens here takes in the events at time 0.
constexpr float BeforeTheStart = -0.1f;

} // namespace

DEFINE_COMPONENT(AnimationEventController, AnimationEventResource, AnimationEventResourceShared);

AnimationEventController::AnimationEventController() = default;
// Defined here, where AnimationEventEffects is a complete type, as the unique_ptr needs.
AnimationEventController::~AnimationEventController() = default;

void AnimationEventController::Load() {
    // An empty name leaves this false, so a resource named later is still loaded.
    _hasTriedLoading = !AnimationEventResource.empty();
    _table = AnimationEventContainer::LoadAnimationEvent(AnimationEventResource, AnimationEventResourceShared);
}

void AnimationEventController::Reload() {
    // Without this, Load would get the cached table back.
    AnimationEventContainer::Remove(AnimationEventResource, AnimationEventResourceShared);
    Load();
}

const AnimationEventTable* AnimationEventController::AnimationEvents() {
    // A faulty resource is reported once, and not thirty times a second.
    if (!_hasTriedLoading) Load();
    return _table.get();
}

void AnimationEventController::ForceApply(const std::string& clip, std::vector<AnimationEventInfo> events) {
    if (_table && _table->contains(clip)) (*_table)[clip] = std::move(events);
}

void AnimationEventController::OnUpdate() {
    if (_lastProcessTime && Time::Now() - *_lastProcessTime < ProcessInterval) return;
    _lastProcessTime = Time::Now();
    if (!AnimationEvents()) return;

    if (!_effects) _effects = std::make_unique<AnimationEventEffects>(*this);
    IAnimationEventPlayable* model = _effects->Model();
    // The previous time stays put meanwhile, so the same clip, once further on, catches up on the
    // events it passed.
    if (!model || model->AnimationEventProhibited()) return;
    if (const AnimationClipInfo clip = model->GetCurrentAnimationClipInfo(); !clip.Name.empty()) Process(clip);
}

void AnimationEventController::OnDestroy() {
    if (_effects) _effects->RemoveAll();
}

void AnimationEventController::Process(const AnimationClipInfo& clip) {
    const float now = clip.Time();
    float from = BeforeTheStart;
    if (clip.Name != _prevAnimKey) {
        // Has to precede the update of _prevAnimTime, from which the old motion's remaining events
        // reckon their time.
        EndMotion();
        _effects->RemovePropsOfMotion();
        BeginMotion(clip.Name);
        AnimEventMotionChanged.Raise();
    } else if (_prevAnimTime <= now) {
        from = _prevAnimTime;
    } else if (clip.IsLoop()) {
        // The time has wrapped: at length 1, going from 0.9 to 0.1 fires up to 1 here, then from 0
        // to 0.1 below. Events marked isOnce stay spent, as the motion has not ended.
        FireWindow(clip.Name, _prevAnimTime, clip.Length());
    } else {
        EndMotion();
        BeginMotion(clip.Name);
    }
    FireWindow(clip.Name, from, now);
    _prevAnimKey = clip.Name;
    _prevAnimTime = now;
}

std::span<const AnimationEventInfo> AnimationEventController::EventsOf(const std::string& clip) const {
    const auto* events = Collections::TryGet(*_table, clip);
    return events ? *events : std::span<const AnimationEventInfo>();
}

void AnimationEventController::FireWindow(const std::string& clip, float from, float to) {
    // Keeps the table being walked alive if firing an event leads to a reload.
    const auto keptWhileFiring = _table;
    for (const AnimationEventInfo& event : EventsOf(clip)) {
        const float time = event.GetEventTime();
        if (time > to) break;
        // Leaving out the start of the window stops an event from firing in two adjoining ones.
        if (time <= from || time < 0) continue;
        Fire(event, to - time);
        if (event.isFinally) std::erase(_reservedFinallyEvents, event);
    }
}

void AnimationEventController::Fire(const AnimationEventInfo& event, float timePassed) {
    if (event.isOnce) {
        if (Collections::Contains(_onceExcutedEvents, event)) return;
        _onceExcutedEvents.push_back(event);
    }
    _effects->Play(event, timePassed);
}

void AnimationEventController::BeginMotion(const std::string& clip) {
    std::ranges::copy_if(EventsOf(clip), std::back_inserter(_reservedFinallyEvents), &AnimationEventInfo::isFinally);
}

void AnimationEventController::EndMotion() {
    for (const AnimationEventInfo& event : std::exchange(_reservedFinallyEvents, {})) {
        // The time passed is negative for an event not yet reached: with the clip cut off at 0.3,
        // one at 0.8 gets -0.5.
        if (!event.removeEnded) Fire(event, _prevAnimTime - event.GetEventTime());
    }
    _onceExcutedEvents.clear();
    _effects->StopEffectsOfMotion();
}

} // namespace Tarvish
