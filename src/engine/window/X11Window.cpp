#include "engine/window/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <algorithm>
#include <bit>

namespace Tarvish {

X11Window X11Window::Of(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo native;
    SDL_VERSION(&native.version);
    if (window && SDL_GetWindowWMInfo(window, &native) && native.subsystem == SDL_SYSWM_X11)
        return {.Connection = native.info.x11.display, .Id = native.info.x11.window};
#endif
    return {};
}

Screen::Resolution X11Window::Size() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!Connection || Id == 0) return {};
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(static_cast<Display*>(Connection), Id, &root, &x, &y, &width, &height, &border, &depth))
        return {static_cast<int>(width), static_cast<int>(height)};
#endif
    return {};
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// The part of the window, in its own pixels from its top-left corner, that lies on the display: the server has no
/// picture of the rest, and asked for it, reports an error that would end the program.
struct OnDisplay {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

OnDisplay PartOnDisplay(Display* display, ::Window window, int width, int height) {
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child))
        return {};
    return {.Left = std::max(0, -x),
            .Top = std::max(0, -y),
            .Right = std::min(width, WidthOfScreen(attributes.screen) - x),
            .Bottom = std::min(height, HeightOfScreen(attributes.screen) - y)};
}

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace
#endif

void X11Window::WatchCovering() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!Connection || Id == 0) return;
    auto* display = static_cast<Display*>(Connection);
    // The mask is SDL's as well: the events that it asked for are kept.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, Id, &attributes)) return;
    XSelectInput(display, Id, attributes.your_event_mask | VisibilityChangeMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

std::optional<bool> X11Window::Covered(const SDL_SysWMmsg& message) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return {};
    const XEvent& event = message.msg.x11.event;
    if (event.type != VisibilityNotify || event.xvisibility.window != Id) return {};
    return event.xvisibility.state == VisibilityFullyObscured;
#else
    return {};
#endif
}

Image X11Window::Picture() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto [width, height] = Size();
    if (width <= 0 || height <= 0) return {};
    auto* display = static_cast<Display*>(Connection);
    XSync(display, False);
    const OnDisplay part = PartOnDisplay(display, Id, width, height);
    if (part.Right <= part.Left || part.Bottom <= part.Top) return {};
    // The window may change between the questions; an error then leaves the picture empty.
    const auto earlier = XSetErrorHandler(IgnoreError);
    XImage* shown =
        XGetImage(display, Id, part.Left, part.Top, part.Right - part.Left, part.Bottom - part.Top, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(earlier);
    if (!shown) return {};
    // The channels' places are given by the masks, whatever the visual's byte order.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    // What lies off the display is black, as nothing shows it.
    Image picture(width, height, Colors::Black);
    for (int y = part.Top; y < part.Bottom; ++y) {
        uint8_t* row = picture.Row(height - 1 - y);
        for (int x = part.Left; x < part.Right; ++x) {
            const unsigned long pixel = XGetPixel(shown, x - part.Left, y - part.Top);
            row[4 * x] = channel(pixel, shown->red_mask);
            row[4 * x + 1] = channel(pixel, shown->green_mask);
            row[4 * x + 2] = channel(pixel, shown->blue_mask);
            row[4 * x + 3] = UINT8_MAX;
        }
    }
    XDestroyImage(shown);
    return picture;
#else
    return {};
#endif
}

} // namespace Tarvish
