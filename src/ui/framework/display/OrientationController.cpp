#include "ui/framework/display/OrientationController.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <optional>

namespace Tarvish::OrientationController {

namespace {

Owner listener;
RotationLock rotationLock = RotationLock::None;
Orientation applied = Orientation::Landscape;
Orientation target = Orientation::Landscape;
Orientation allowed = Orientation::Landscape;

// The size a turned window was asked for, and the smaller one it was given to stay on the monitor; turned back, it
// takes its old size again.
struct Fitted {
    Screen::Resolution Wanted, Given;
};
std::optional<Fitted> fitted;

// A window's sides exchanged, shrunk alike when the monitor is too small for them.
Screen::Resolution TurnedWindow() {
    const Screen::Resolution present{Screen::Width(), Screen::Height()};
    const Screen::Resolution base = fitted && fitted->Given == present ? fitted->Wanted : present;
    const Screen::Resolution wanted{base.Height, base.Width};
    Screen::Resolution given = wanted;
    const Screen::Resolution desktop = Screen::DesktopResolution();
    if (Window::Current() && !Window::Current()->IsOffscreen() && desktop.Width > 0 && desktop.Height > 0) {
        const double scale = std::min({1.0, static_cast<double>(desktop.Width) / wanted.Width,
                                       static_cast<double>(desktop.Height) / wanted.Height});
        given = {static_cast<int>(wanted.Width * scale), static_cast<int>(wanted.Height * scale)};
    }
    fitted = Fitted{wanted, given};
    return given;
}

Orientation PresentShape() {
    return Screen::Height() >= Screen::Width() ? Orientation::Portrait : Orientation::Landscape;
}

void SetLocks(RotationLock locks) {
    rotationLock = locks;
    if (GameManager::IsPrologueMode || applied != Orientation::AutoRotation) return;
    SetAutorotateProperty(locks == RotationLock::None ? Orientation::AutoRotation : PresentShape());
}

} // namespace

void InstallEvent() {
    listener.LapseCallbacks();
    applied = allowed = Orientation::Landscape;
    GameManager::Started.Add(&listener, [] {
        rotationLock = RotationLock::None;
        SetOrientation(target);
    });
}

void LockRotation(RotationLock flag) {
    SetLocks(rotationLock | flag);
}

void UnlockRotation(RotationLock flag) {
    SetLocks(rotationLock & ~flag);
}

void SetTargetOrientation(Orientation orientation, bool update) {
    target = orientation;
    if (update) SetOrientation(orientation);
}

void SetOrientation(Orientation orientation) {
    if (std::exchange(applied, orientation) != orientation) SetAutorotateProperty(orientation);
}

void SetAutorotateProperty(Orientation orientation) {
    allowed = orientation;
    // A window has no sensor to obey: it turns by exchanging its sides.
    const bool mustTurn = orientation != Orientation::AutoRotation && orientation != PresentShape();
    if (mustTurn && Platform::Instance().SupportPortrait() && !Screen::IsFullScreen()) {
        const Screen::Resolution turned = TurnedWindow();
        Screen::SetResolution(turned.Width, turned.Height);
    }
}

Orientation AllowedOrientation() {
    return allowed;
}

} // namespace Tarvish::OrientationController
