// The waves of a warp accelerator's phase as a row of dots, those already reached lit, with lines between them.
#pragma once

#include "ui/toolkit/ListObjectPool.h"

#include <optional>

namespace Tarvish {

class WarpAcceleratorWaveView {
public:
    /// Dots, the lines between them, and the lit ones of each.
    ListObjectPool<> Dots;
    ListObjectPool<> Lines;
    ListObjectPool<> ReachedDots;
    ListObjectPool<> ReachedLines;
    FIELDS(Dots, Lines, ReachedDots, ReachedLines)

    void Set(int current, int max);
    void Clear();
    /// The spacing of the dots: the width of the line's template.
    float Term();

private:
    std::optional<float> _term;
};

} // namespace Tarvish
