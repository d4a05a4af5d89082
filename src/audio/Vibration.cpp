/*
 * Buzzes the current handset for a tenth of a second per call.
 */
#include "audio/Vibration.h"

#include "engine/app/Handset.h"

namespace Tarvish::Vibration {

void Vibrate(Id) {
    constexpr float Seconds = 0.1f;
    Handset::Current().Vibrate(Seconds);
}

} // namespace Tarvish::Vibration
