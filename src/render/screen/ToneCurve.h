// The curve that grading bends each colour channel by, and its table for shaders.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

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

/// Writes the 256 x 1 table into the texture, which is made if need be. A contrast about the middle, applied before the
/// curve, is written into the table too, which spares a shader that work at every pixel.
void WriteToneLookup(const ToneStrengths& strengths, std::shared_ptr<Texture>& texture, float contrast = 1);

} // namespace Tarvish
