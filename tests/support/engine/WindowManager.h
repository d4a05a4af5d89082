// What a desktop's window manager tells a window, told as it does: the virtual display of a journey has no window
// manager of its own.
#pragma once

#include "engine/window/X11Window.h"

namespace Tarvish::Testing::WindowManager {

/// The press of the close button on the window's frame. False for a window that is not on an X server.
bool PressCloseButton(const X11Window& window);
/// Minimises the window, or brings it back, as the window manager marks it on the window.
bool SetMinimised(const X11Window& window, bool minimised);
/// Gives the window the keyboard's focus, or takes it away to the desktop, as switching to another program does.
bool SetFocused(const X11Window& window, bool focused);
/// Starts listening on the display's root, as a window manager does, for what windows ask of the desktop.
bool ListenForRequests(const X11Window& window);
/// Whether the window has asked, since the listening began, to be brought forward with the focus.
bool WasAskedToActivate(const X11Window& window);
/// Lays another program's window over the whole of the window, or takes it away again.
bool SetCovered(const X11Window& window, bool covered);
/// The frame that the window manager draws round the window, as it tells the window of it: its sides' widths in
/// pixels.
bool SetFrame(const X11Window& window, int top, int left, int bottom, int right);
/// The size of the icon that the window gives the desktop to show for it; zero without one.
Screen::Resolution IconSize(const X11Window& window);

} // namespace Tarvish::Testing::WindowManager
