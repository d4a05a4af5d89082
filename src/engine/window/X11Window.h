// The X11 window under SDL's, asked directly where SDL's own view of it can be out of date.
#pragma once

#include "engine/render/Image.h"
#include "engine/window/Screen.h"

#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace Tarvish {

struct X11Window {
    /// The window under SDL's; an empty one away from X11.
    static X11Window Of(SDL_Window* window);

    /// The window's size in pixels as the X server has it; a zero size away from X11 or when the server cannot say.
    Screen::Resolution Size() const;
    /// What the X server shows of the window, with an opaque alpha; an empty picture away from X11 or when the server
    /// cannot say. With no compositor that is what is on the display; what lies off it is black.
    Image Picture() const;

    /// Asks the server to tell the window when other windows come to cover it wholly, or no longer do. SDL passes
    /// that on only as a message of the window system's own, which Covered reads.
    void WatchCovering() const;
    /// Whether such a message says that the window is now wholly covered; empty for any other message. A compositor
    /// keeps every window's picture whole, so that under one a window is never covered.
    std::optional<bool> Covered(const SDL_SysWMmsg& message) const;

    /// The connection's `Display*`.
    void* Connection = nullptr;
    unsigned long Id = 0;
};

} // namespace Tarvish
