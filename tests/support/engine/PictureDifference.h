// How far two pictures of the same moment differ, by blocks of pixels: a window's against the offscreen picture.
#pragma once

#include "engine/render/Image.h"

#include <string>

namespace Tarvish::Testing {

/// A block differs when the mean of one of its channels does by more than `BlockTolerance`: anti-aliased edges and
/// rounding move a few pixels of a block by a few levels, a missing or wrongly blended layer moves whole blocks by far
/// more. The pictures agree while at most `AllowedShare` of the blocks differ, which leaves room for a small thing
/// that moves by itself between two frames (a blinking cursor, a spark), and none for a lost part of the screen.
struct PictureDifference {
    static constexpr int BlockSide = 16;
    static constexpr float BlockTolerance = 0.06f;
    static constexpr float AllowedShare = 0.01f;

    bool SameSize = false;
    int Blocks = 0;
    int Differing = 0;
    float Largest = 0;
    /// The bottom-left pixel of the block that differs most.
    int LargestX = 0, LargestY = 0;

    bool Agrees() const { return SameSize && Differing <= AllowedShare * Blocks; }
    std::string Describe() const;
};

PictureDifference Compare(const Image& first, const Image& second);

} // namespace Tarvish::Testing
