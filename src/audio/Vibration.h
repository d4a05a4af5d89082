// Makes a handheld device vibrate.
#pragma once

namespace Tarvish::Vibration {

/// Content names a haptic pattern by its number.
enum class Id { None = -1 };

/// Every pattern feels the same.
void Vibrate(Id pattern);

} // namespace Tarvish::Vibration
