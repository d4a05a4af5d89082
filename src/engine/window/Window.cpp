#include "engine/window/Window.h"

#include "engine/render/Image.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Frame.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace Tarvish {
namespace {

constexpr Screen::Resolution MinimumSize{320, 240};
/// The desktop that an offscreen window pretends to be on, unless another is pretended.
constexpr Screen::Resolution OffscreenDesktop{1920, 1080};
/// A window can have any size, while many displays list only their own.
constexpr Screen::Resolution CommonSizes[] = {{1024, 768}, {1280, 800},  {1366, 768},
                                              {1600, 900}, {1920, 1080}, {2560, 1440}};

Window* current = nullptr;

const bool hooked = [] {
    Frame::On(Frame::Phase::Present).Add(Forever(), [] {
        if (current) current->Present();
    });
    return true;
}();

bool IsDisplayless(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void StartVideo(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The close button is a request that the game may ask about (Application::CloseRequested), not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const char* noDisplay = "no display was found: start the game from a desktop session";
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Checked first because SDL's probing prints complaints of its own.
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw WindowError(noDisplay);
    if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("no display could be opened: ") + SDL_GetError());
    // SDL falls back to an invisible driver, where the game would seem to hang.
    if (!driverChosen && IsDisplayless(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(noDisplay);
    }
}

/// Nothing is drawn onto the screen with a depth or a stencil (a camera that needs them draws through a picture of its
/// own), so the surface is asked for neither: on a software driver each is another screenful of memory.
void RequestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// At the first call of each GL function the dispatcher asks whether the context is GLX's, and for that looks for the
/// GLX library among those loaded: while it is not, every such call searches the library path for it again, some
/// hundreds of searches through the start. Loaded once, it is found at once; the answer stays the same, since no GLX
/// context is current. Where there is no such library, nothing changes.
void LoadGlxLibrary() {
    [[maybe_unused]] static void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (current) throw WindowError("a window is open already");
    StartVideo(options.Offscreen);
    LoadGlxLibrary();
    std::unique_ptr<Window> window(new Window);
    window->Create(options);
    return window;
}

Window* Window::Current() {
    return current;
}

Screen::Resolution Window::Fit(Screen::Resolution wish, Screen::Resolution desktop, bool turn) {
    if (desktop.Width <= 0 || desktop.Height <= 0 || wish.Width <= 0 || wish.Height <= 0) return wish;
    if (turn && (desktop.Height > desktop.Width) != (wish.Height > wish.Width)) std::swap(wish.Width, wish.Height);
    const double scale = std::min(
        {1.0, static_cast<double>(desktop.Width) / wish.Width, static_cast<double>(desktop.Height) / wish.Height});
    return {std::max(MinimumSize.Width, static_cast<int>(wish.Width * scale)),
            std::max(MinimumSize.Height, static_cast<int>(wish.Height * scale))};
}

void Window::Create(const WindowOptions& requested) {
    _offscreen = IsDisplayless(SDL_GetCurrentVideoDriver());
    WindowOptions options = requested;
    // The display's free area, without the panels that the desktop keeps for itself.
    if (SDL_Rect usable{}; options.FitDesktop && !_offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const Screen::Resolution size =
            Fit({options.Width, options.Height}, {usable.w, usable.h}, options.TurnWithDesktop);
        options.Width = size.Width;
        options.Height = size.Height;
    }
    RequestContextFormat();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.FullScreen && !_offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Offscreen the surface is made at the window's first size and never drawn into, so it is made as small as can
    // be: at the window's size the software driver would keep a screenful of pixels for nothing.
    const int surfaceWidth = _offscreen ? 1 : options.Width, surfaceHeight = _offscreen ? 1 : options.Height;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, surfaceWidth,
                               surfaceHeight, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) throw WindowError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    if (_offscreen) SDL_SetWindowSize(_window, options.Width, options.Height);
    _x11 = X11Window::Of(_window);

    _size = {Screen::Width(), Screen::Height()};
    current = this;
    // SDL cannot resize an offscreen surface, so there the screen is a texture of ours.
    Device::Open(_offscreen ? Device::ScreenKind::Texture : Device::ScreenKind::Window);
    if (!_offscreen) {
        SDL_SetWindowMinimumSize(_window, MinimumSize.Width, MinimumSize.Height);
        _x11.WatchCovering();
    }
    SetVerticalSync(options.VerticalSync);
    RefreshSize();
}

Window::~Window() {
    if (_context) {
        Device::Close();
        SDL_GL_DeleteContext(_context);
        current = nullptr;
    }
    if (_cursor) SDL_FreeCursor(_cursor);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    if (_offscreen || Device::GetScreenKind() == Device::ScreenKind::Texture)
        Device::WaitForPreviousFrame();
    else if (Device::IsOpen())
        SDL_GL_SwapWindow(_window);
}

void Window::RefreshSize() {
    const Screen::Resolution size = DrawableSize();
    if (size.Width > 0 && size.Height > 0 && std::exchange(_size, size) != size) Screen::Resized().Raise();
}

Screen::Resolution Window::DrawableSize() const {
    // SDL takes a request for full screen as done, but on X11 only the window manager does it: without one, or
    // while it has not yet, the window keeps its size. The server knows the size the picture really has.
    if (const Screen::Resolution size = _x11.Size(); size.Width > 0 && size.Height > 0) return size;
    Screen::Resolution size;
    SDL_GL_GetDrawableSize(_window, &size.Width, &size.Height);
    return size;
}

void Window::SetSize(int width, int height, bool fullScreen) {
    if (!_offscreen) SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _pretendsFullScreen = _offscreen && fullScreen;
    if (_pretendsFullScreen)
        SDL_SetWindowSize(_window, DesktopResolution().Width, DesktopResolution().Height);
    else if (!IsFullScreen())
        SDL_SetWindowSize(_window, width, height);
    if (!_offscreen && !IsFullScreen()) KeepOnDisplay();
    RefreshSize();
}

void Window::KeepOnDisplay() {
    // A window that grows, or turns upright, grows from its top left corner: what would then lie past the display's
    // free area, which nothing shows, is brought back onto it, frame and all.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &usable) != 0) return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    SDL_GetWindowSize(_window, &width, &height);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    // Too large for the free area, the window keeps its top left corner on it, where its title bar and close
    // button are.
    const auto within = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    const int keptX = within(x, usable.x + left, usable.x + usable.w - width - right);
    const int keptY = within(y, usable.y + top, usable.y + usable.h - height - bottom);
    if (keptX != x || keptY != y) SDL_SetWindowPosition(_window, keptX, keptY);
}

void Window::SetVerticalSync(bool enabled) {
    if (!_offscreen) SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Window::BringForward() {
    if (_offscreen) return;
    SDL_RestoreWindow(_window);
    SDL_RaiseWindow(_window);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

namespace {

/// SDL's copy of a picture, top row first; null for a picture that is not RGBA.
SDL_Surface* SurfaceOf(const Image& picture) {
    if (picture.IsEmpty() || picture.PixelFormat() != Image::Format::Rgba) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, picture.Row(picture.Height() - 1 - y),
                    picture.Width() * picture.BytesPerPixel());
    }
    return surface;
}

} // namespace

void Window::SetIcon(const Image& picture) {
    if (_offscreen) return;
    SDL_Surface* surface = SurfaceOf(picture);
    if (!surface) return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::SetCursor(const Image& picture, int hotX, int hotY) {
    if (_offscreen) return;
    SDL_Surface* surface = SurfaceOf(picture);
    if (!surface) return;
    ResetCursor();
    _cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    SDL_SetCursor(_cursor);
}

void Window::ResetCursor() {
    if (_cursor) SDL_FreeCursor(std::exchange(_cursor, nullptr)); // SDL goes back to the system's cursor.
}

bool Window::ShowsOwnCursor() const {
    return _cursor && SDL_GetCursor() == _cursor;
}

void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Window::IsFullScreen() const {
    return _pretendsFullScreen || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

float Window::Dpi() const {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &dpi, nullptr) == 0;
    return known && dpi > 0 ? dpi : Screen::DefaultDpi;
}

Screen::Resolution Window::DesktopResolution() const {
    if (_offscreen) return Screen::PretendedDesktop().value_or(OffscreenDesktop);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) != 0) return Screen::DefaultResolution;
    return {mode.w, mode.h};
}

Screen::Resolution Window::RoomOnDisplay() const {
    SDL_Rect usable{};
    if (_offscreen || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0)
        return DesktopResolution();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {std::max(MinimumSize.Width, usable.w - left - right),
            std::max(MinimumSize.Height, usable.h - top - bottom)};
}

std::vector<Screen::Resolution> Window::Resolutions() const {
    const Screen::Resolution desktop = DesktopResolution();
    std::set sizes{desktop};
    for (const Screen::Resolution& size : CommonSizes) {
        if (size.Width <= desktop.Width && size.Height <= desktop.Height) sizes.insert(size);
    }
    const int display = SDL_GetWindowDisplayIndex(_window);
    for (int i = 0; !_offscreen && i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) sizes.insert({mode.w, mode.h});
    }
    return {sizes.begin(), sizes.end()};
}

float Window::PixelScale() const {
    // Both in SDL's terms, which its pointer events share even where they differ from the real window.
    int width = 0;
    int pixels = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    SDL_GL_GetDrawableSize(_window, &pixels, nullptr);
    return width > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(width) : 1;
}

} // namespace Tarvish
