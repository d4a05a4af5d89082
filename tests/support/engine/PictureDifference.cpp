/*
 * Judges two pictures by the mean colour of square blocks, so that stray pixels weigh little.
 * Compare lays one grid over both pictures, asks BlockMean for each block's mean in each, and
 * tallies the blocks, those beyond the tolerance and the largest gap with its place. Describe puts
 * that tally into words.
 */
#include "support/engine/PictureDifference.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

// Blocks at the right and top edges are cut to the picture, so the mean divides by the pixels
// really summed: in a picture 40 wide, the third block has only columns 32 to 39.
Color BlockMean(const Image& picture, int left, int bottom) {
    Color sum = Colors::Clear;
    int count = 0;
    for (int y = bottom; y < std::min(bottom + PictureDifference::BlockSide, picture.Height()); ++y) {
        for (int x = left; x < std::min(left + PictureDifference::BlockSide, picture.Width()); ++x, ++count)
            sum = sum + picture.Pixel(x, y);
    }
    return sum * (1.f / static_cast<float>(std::max(count, 1)));
}

} // namespace

std::string PictureDifference::Describe() const {
    if (!SameSize) return "their sizes differ";
    return Concat(Differing, " of ", Blocks, " blocks of ", BlockSide, " pixels differ (at most ",
                  static_cast<int>(AllowedShare * Blocks), " may), the most by ", std::round(Largest * 255),
                  " levels at ", LargestX, ",", LargestY, " from the bottom left");
}

PictureDifference Compare(const Image& first, const Image& second) {
    PictureDifference difference;
    // Two empty pictures fail here too, so they never agree.
    difference.SameSize = first.Width() == second.Width() && first.Height() == second.Height() && !first.IsEmpty();
    if (!difference.SameSize) return difference;
    for (int y = 0; y < first.Height(); y += PictureDifference::BlockSide) {
        for (int x = 0; x < first.Width(); x += PictureDifference::BlockSide) {
            const Color apart = BlockMean(first, x, y) - BlockMean(second, x, y);
            const float most = std::max({std::abs(apart.r), std::abs(apart.g), std::abs(apart.b)});
            ++difference.Blocks;
            difference.Differing += most > PictureDifference::BlockTolerance;
            if (most > difference.Largest) difference.Largest = most, difference.LargestX = x, difference.LargestY = y;
        }
    }
    return difference;
}

} // namespace Tarvish::Testing
