// What journeys check of item icons on the screen: that a grid's icon shows its picture in the very frame its popup
// first shows, and not a blank slot.
#pragma once

#include <string_view>

namespace Tarvish {
class Image;
class Node;
} // namespace Tarvish

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::IconSteps {

/// Whether the middle of the widget's area on the screenshot holds a picture rather than one flat colour.
bool ShowsPicture(const Image& shot, const Node& widget);
/// Looks at the screen, saving it under that name, and expects every item icon shown below the widget to show its
/// picture.
void ExpectIconsShown(Player& player, std::string_view widget, std::string_view look);

} // namespace Tarvish::Testing::IconSteps
