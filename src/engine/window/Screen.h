// The size of what the player sees. It has a value with no window too, so tests can lay out and resize.
#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <vector>

namespace Tarvish::Screen {

struct Resolution {
    int Width = 0;
    int Height = 0;

    auto operator<=>(const Resolution&) const = default;
};

constexpr Resolution DefaultResolution{1280, 720};
constexpr float DefaultDpi = 96;

/// In pixels.
int Width();
int Height();
float Dpi();
bool IsFullScreen();

/// Asks the window for that size; without a window the size changes at once.
void SetResolution(int width, int height, bool fullScreen = false);
/// The size of the monitor; where there is no real one, that of PretendDesktop.
Resolution DesktopResolution();
/// The size of the monitor where there is no real one: without a window, or for an offscreen window, which keeps its
/// pretended monitor for as long as it is open. Without a window it is the one size on offer; offscreen the common
/// sizes within it are offered too. Nullopt brings back the default: DefaultResolution without a window, 1920 x 1080
/// offscreen.
void PretendDesktop(std::optional<Resolution> desktop);
std::optional<Resolution> PretendedDesktop();
/// The sizes that the monitor offers, smallest first.
std::vector<Resolution> Resolutions();

/// Raised after the size has changed.
Event<>& Resized();

} // namespace Tarvish::Screen
