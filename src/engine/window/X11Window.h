// The X11 window under SDL's, asked directly where SDL's own view of it can be out of date.
#pragma once

#include "engine/window/Screen.h"

struct SDL_Window;

namespace Tarvish {

struct X11Window {
    /// The window under SDL's; an empty one away from X11.
    static X11Window Of(SDL_Window* window);

    /// The window's size in pixels as the X server has it; a zero size away from X11 or when the server cannot say.
    Screen::Resolution Size() const;

    /// The connection's `Display*`.
    void* Connection = nullptr;
    unsigned long Id = 0;
};

} // namespace Tarvish
