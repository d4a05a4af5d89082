// A picture of one frame or several, read from a PNG or an animated PNG. What comes from outside is bounded in bytes,
// size and frames before any of it is decoded, and a damaged or oversized file reads as none.
#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class AnimatedPng {
public:
    struct Limits {
        size_t MaxBytes = 1 << 20;
        int MaxSide = 1024;
        int MaxFrames = 64;
    };

    struct Frame {
        /// The whole picture as it shows while the frame lasts.
        Image Picture;
        float Seconds = 0;
    };

    static std::optional<AnimatedPng> Decode(std::string_view bytes, const Limits& limits);
    static std::optional<AnimatedPng> Decode(std::string_view bytes) { return Decode(bytes, Limits{}); }
    /// One picture is a plain PNG; several of one size an animated PNG that loops, each frame shown that long and
    /// replacing the last. Empty when there is nothing to write or the sizes differ.
    static std::string Encode(std::span<const Image> frames, float secondsPerFrame);

    std::vector<Frame> Frames;

    bool IsAnimated() const { return Frames.size() > 1; }
    int Width() const { return Frames.empty() ? 0 : Frames[0].Picture.Width(); }
    int Height() const { return Frames.empty() ? 0 : Frames[0].Picture.Height(); }
};

} // namespace Tarvish
