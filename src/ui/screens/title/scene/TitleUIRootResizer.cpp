/*
 * Gives the interface's root the size that the platform names for the current orientation, then
 * raises ScreenResized. A further change of the screen while the routine is still under way stops
 * it and starts it anew.
 */
#include "ui/screens/title/scene/TitleUIRootResizer.h"

#include "app/platform/DeviceInfo.h"
#include "app/platform/Platform.h"
#include "engine/math/Scalar.h"
#include "engine/window/Screen.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleUIRootResizer, _root);

void TitleUIRootResizer::AddOnScreenResized(const Owner* owner, const std::function<void()>& handler) {
    if (!handler) return;
    ScreenResized.Add(owner, handler);
    handler();
}

bool TitleUIRootResizer::IsPortrait() {
    return Platform::Instance().SupportPortrait() && Screen::Width() < Screen::Height();
}

Rect TitleUIRootResizer::GetSafeRect() {
    const Rect& safe = DeviceInfo::SafeRect;
    // Portrait swaps the axes: a rect with X 0.05, Y 0, width 0.9 and height 1 becomes X 0, Y
    // 0.05, width 1 and height 0.9.
    return IsPortrait() ? Rect{safe.Y, safe.X, safe.Height, safe.Width} : safe;
}

int TitleUIRootResizer::ScreenWidth() {
    return RoundToInt(Screen::Width() / UIRoot::PixelDensity());
}

int TitleUIRootResizer::ScreenHeight() const {
    return _root->ActiveHeight();
}

void TitleUIRootResizer::OnAwake() {
    Screen::Resized().Add(this, &TitleUIRootResizer::OnScreenChanged);
    OnScreenChanged();
}

void TitleUIRootResizer::OnScreenChanged() {
    _resizing.Stop();
    _resizing = StartRoutine(CoResize());
}

Routine TitleUIRootResizer::CoResize() {
    std::optional<Platform::InterfaceSize> size;
    while (!(size = Platform::Instance().GetScreenResolution(IsPortrait()))) co_await NextFrame();
    _root->ManualWidth = size->Width;
    _root->ManualHeight = size->Height;
    _root->UpdateScale();

    // The anchors follow a frame after the new scale, and the handlers come last, so they lay out
    // against updated anchors.
    co_await NextFrame();
    UIUtility::UpdateAnchors(_root->GetNode());
    ScreenResized.Raise();
}

} // namespace Tarvish
