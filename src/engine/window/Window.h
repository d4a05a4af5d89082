// The application's window and its OpenGL ES 3 context. At most one is open at a time.
#pragma once

#include "engine/window/Screen.h"
#include "engine/window/X11Window.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;

namespace Tarvish {

class Image;

struct WindowOptions {
    std::string Title = "Tarvish";
    int Width = Screen::DefaultResolution.Width;
    int Height = Screen::DefaultResolution.Height;
    bool FullScreen = false;
    bool VerticalSync = true;
    /// Draws with a real context but needs no display.
    bool Offscreen = false;
    /// The size is only a wish, as on a first start: on a display that it does not fit, the window shrinks to fit,
    /// keeping its shape.
    bool FitDesktop = false;
    /// With FitDesktop, the window also stands as the display does: upright on an upright display.
    bool TurnWithDesktop = false;
};

/// Its message is one line meant for the player.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Window {
public:
    /// The size for a window wished at `wish` on a display whose free area is `desktop` (see WindowOptions).
    static Screen::Resolution Fit(Screen::Resolution wish, Screen::Resolution desktop, bool turn);
    /// Starts SDL's video subsystem; throws WindowError when there is no display or no GL.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    /// The open window, or null.
    static Window* Current();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Shows the frame just drawn; the frame does this in its Present phase.
    void Present();
    /// Brings Screen up to date with the window; the event pump calls it every frame, since the window manager may
    /// resize the window without SDL noticing.
    void RefreshSize();

    void SetSize(int width, int height, bool fullScreen);
    void SetVerticalSync(bool enabled);
    void SetTitle(const std::string& title);
    /// Asks the desktop to show the window again if it is minimised, over the others, and to give it the focus.
    void BringForward();
    /// What the desktop shows for the game beside its title and among its running programs.
    void SetIcon(const Image& picture);
    /// The hot spot is measured from the picture's top-left corner.
    void SetCursor(const Image& picture, int hotX, int hotY);
    void ResetCursor();
    void SetCursorVisible(bool visible);
    /// Whether the pointer over the window is the picture given to SetCursor rather than the system's own.
    bool ShowsOwnCursor() const;

    bool IsOffscreen() const { return _offscreen; }
    bool IsFullScreen() const;
    float Dpi() const;
    Screen::Resolution Size() const { return _size; }
    Screen::Resolution DesktopResolution() const;
    /// The largest picture that the window can have and still lie whole on the display's free area, its frame with
    /// it: the desktop's size where that is not known.
    Screen::Resolution RoomOnDisplay() const;
    std::vector<Screen::Resolution> Resolutions() const;
    /// Pixels for each unit of SDL's pointer coordinates.
    float PixelScale() const;
    SDL_Window* Native() const { return _window; }
    /// What the display shows of the window, as its server has it; empty offscreen.
    Image Shown() const { return _x11.Picture(); }
    /// Whether a message of the window system says that other windows now cover this one wholly; empty for others.
    std::optional<bool> CoveredBy(const SDL_SysWMmsg& message) const { return _x11.Covered(message); }

private:
    Window() = default;
    void Create(const WindowOptions& options);
    /// Moves the window so that it lies whole on the display's free area, as far as it fits there.
    void KeepOnDisplay();
    /// What the picture really has, even where SDL believes otherwise.
    Screen::Resolution DrawableSize() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    SDL_Cursor* _cursor = nullptr;
    Screen::Resolution _size;
    bool _offscreen = false;
    bool _pretendsFullScreen = false;
    X11Window _x11;
};

} // namespace Tarvish
