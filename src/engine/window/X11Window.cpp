#include "engine/window/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

} // namespace Tarvish
