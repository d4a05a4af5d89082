// The rule of a character's name: the creator's name page holds the player's typing to it, and a host holds to it the
// names that visitors bring, which everybody on the island is shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvish::PlayerNames {

/// In code points: the name field takes no more, and a name with a letter of no alphabet half as many.
inline constexpr std::size_t MaxLetters = 20;
inline constexpr std::size_t MaxSyllables = 10;

/// Without the signs of markup and with single blanks; at most MaxSyllables characters if any is not of an alphabet.
std::string Tidy(std::string name);
/// Whether it has a letter without case, as those of Korean, Chinese and Japanese are.
bool HasSyllables(std::string_view text);
/// The rules that the name page's help states and that only the host holds a new character's name to.
enum class Fault {
    None,
    Empty,
    /// A sign other than '-' and '.'.
    Sign,
    /// Longer than MaxLetters, or than MaxSyllables if it has a letter of no alphabet.
    Length,
    /// A blank or a sign as its first or last character.
    Ends,
    /// More than one blank.
    Blanks,
    SignsInARow,
};
Fault FaultOf(std::string_view name);
/// A name as the name page would have let it be confirmed: tidy, without blanks at its ends, and no longer than the
/// name field takes. Empty when nothing of it is left.
std::string Fit(std::string name);

} // namespace Tarvish::PlayerNames
