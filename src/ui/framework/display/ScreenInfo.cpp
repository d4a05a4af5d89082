/*
 * Holds the last size of the window, the last size of full screen and the current size. Sizes
 * asked for by code go through Apply, which records them and then sets the resolution; a window
 * that has been resized comes in through the listener and is merely recorded. The sizes are zero
 * until Init has run.
 */
#include "ui/framework/display/ScreenInfo.h"

#include "app/Preferences.h"
#include "app/settings/ConfigInstance.h"
#include "engine/base/Owner.h"
#include "engine/window/Screen.h"

#include <algorithm>

namespace Tarvish::ScreenInfo {

namespace {

Owner listener;
ScreenSize lastWindowScreenSize;
ScreenSize lastFullScreenSize;
ScreenSize currentScreenSize;

ScreenSize& LastSize(bool fullScreen) {
    return fullScreen ? lastFullScreenSize : lastWindowScreenSize;
}

ScreenSize Load(const char* key, Screen::Resolution display) {
    // A missing, unreadable or non-positive entry falls back to the given size, so a stored "0 x
    // 0" is not used.
    const auto stored = ScreenSize::FromString(Preferences::GetString(key, ""));
    return stored && stored->Width > 0 && stored->Height > 0 ? *stored : ScreenSize{display.Width, display.Height};
}

/// The mode is that which the size is meant for; the screen may not have reached it yet.
void MakeCurrent(ScreenSize size, bool fullScreen) {
    // An unchanged size ends here and writes nothing to the preferences or the settings.
    if (std::exchange(currentScreenSize, size) == size) return;
    LastSize(fullScreen) = size;
    Preferences::SetString(fullScreen ? FullSaveKey : WindowSaveKey, size.ToString());
    ConfigInstance::UpdateValue("resolution_pc", size.ToString());
}

void Apply(ScreenSize size, bool fullScreen) {
    // Recording comes first, so that a resize event reporting this same size finds nothing left to
    // change.
    MakeCurrent(size, fullScreen);
    Screen::SetResolution(size.Width, size.Height, fullScreen);
}

} // namespace

void Init() {
    // In full screen the present width and height say nothing about the window, so the default
    // resolution stands in for them.
    lastWindowScreenSize =
        Load(WindowSaveKey, Screen::IsFullScreen() ? Screen::DefaultResolution
                                                   : Screen::Resolution{Screen::Width(), Screen::Height()});
    lastFullScreenSize = Load(FullSaveKey, Screen::DesktopResolution());
    currentScreenSize = LastSize(Screen::IsFullScreen());
    // Dropping the earlier subscription lets Init run again without a second listener.
    listener.LapseCallbacks();
    Screen::Resized().Add(&listener, [] {
        if (!Screen::IsFullScreen()) MakeCurrent({Screen::Width(), Screen::Height()}, false);
    });
}

void Shutdown() {
    listener.LapseCallbacks();
}

void SetScreenMode(bool fullScreen) {
    if (Screen::IsFullScreen() != fullScreen) Apply(LastSize(fullScreen), fullScreen);
}

void ToggleScreenMode() {
    ConfigInstance::ChangeValue("screen_mode", Screen::IsFullScreen() ? "window" : "fullscreen");
}

ScreenSize GetCurrentScreenSize() {
    return currentScreenSize;
}

void SetScreenSize(ScreenSize size) {
    Apply(size, Screen::IsFullScreen());
}

bool SetScreenSize(std::string_view text) {
    const auto size = ScreenSize::FromString(text);
    if (!size || size->Width <= 0 || size->Height <= 0) return false;
    SetScreenSize(*size);
    return true;
}

std::vector<ScreenSize> GetAvailableScreenSizes() {
    std::vector<ScreenSize> sizes;
    for (const Screen::Resolution& resolution : Screen::Resolutions()) {
        const ScreenSize size{resolution.Width, resolution.Height};
        // A size that is listed again is skipped, and the first occurrences keep their order.
        if (size.IsAvailable() && std::ranges::count(sizes, size) == 0) sizes.push_back(size);
    }
    return sizes;
}

} // namespace Tarvish::ScreenInfo
