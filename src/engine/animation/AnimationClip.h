// Key frames for the positions, rotations and scales of nodes, which it addresses by name.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

#include <string>
#include <vector>

namespace Tarvish {

/// `Default` defers to the next authority (state, then clip, then player) and finally means `Once`.
/// `Once` stops and rewinds at the end; `Hold` keeps showing the last frame.
ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, Hold = 8);

template <class T>
struct KeyFrames {
    std::vector<float> Times; ///< Ascending, one for each value.
    std::vector<T> Values;
    bool Stepped = false;

    bool IsEmpty() const { return Values.empty(); }
    /// The first and last values hold outside the keys. There must be a key.
    T Evaluate(float time) const;
};

struct AnimationTrack {
    std::string NodeName;
    KeyFrames<Vector3> Positions;
    KeyFrames<Quaternion> Rotations;
    KeyFrames<Vector3> Scales;
};

struct AnimationClip {
    std::string Name;
    float Length = 0;
    WrapMode Wrap = WrapMode::Default;
    std::vector<AnimationTrack> Tracks;
};

} // namespace Tarvish
