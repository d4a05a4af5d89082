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

// A window has no sensor to obey: it turns by exchanging its sides, and whoever resizes it changes its shape.
bool TurnsByItsSides() {
    return Platform::Instance().SupportPortrait() && !Screen::IsFullScreen();
}

// A window's sides exchanged, shrunk alike when the monitor is too small for them.
Screen::Resolution TurnedWindow() {
    const Screen::Resolution present{Screen::Width(), Screen::Height()};
    const Screen::Resolution base = fitted && fitted->Given == present ? fitted->Wanted : present;
    const Screen::Resolution wanted{base.Height, base.Width};
    Screen::Resolution given = wanted;
    // Turned, the window must still lie whole on the display: within its free area, frame and all.
    const Screen::Resolution desktop =
        Window::Current() ? Window::Current()->RoomOnDisplay() : Screen::DesktopResolution();
    if (Window::Current() && !Window::Current()->IsOffscreen() && desktop.Width > 0 && desktop.Height > 0) {
        const double scale = std::min({1.0, static_cast<double>(desktop.Width) / wanted.Width,
                                       static_cast<double>(desktop.Height) / wanted.Height});
        given = {static_cast<int>(wanted.Width * scale), static_cast<int>(wanted.Height * scale)};
    }
    fitted = Fitted{wanted, given};
    return given;
}

void SetLocks(RotationLock locks) {
    rotationLock = locks;
    if (GameManager::IsPrologueMode || applied != Orientation::AutoRotation) return;
    SetAutorotateProperty(locks == RotationLock::None ? Orientation::AutoRotation : PresentShape());
}

} // namespace

void InstallEvent() {
    listener.LapseCallbacks();
    // A window starts in the shape it opened in, which need not be lying.
    applied = allowed = TurnsByItsSides() ? PresentShape() : Orientation::Landscape;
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
    // A window may have been resized since a shape was last applied to it: the shape it has is the one in force.
    if (TurnsByItsSides() && applied != Orientation::AutoRotation) applied = PresentShape();
    if (std::exchange(applied, orientation) != orientation) SetAutorotateProperty(orientation);
}

void SetAutorotateProperty(Orientation orientation) {
    allowed = orientation;
    // A window turns only to the shape the player chose: forced into lying for a while, as by the prologue, an upright
    // window would shrink to a strip a third of its height, so it keeps the shape the player sees and the layouts
    // follow it.
    const bool mustTurn =
        orientation != Orientation::AutoRotation && orientation != PresentShape() && orientation == target;
    if (mustTurn && TurnsByItsSides()) {
        const Screen::Resolution turned = TurnedWindow();
        Screen::SetResolution(turned.Width, turned.Height);
    }
}

Orientation PresentShape() {
    return Screen::Height() >= Screen::Width() ? Orientation::Portrait : Orientation::Landscape;
}

Orientation AllowedOrientation() {
    return allowed;
}

} // namespace Tarvish::OrientationController
