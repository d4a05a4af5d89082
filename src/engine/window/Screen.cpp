/*
 * Answers questions about the display from the open window, or from values kept here while there
 * is none. Each call asks for the current window afresh, so the source changes as soon as one
 * opens or closes.
 */
#include "engine/window/Screen.h"

#include "engine/window/Window.h"

#include <algorithm>

namespace Tarvish::Screen {
namespace {

// Window::Create still reads this size, since it asks before it makes itself current.
Resolution sizeWithoutWindow = DefaultResolution;
std::optional<Resolution> pretendedDesktop;
bool fullScreenWithoutWindow = false;

Resolution Size() {
    return Window::Current() ? Window::Current()->Size() : sizeWithoutWindow;
}

} // namespace

int Width() {
    return Size().Width;
}

int Height() {
    return Size().Height;
}

float Dpi() {
    return Window::Current() ? Window::Current()->Dpi() : DefaultDpi;
}

bool IsFullScreen() {
    return Window::Current() ? Window::Current()->IsFullScreen() : fullScreenWithoutWindow;
}

void SetResolution(int width, int height, bool fullScreen) {
    // At least one pixel each way: 0 x 600 becomes 1 x 600.
    const Resolution wanted{std::max(width, 1), std::max(height, 1)};
    if (Window::Current()) return Window::Current()->SetSize(wanted.Width, wanted.Height, fullScreen);
    fullScreenWithoutWindow = fullScreen;
    // The new size is stored before the event is raised, so listeners already read it; an
    // unchanged size raises nothing.
    if (std::exchange(sizeWithoutWindow, wanted) != wanted) Resized().Raise();
}

Resolution DesktopResolution() {
    return Window::Current() ? Window::Current()->DesktopResolution() : pretendedDesktop.value_or(DefaultResolution);
}

void PretendDesktop(std::optional<Resolution> desktop) {
    pretendedDesktop = desktop;
}

std::optional<Resolution> PretendedDesktop() {
    return pretendedDesktop;
}

std::vector<Resolution> Resolutions() {
    return Window::Current() ? Window::Current()->Resolutions() : std::vector{DesktopResolution()};
}

Event<>& Resized() {
    // Built at first use, so static initialisers elsewhere can subscribe in whatever order they
    // run.
    static Event<> resized;
    return resized;
}

} // namespace Tarvish::Screen
