// The steps of a series of clips, and the clips that the elements of a model's motion framework hold.
#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

struct AnimationSequenceClip {
    std::string Clip;
    /// Without it a clip plays to its end, or for ever when it loops.
    std::optional<float> Duration;

    bool operator==(const AnimationSequenceClip&) const = default;
};

using ClipSeries = std::vector<AnimationSequenceClip>;
/// May hold nulls for clips that are missing.
using ClipList = std::vector<std::shared_ptr<AnimationClip>>;

/// A clip asset, or none.
struct MotionClip {
    std::shared_ptr<AnimationClip> Asset;

    /// "MODEL#CLIP". Throws when there is no such clip.
    static MotionClip FromText(std::string_view text);

    std::string Name() const { return Asset ? Asset->Name : std::string(); }
};

class IClipCollectable {
public:
    virtual void CollectClips(ClipList& clips) const = 0;

protected:
    ~IClipCollectable() = default;
};

class IClipEnumerator {
public:
    /// The clips to play in turn. Random choices are made anew by each call.
    virtual ClipSeries Enumerate() const = 0;

protected:
    ~IClipEnumerator() = default;
};

} // namespace Tarvish
