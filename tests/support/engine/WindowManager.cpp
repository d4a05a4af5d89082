#include "support/engine/WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace Tarvish::Testing::WindowManager {

bool PressCloseButton(const X11Window& window) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return false;
    // The message of the protocol that the window took part in when it was made, as the window manager sends it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.Id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window.Id, False, NoEventMask, &event) != 0;
    XFlush(display);
    return sent;
}

bool SetMinimised(const X11Window& window, bool minimised) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return false;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    XChangeProperty(display, window.Id, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hidden), minimised ? 1 : 0);
    XFlush(display);
    return true;
}

bool SetFocused(const X11Window& window, bool focused) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return false;
    // Focus given to nothing is what the window sees when another program takes it.
    XSetInputFocus(display, focused ? window.Id : None, RevertToNone, CurrentTime);
    XFlush(display);
    return true;
}

bool SetFrame(const X11Window& window, int top, int left, int bottom, int right) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return false;
    const long extents[] = {left, right, top, bottom};
    XChangeProperty(display, window.Id, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
    XFlush(display);
    return true;
}

namespace {

/// The other program, with a connection of its own, and its window while it has one.
struct Cover {
    ::Display* Connection = nullptr;
    ::Window Id = 0;
};

Cover& TheCover() {
    static Cover cover;
    return cover;
}

void TakeCoverAway() {
    Cover& cover = TheCover();
    if (!cover.Connection) return;
    XDestroyWindow(cover.Connection, cover.Id);
    XCloseDisplay(cover.Connection);
    cover = {};
}

} // namespace

namespace {

/// The window manager's ear, with a connection of its own, and whom it heard ask to be brought forward.
struct Listener {
    ::Display* Connection = nullptr;
    std::vector<::Window> Activated;
};

Listener& TheListener() {
    static Listener listener;
    return listener;
}

} // namespace

bool ListenForRequests(const X11Window& window) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return false;
    Listener& listener = TheListener();
    if (listener.Connection) XCloseDisplay(listener.Connection);
    listener = {.Connection = XOpenDisplay(DisplayString(display))};
    if (!listener.Connection) return false;
    // What a window asks of the desktop is sent to the root for those who listen to its children.
    XSelectInput(listener.Connection, DefaultRootWindow(listener.Connection), SubstructureNotifyMask);
    XSync(listener.Connection, False);
    return true;
}

bool WasAskedToActivate(const X11Window& window) {
    Listener& listener = TheListener();
    if (!listener.Connection) return false;
    const Atom activate = XInternAtom(listener.Connection, "_NET_ACTIVE_WINDOW", False);
    XSync(listener.Connection, False);
    while (XPending(listener.Connection) > 0) {
        XEvent event{};
        XNextEvent(listener.Connection, &event);
        if (event.type == ClientMessage && event.xclient.message_type == activate)
            listener.Activated.push_back(event.xclient.window);
    }
    return std::ranges::find(listener.Activated, window.Id) != listener.Activated.end();
}

bool SetCovered(const X11Window& window, bool covered) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return false;
    TakeCoverAway();
    if (!covered) return true;
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!XGetWindowAttributes(display, window.Id, &attributes) ||
        !XTranslateCoordinates(display, window.Id, attributes.root, 0, 0, &x, &y, &child))
        return false;
    Cover& cover = TheCover();
    cover.Connection = XOpenDisplay(DisplayString(display));
    if (!cover.Connection) return false;
    // A margin on each side, as another program's window is rarely the very size of the game's.
    constexpr int Margin = 8;
    const int screen = DefaultScreen(cover.Connection);
    cover.Id = XCreateSimpleWindow(cover.Connection, RootWindow(cover.Connection, screen), x - Margin, y - Margin,
                                   attributes.width + 2 * Margin, attributes.height + 2 * Margin, 0, 0,
                                   WhitePixel(cover.Connection, screen));
    XMapRaised(cover.Connection, cover.Id);
    XSync(cover.Connection, False);
    return true;
}

Screen::Resolution IconSize(const X11Window& window) {
    auto* display = static_cast<::Display*>(window.Connection);
    if (!display || window.Id == 0) return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The first two numbers of the property are the first picture's width and height.
    const bool read = XGetWindowProperty(display, window.Id, XInternAtom(display, "_NET_WM_ICON", False), 0, 2, False,
                                         XA_CARDINAL, &type, &format, &count, &left, &data) == Success;
    Screen::Resolution size;
    if (read && data && format == 32 && count == 2) {
        const auto* numbers = reinterpret_cast<const unsigned long*>(data);
        size = {static_cast<int>(numbers[0]), static_cast<int>(numbers[1])};
    }
    if (data) XFree(data);
    return size;
}

} // namespace Tarvish::Testing::WindowManager
