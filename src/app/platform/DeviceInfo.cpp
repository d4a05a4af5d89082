/*
 * Measures the screen, derives a default render class from its density and height, and turns a
 * chosen class into a render size. All state is static, and Init has to come first, since
 * FullScreenSize starts at zero and the other calculations read it. ChangeResolution then stores
 * CurrentScreenSize, which SetPortraitOrientation passes to the screen.
 */
#include "app/platform/DeviceInfo.h"

#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarvish {
namespace {

constexpr float LowestDpi = 96;
constexpr float DenseDpi = 324;
constexpr float VeryDenseDpi = 480;
constexpr int MinScreenWidth = 1280;

} // namespace

void DeviceInfo::Init() {
    // Only the size is kept from the first call; density, ratio and default class are worked out
    // again at each one.
    if (FullScreenSize.x == 0 || FullScreenSize.y == 0) {
        FullScreenSize = {std::max(Screen::Width(), Screen::Height()), std::min(Screen::Width(), Screen::Height())};
    }
    // The lower bound also keeps DeviceInch from dividing by zero when the screen reports a
    // density of 0.
    Dpi = std::max(Screen::Dpi(), LowestDpi);
    AspectRatio = static_cast<float>(FullScreenSize.x) / FullScreenSize.y;
    CalcDefaultResolution();
}

void DeviceInfo::CalcDefaultResolution() {
    const auto hasEnoughLines = [](Resolution resolution) {
        return FullScreenSize.y / GetScreenSizeRatio(resolution) >= MinScreeinHeight;
    };
    // At 500 dpi a short side of 1080 gives 720 lines at Medium, just enough, but 540 at Low, so
    // Medium is chosen. A short side of 1440 still gives 720 at Low, so Low is.
    if (Dpi < DenseDpi || !hasEnoughLines(Resolution::Medium)) {
        DefaultResolution = Resolution::High;
    } else if (Dpi <= VeryDenseDpi || !hasEnoughLines(Resolution::Low) || !IsLowResolutionAllowed()) {
        DefaultResolution = Resolution::Medium;
    } else {
        DefaultResolution = Resolution::Low;
    }
}

// Both tests are strict and look at the undivided size, so a screen of exactly 1280 by 720 is
// refused.
bool DeviceInfo::IsLowResolutionAllowed() {
    return FullScreenSize.x > MinScreenWidth && FullScreenSize.y > MinScreeinHeight;
}

float DeviceInfo::GetScreenSizeRatio(Resolution resolution) {
    switch (resolution) {
    case Resolution::High: return 1;
    case Resolution::Medium: return 1.5f;
    case Resolution::Low: return 2;
    }
    throw std::invalid_argument(Concat("Resolution must be one of high/medium/low: ", static_cast<int>(resolution)));
}

Point2 DeviceInfo::TransferScreenSize(Point2 size, float divisor) {
    const auto even = [divisor](int side) {
        // Truncates, then raises an odd result by one: 3200 / 1.5 gives 2133, which becomes 2134.
        const int divided = static_cast<int>(side / divisor);
        return divided + divided % 2;
    };
    return {even(size.x), even(size.y)};
}

void DeviceInfo::ChangeResolution(Resolution resolution) {
    CurrentScreenSize = TransferScreenSize(FullScreenSize, GetScreenSizeRatio(resolution));
    if (Platform::Instance().IsMobile()) SetPortraitOrientation();
}

void DeviceInfo::SetPortraitOrientation() {
    // Follows the screen's present orientation, whichever it is; a square screen counts as
    // landscape.
    const bool isPortrait = Screen::Height() > Screen::Width();
    const auto [longSide, shortSide] = CurrentScreenSize;
    // A phone is in full screen anyway; the mobile interface in a desktop's window stays in its window.
    Screen::SetResolution(isPortrait ? shortSide : longSide, isPortrait ? longSide : shortSide, Screen::IsFullScreen());
}

float DeviceInfo::DeviceInch() {
    return static_cast<float>(std::hypot(FullScreenSize.x, FullScreenSize.y)) / Dpi;
}

} // namespace Tarvish
