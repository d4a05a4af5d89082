// What makes a figure the prologue's player: it cannot die, it stands unarmed without an outline or a name plate, and a
// soft shadow under its feet keeps it grounded in the dim carriage.
#pragma once

namespace Tarvish {

class PlayerBehavior;

namespace PlayerBehaviorExtension {

void MakePrologueMode(PlayerBehavior& player);

} // namespace PlayerBehaviorExtension
} // namespace Tarvish
