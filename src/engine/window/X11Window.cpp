#include "engine/window/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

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

Image X11Window::Picture() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto [width, height] = Size();
    if (width <= 0 || height <= 0) return {};
    auto* display = static_cast<Display*>(Connection);
    XSync(display, False);
    XImage* shown = XGetImage(display, Id, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!shown) return {};
    // The channels' places are given by the masks, whatever the visual's byte order.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    Image picture(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = picture.Row(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(shown, x, y);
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
