// The story's talk as a player hears it: a tap on the box, or Space on the PC, moves it on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Testing {

class Player;

/// Long enough for a line to have typed itself out.
inline constexpr double TypedOut = 2.5;

/// A tap on the box, or Space on the PC interface.
void PressOnDialogue(Player& player);
/// Lets each line type itself out, then moves on, until the dialogue has said everything.
void HearOut(Player& player);
/// As HearOut, and gives back each line as the player read it in the box; with a shot's name, looks at each line.
std::vector<std::string> HearOutReading(Player& player, std::string_view shot = {});
/// Whether one of the lines read holds the line that the content gives, in the player's language.
bool ReadLine(const std::vector<std::string>& read, std::string_view sourceText);

} // namespace Tarvish::Testing
