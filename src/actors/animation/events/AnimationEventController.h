// Watches the clip that its node's model is playing, and fires the events whose moments the clip has passed.
#pragma once

#include "actors/animation/events/AnimationEventContainer.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace Tarvish {

class AnimationEventEffects;
class IAnimationEventPlayable;
struct AnimationClipInfo;

class AnimationEventController : public Component {
    COMPONENT(AnimationEventController, Component)

public:
    AnimationEventController();
    ~AnimationEventController() override;

    void Load();
    /// Reads the resources afresh.
    void Reload();
    /// Loaded on first use; null without a resource.
    const AnimationEventTable* AnimationEvents();
    /// For trying events out: replaces those of a clip that has some, for every model that shares the table.
    void ForceApply(const std::string& clip, std::vector<AnimationEventInfo> events);

    /// JSON files of the content; the shared one is optional.
    std::string AnimationEventResource;
    std::string AnimationEventResourceShared;

    /// Raised when another clip has begun.
    Event<> AnimEventMotionChanged;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void Process(const AnimationClipInfo& clip);
    std::span<const AnimationEventInfo> EventsOf(const std::string& clip) const;
    /// The events after `from`, up to and including `to`.
    void FireWindow(const std::string& clip, float from, float to);
    void Fire(const AnimationEventInfo& event, float timePassed);
    void BeginMotion(const std::string& clip);
    void EndMotion();

    std::shared_ptr<AnimationEventTable> _table;
    bool _hasTriedLoading = false;
    std::unique_ptr<AnimationEventEffects> _effects;

    std::optional<double> _lastProcessTime;
    std::string _prevAnimKey;
    float _prevAnimTime = 0;
    std::vector<AnimationEventInfo> _reservedFinallyEvents;
    std::vector<AnimationEventInfo> _onceExcutedEvents;
};

} // namespace Tarvish
