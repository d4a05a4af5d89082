// The size of the window and that of full screen, each remembered on the device.
#pragma once

#include "ui/framework/display/ScreenSize.h"

#include <vector>

namespace Tarvish::ScreenInfo {

inline constexpr const char* WindowSaveKey = "LastWindowScreenSize";
inline constexpr const char* FullSaveKey = "LastFullScreenSize";

/// Reads the remembered sizes, and starts to follow the window.
void Init();
/// Stops following it.
void Shutdown();

/// Changes to the other mode, at the size that it had last.
void SetScreenMode(bool fullScreen);
void ToggleScreenMode();

ScreenSize GetCurrentScreenSize();
void SetScreenSize(ScreenSize size);
/// False for a text that is no size.
bool SetScreenSize(std::string_view text);
std::vector<ScreenSize> GetAvailableScreenSizes();

} // namespace Tarvish::ScreenInfo
