// The texts that a chat line shows. Names and lines come from other players: they are cut to a bound and escaped, so
// that nothing they typed can style, resize or link the label.
#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Tarvish::Logic::Social {
class ChatStruct;
}

namespace Tarvish::ChatLineText {

/// In code points.
inline constexpr std::size_t MaxNameLength = 24;
/// A line in the list wraps to show all that was said, up to the bound of any text the game shows in one piece.
inline constexpr std::size_t MaxTextLength = 2500;
/// A bubble over a speaker is glanced at: a longer line is cut there, and read whole in the chat window.
inline constexpr std::size_t MaxBubbleLength = 200;

/// Safe markup for what another player wrote.
std::string Outside(std::string_view text, std::size_t maxLength);
/// Whether the text shows anything besides markup, icons and spaces.
bool HasCharacter(std::string_view text);
/// The speaker's name, coloured; empty when the line has none.
std::string Name(const Logic::Social::ChatStruct& chat);
/// The line's text, coloured by its kind.
std::string Text(Logic::Social::ChatStruct& chat);
/// The line's text in that colour.
std::string Text(Logic::Social::ChatStruct& chat, Color color);
/// The line's text, greyed while the player's own line is on its way to the chat server; a kind without a colour of
/// its own takes the plain one.
std::string SentText(Logic::Social::ChatStruct& chat, Color plain = Colors::White);
/// What follows the text of the player's own line that has not been said: that it is on its way, or that it was not
/// sent; empty once said. A size of 0 keeps the label's own.
std::string DeliveryNote(const Logic::Social::ChatStruct& chat, Color noteColor, int size);
/// "Name text", as the line lists and bubbles show it.
std::string Line(Logic::Social::ChatStruct& chat);

} // namespace Tarvish::ChatLineText
