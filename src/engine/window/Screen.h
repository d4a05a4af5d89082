// The size of what the player sees. It has a value with no window too, so tests can lay out and resize.
#pragma once

#include "engine/base/Event.h"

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
/// The size of the monitor; without one, that of SetDesktopWithoutWindow.
Resolution DesktopResolution();
/// Without a window, the monitor's size, which is also the one size it offers; DefaultResolution at first.
void SetDesktopWithoutWindow(Resolution desktop);
/// The sizes that the monitor offers, smallest first.
std::vector<Resolution> Resolutions();

/// Raised after the size has changed.
Event<>& Resized();

} // namespace Tarvish::Screen
