// Which ways up the display may be held, and the locks that keep it from turning while it would do harm.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::OrientationController {

ENUM(Orientation, Landscape, Portrait, AutoRotation);
FLAGS_ENUM(RotationLock, None = 0, Loading = 1, UI = 2, Battle = 4);

/// Has every start of the game manager release the locks and apply the orientation that the settings ask for.
void InstallEvent();

/// While any lock is held, a display that turns freely keeps its present shape.
void LockRotation(RotationLock flag);
void UnlockRotation(RotationLock flag);

void SetTargetOrientation(Orientation orientation, bool update);
/// Nothing happens for the orientation that is in force already.
void SetOrientation(Orientation orientation);
/// Sets the shapes that the display may take.
void SetAutorotateProperty(Orientation orientation);
Orientation AllowedOrientation();
/// The shape the screen has now: `Portrait` when it is at least as tall as it is wide.
Orientation PresentShape();

} // namespace Tarvish::OrientationController
