// The screen as it was at start-up, and the render resolution that suits it.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

class DeviceInfo {
public:
    NESTED_ENUM(Resolution, High, Medium, Low);

    /// No class below High renders fewer lines than this.
    static constexpr int MinScreeinHeight = 720;

    static inline Resolution DefaultResolution = Resolution::High;
    /// In pixels, the long side first.
    static inline Point2 FullScreenSize;
    /// The render size of the last `ChangeResolution`, the long side first.
    static inline Point2 CurrentScreenSize;
    /// In fractions of the screen.
    static inline Rect SafeRect{0, 0, 1, 1};
    static inline float Dpi = 96;
    /// The long side over the short one.
    static inline float AspectRatio = 1;

    /// Measures the screen, the first time only, and classifies it.
    static void Init();
    /// A class below High only for dense screens, on which it still gives enough lines.
    static void CalcDefaultResolution();
    static bool IsLowResolutionAllowed();

    /// By how much a class divides the screen's sides.
    static float GetScreenSizeRatio(Resolution resolution);
    /// Both sides divided, then made even.
    static Point2 TransferScreenSize(Point2 size, float divisor);
    /// Takes effect on mobile platforms only.
    static void ChangeResolution(Resolution resolution);
    /// Applies `CurrentScreenSize`, turned the way that the screen is now.
    static void SetPortraitOrientation();

    /// The screen's diagonal.
    static float DeviceInch();
};

} // namespace Tarvish
