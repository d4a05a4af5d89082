#include "engine/app/Application.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/Input.h"
#include "engine/io/HttpClient.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <ranges>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace Tarvish::Application {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// A calendar clock that is further off than this has been set, or the machine has slept.
constexpr double CalendarTolerance = 2;

std::atomic<bool> quitRequested = false;
bool focused = true;
bool minimised = false;
/// Wholly under other windows, with no compositor to keep its picture: nothing drawn there is seen.
bool covered = false;
int targetFrameRate = 60;
bool resting = false;

bool HasDisplay() {
    return Window::Current() && !Window::Current()->IsOffscreen();
}

bool IsUnseen() {
    return minimised || covered;
}

void SetMinimised(bool value) {
    if (std::exchange(minimised, value) != value) Paused().Raise(minimised);
}

void RequestClose() {
    if (!CloseRequested().HasSubscribers()) return Quit();
    // Closed from the desktop's list of programs while nobody sees it, the game would ask where nobody sees.
    if (IsUnseen()) Window::Current()->BringForward();
    CloseRequested().Raise();
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: return RequestClose();
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Window::Current()->RefreshSize();
    // The offscreen driver's window is never the desktop's, whatever it says of its focus.
    case SDL_WINDOWEVENT_FOCUS_GAINED: return HasDisplay() ? SetFocused(true) : void();
    case SDL_WINDOWEVENT_FOCUS_LOST: return HasDisplay() ? SetFocused(false) : void();
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
    }
}

void PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else if (event.type == SDL_SYSWMEVENT)
            covered = Window::Current()->CoveredBy(*event.syswm.msg).value_or(covered);
        else
            Input::ReportDeviceEvent(event);
    }
    // A window manager that grants full screen late, or not at all, sends SDL nothing it would report.
    if (HasDisplay()) Window::Current()->RefreshSize();
}

/// Sleeps until then, or until the desktop has an event for the program, which it leaves queued.
void AwaitEventUntil(Clock::time_point until) {
    if (!HasDisplay()) return std::this_thread::sleep_until(until);
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<long>(left, 1))) == 1) return;
    }
}

double CalendarNow() {
    return Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Decoded pictures and mesh data are blocks of megabytes that live only until they are uploaded. The allocator would
/// otherwise raise its threshold to their size after the first is freed, and keep the later ones' pages resident.
constexpr int LargeBlockBytes = 1 << 20;

/// A fixed threshold for large blocks also fixes the one for giving back the free end of the heap, at 128 KB. The
/// software driver's threads take a few megabytes of small blocks for each frame's scene and free them all when the
/// next begins, so whenever those blocks lay at the heap's end it was given back and taken again every frame, each of
/// its pages faulted in and cleared anew: hundreds of faults a frame on the busy island, more than a millisecond of the
/// main thread's, in some runs and not in others. The busy island's scene fits under this; twice as much kept the built
/// island's highest memory some megabytes higher, and half of it still let the scene go in some runs.
constexpr int KeptFreeEndBytes = 4 * LargeBlockBytes;

/// Set as the program starts, before the worker pool, the window or the saves read ahead start threads: each thread
/// that allocates would otherwise be given a heap of its own, which keeps what that thread freed for itself alone. The
/// decoding workers and the software driver's threads left some twenty megabytes resident that way, for the few
/// blocks that they allocate at once.
const bool allocatorSet = [] {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptFreeEndBytes);
    mallopt(M_ARENA_MAX, 1);
    return true;
}();

} // namespace

void Start() {
    quitRequested = false;
    covered = false;
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { Quit(); });
    if (!HasDisplay()) return;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    Input::SetTextEntry(false);
    Audio::OpenDevice();
}

void RunFrame(double seconds) {
    if (Window::Current()) PumpEvents();
    // Nobody sees a minimised or covered window: its frames go on, since friends may be visiting, but draw nothing.
    const bool unseen = IsUnseen() && !Graphics::IsSuspended();
    if (unseen) Graphics::SetEnabled(false);
    Frame::Step(seconds); // Its last phase shows the frame.
    if (unseen) Graphics::SetEnabled(true);
}

void Run(double maxSeconds) {
    const auto start = Clock::now();
    const double calendarOffset = Time::Unix() - CalendarNow(); // A test may have moved the clock on.
    auto due = start;
    for (auto previous = start; !quitRequested && Duration(previous - start).count() < maxSeconds;) {
        const auto now = Clock::now();
        const double seconds = Duration(now - std::exchange(previous, now)).count();
        const double calendar = CalendarNow() + calendarOffset - seconds;
        if (std::abs(calendar - Time::Unix()) > CalendarTolerance) Time::SetUnix(calendar);
        RunFrame(seconds);
        const bool slow = resting || IsUnseen();
        const int rate =
            slow && (targetFrameRate <= 0 || targetFrameRate > RestingFrameRate) ? RestingFrameRate : targetFrameRate;
        if (rate <= 0) continue;
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, now);
        if (slow)
            AwaitEventUntil(due);
        else
            std::this_thread::sleep_until(due);
    }
}

void Stop() {
    Quitting().Raise();
    Templates::Forget();
    Scene::Clear();
    Audio::CloseDevice();
    PreferenceStore::Save();
}

void Quit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

Event<>& Quitting() {
    static Event<> quitting;
    return quitting;
}

Event<>& CloseRequested() {
    static Event<> requested;
    return requested;
}

bool IsFocused() {
    return focused;
}

void SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    if (!focused) {
        Input::Inject::ReleaseAll();
        PreferenceStore::Save();
    }
    FocusChanged().Raise(focused);
}

Event<bool>& FocusChanged() {
    static Event<bool> changed;
    return changed;
}

bool IsMinimised() {
    return minimised;
}

bool IsCovered() {
    return covered;
}

Event<bool>& Paused() {
    static Event<bool> paused;
    return paused;
}

void SetResting(bool isResting) {
    resting = isResting;
}

bool IsResting() {
    return resting;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return targetFrameRate;
}

namespace {

/// Whether the system has something to open a page with. On a Linux desktop the page goes to the desktop's opener,
/// and the call succeeds once it has started another process, whether or not that found the opener: a machine
/// without one would show nothing and say nothing.
bool HasPageOpener() {
#if defined(__linux__) && !defined(__ANDROID__)
    constexpr std::string_view Opener = "xdg-open";
    const char* path = std::getenv("PATH");
    for (const auto folder : std::views::split(std::string_view(path ? path : ""), ':')) {
        const std::string_view name(folder.begin(), folder.end());
        if (!name.empty() && access((std::filesystem::path(name) / Opener).c_str(), X_OK) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

bool CanOpenPages() {
    return HasDisplay() && HasPageOpener();
}

bool OpenUrl(const std::string& url) {
    return HttpClient::IsWebAddress(url) && CanOpenPages() && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace Tarvish::Application
