#include "ui/framework/display/OrientationController.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/window/Screen.h"

namespace Tarvish::OrientationController {

namespace {

Owner listener;
RotationLock rotationLock = RotationLock::None;
Orientation applied = Orientation::Landscape;
Orientation target = Orientation::Landscape;
Orientation allowed = Orientation::Landscape;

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
    if (mustTurn && Platform::Instance().SupportPortrait() && !Screen::IsFullScreen())
        Screen::SetResolution(Screen::Height(), Screen::Width());
}

Orientation AllowedOrientation() {
    return allowed;
}

} // namespace Tarvish::OrientationController
