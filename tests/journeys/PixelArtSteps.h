// Steps that journeys take in the pixel-art editor: pointing at a pixel of the picture, choosing a tool or a swatch,
// and comparing pictures.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "ui/screens/pixelart/DrawPixelGroup.h"

#include <vector>

namespace Tarvish {
class Image;
}

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::PixelArtSteps {

UI::DrawPixelGroup& Editor();
/// The middle of a pixel of the picture on the screen.
Vector2 PixelOnScreen(int x, int y);
void ChooseTool(Player& player, UI::ToolType type);
/// Taps the palette's swatch, and answers its colour.
Color32 ChooseColor(Player& player, int index);
Color32 PixelOf(const Image& picture, int x, int y);
bool SamePixels(const Image& a, const Image& b);
/// The pixels of every frame under way.
std::vector<Image> Frames();

} // namespace Tarvish::Testing::PixelArtSteps
