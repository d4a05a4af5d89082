// The curve that grading bends each colour channel by, and its table for shaders.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>

namespace Tarvish {

/// How strongly each part of the curve is lifted (or lowered), for red, green and blue.
struct ToneStrengths {
    Vector3 Hilight;
    Vector3 MidTone;
    Vector3 Shadow;
};

/// The level that `x` becomes; all are from 0 to 1.
float GetColorCorretionResult(float x, float hilight, float midTone, float shadow);

/// The same curves as sums of straight pieces, for a shader to work out at each pixel rather than read from the table:
/// a channel's level x becomes `Clamp01(Slope x + Base + the sum of Bends[i] max(0, x - Knees[i]))`. Each band bends
/// once in x, at the knee of the shape that its strength chooses.
struct ToneShape {
    Vector3 Slope{1};
    Vector3 Base{0};
    std::array<Vector3, 3> Knees{};
    std::array<Vector3, 3> Bends{};

    float At(float x, int channel) const;
};

ToneShape ShapeOf(const ToneStrengths& strengths);

/// Writes the 256 x 1 table into the texture, which is made if need be. A contrast about the middle, applied before the
/// curve, is written into the table too, which spares a shader that work at every pixel.
void WriteToneLookup(const ToneStrengths& strengths, std::shared_ptr<Texture>& texture, float contrast = 1);

} // namespace Tarvish
