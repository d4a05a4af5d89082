// What the lists of the grow cage and the taming cage share in their headers: how many places are taken of how many,
// and the help that the question mark in the title gives.
#pragma once

#include <string>

namespace Tarvish {

class UILabel;

namespace CageListHeader {

/// "{0} / {1}", the places taken in yellow and all of them in light grey.
std::string CapacityText(int taken, int size);
/// The title's text with its question mark.
std::string TitleText();
/// Shows the help beside the question mark in the title, or where a tooltip goes without one.
void ShowHelp(UILabel& title, const std::string& text);

} // namespace CageListHeader
} // namespace Tarvish
