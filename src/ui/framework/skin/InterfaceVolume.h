// The interface's own volume, by which every interface sound plays: the device keeps it, and the settings' effects
// volume sets it, since the interface's sounds are effects to the player.
#pragma once

namespace Tarvish::UISound {

/// From 0 to 1: read once from the device's preference "Sound" (1 when it has none) and kept. At 0.01 or less no
/// interface sound is started at all.
float Volume();
/// Stores it when it changed, and the interface's sounds follow at once.
void SetVolume(float volume);
/// The next use reads the preference afresh, as after the stored preferences were replaced.
void ForgetVolume();

} // namespace Tarvish::UISound
