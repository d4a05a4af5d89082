// Drawings as a board's drawing popup sends them: a PNG of one frame, or an animated PNG of several, of noise that does
// not compress, so that a drawing is as large as one of its size can be.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/render/AnimatedPng.h"

#include <random>
#include <vector>

namespace Tarvish::Testing {

inline Bytes BoardPicture(int width, int height, int frames = 1, unsigned seed = 1) {
    std::minstd_rand noise(seed);
    std::vector<Image> pictures;
    for (int frame = 0; frame < frames; ++frame) {
        Image& picture = pictures.emplace_back(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 4 * width; ++x) picture.Row(y)[x] = static_cast<uint8_t>(noise());
    }
    const std::string file = AnimatedPng::Encode(pictures, 1);
    return Bytes(file.begin(), file.end());
}

} // namespace Tarvish::Testing
