// A model's table of cross-fade times between its clips.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarvish {

struct AnimationBlendingInfo {
    static constexpr float DefaultMotionFadeTime = 0.3f;

    struct Data {
        float FadeOutTime = DefaultMotionFadeTime;
        /// -1 or less makes the clip begin with a cut.
        float FadeInTime = DefaultMotionFadeTime;

        FIELDS(FadeOutTime, FadeInTime)
    };

    /// By clip name.
    OrderedMap<std::string, Data> Clips;

    FIELDS(Clips)
};

class AnimationBlendingController : public Component {
    COMPONENT(AnimationBlendingController, Component)

public:
    bool IsLoaded() const { return Info.has_value(); }
    float GetFadeTime(const std::string& clipFadingIn, const std::string& clipFadingOut) const;

    std::optional<AnimationBlendingInfo> Info;
};

} // namespace Tarvish
