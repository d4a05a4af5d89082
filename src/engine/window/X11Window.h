// The X11 window under SDL's, asked directly where SDL's own view of it can be out of date.
#pragma once

#include "engine/render/Image.h"
#include "engine/window/Screen.h"

struct SDL_Window;

namespace Tarvish {

struct X11Window {
    /// The window under SDL's; an empty one away from X11.
    static X11Window Of(SDL_Window* window);

    /// The window's size in pixels as the X server has it; a zero size away from X11 or when the server cannot say.
    Screen::Resolution Size() const;
    /// What the X server shows of the window, with an opaque alpha; an empty picture away from X11 or when the server
    /// cannot say. With no compositor that is what is on the display; what lies off it is black.
    Image Picture() const;

    /// The connection's `Display*`.
    void* Connection = nullptr;
    unsigned long Id = 0;
};

} // namespace Tarvish
