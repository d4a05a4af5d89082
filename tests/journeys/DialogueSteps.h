// The story's talk as a player hears it: a tap on the box, or Space on the PC, moves it on.
#pragma once

namespace Tarvish::Testing {

class Player;

/// Long enough for a line to have typed itself out.
inline constexpr double TypedOut = 2.5;

/// A tap on the box, or Space on the PC interface.
void PressOnDialogue(Player& player);
/// Lets each line type itself out, then moves on, until the dialogue has said everything.
void HearOut(Player& player);

} // namespace Tarvish::Testing
