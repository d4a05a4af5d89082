// A real GL context with no display, for tests that look at what is drawn.
// With TARVISH_SHOW_TESTS set in the environment, it is a window that one can watch.
#pragma once

#include "engine/render/Image.h"

#include <string_view>

namespace Tarvish::Testing {

/// While one exists, frames are drawn to a screen of its size.
///
///     Testing::Display display;
///     Templates::Instantiate("scenes/x");
///     const Image picture = display.Shoot("x");
class Display {
public:
    explicit Display(int width = 1280, int height = 720);
    Display(const Display&) = delete;
    ~Display();

    /// Runs a frame and returns its picture. With a name it is also saved as build/shots/NAME.png.
    Image Shoot(std::string_view name = {});
    /// Draws a frame that takes no time, on every clock: the real-time one too, which the server's clock follows, and
    /// with it every walk and the sea's foam. Two such pictures differ only by what the test changed between them.
    Image ShootStill();
    /// Runs frames without drawing them, which is much faster.
    void Skip(double seconds);
};

/// Whether each of red, green and blue is within the tolerance.
bool IsNear(Color actual, Color expected, float tolerance = 0.03f);
Color AverageColor(const Image& picture);
/// How many pixels are near a colour.
int CountPixels(const Image& picture, Color color, float tolerance = 0.03f);

} // namespace Tarvish::Testing
