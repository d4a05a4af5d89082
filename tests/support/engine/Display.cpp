#include "support/engine/Display.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/window/Window.h"
#include "support/engine/Sandbox.h"

// The software renderer keeps a few buffers of its own that it never frees, and so does the desktop bus that SDL
// opens beside a real window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\nleak:libdbus-1.so\n";
}

namespace Tarvish::Testing {

Display::Display(int width, int height) {
    // Opened once and never closed: unloading the driver would make its own allocations look like leaks.
    [[maybe_unused]] static const Window* window =
        Window::Current() ? nullptr : Window::Open({.Offscreen = !std::getenv("TARVISH_SHOW_TESTS")}).release();
    Graphics::SetEnabled(true);
    Screen::SetResolution(width, height);
}

Display::~Display() {
    Graphics::SetEnabled(false);
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
}

Image Display::Shoot(std::string_view name) {
    RunFrames();
    Image picture = Graphics::ReadScreen();
    Window::Current()->Present();
    if (!name.empty() && !picture.SavePng(ProjectRoot() / "build" / "shots" / Concat(name, ".png")))
        Log::Error(Concat("Cannot save the screenshot ", name));
    return picture;
}

Image Display::ShootStill() {
    Frame::Step(0);
    Image picture = Graphics::ReadScreen();
    Window::Current()->Present();
    return picture;
}

void Display::Skip(double seconds) {
    Graphics::SetEnabled(false);
    RunFor(seconds);
    Graphics::SetEnabled(true);
}

bool IsNear(Color actual, Color expected, float tolerance) {
    const Color difference = actual - expected;
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) <= tolerance;
}

Color AverageColor(const Image& picture) {
    constexpr int Stride = 4;
    Color sum = Colors::Clear;
    float count = 0;
    for (int y = 0; y < picture.Height(); y += Stride) {
        for (int x = 0; x < picture.Width(); x += Stride, ++count) sum = sum + picture.Pixel(x, y);
    }
    return sum * (1 / std::max(count, 1.f));
}

int CountPixels(const Image& picture, Color color, float tolerance) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += IsNear(picture.Pixel(x, y), color, tolerance);
    }
    return count;
}

} // namespace Tarvish::Testing
