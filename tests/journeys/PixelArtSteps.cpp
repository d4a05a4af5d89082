/*
 * Works the pixel-art editor by tapping where its controls and pixels stand on the screen, then
 * reads the results back from its state. The steps that touch the editor find it anew through the
 * UI manager, so its screen must exist before they are called. The comparisons need only the
 * images handed to them.
 */
#include "journeys/PixelArtSteps.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "support/client/journey/Player.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pixelart/ColorSelectorWidget.h"
#include "ui/screens/pixelart/DrawPixelListWidget.h"
#include "ui/screens/pixelart/DrawableCanvas.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <cstring>

namespace Tarvish::Testing::PixelArtSteps {
namespace {

// The pause lets the tap take effect before a caller reads the result.
void ClickNode(Player& player, const Node& node) {
    player.ClickAt(Player::CenterOf(node));
    player.Wait(0.2);
}

} // namespace

UI::DrawPixelGroup& Editor() {
    return *UIManager::FindScript<UI::DrawPixelGroup>();
}

// The half moves the point from a pixel's corner to its middle. With 16 pixels across a box 160
// wide a cell is 10, so x = 3 lands 35 from the box's edge.
Vector2 PixelOnScreen(int x, int y) {
    const UI::DrawableCanvas& canvas = *Editor().Canvas();
    const Node& picture = *canvas.GetNode()->FindDescendant("Picture");
    const Box2 box = picture.Get<UITexture>()->LocalBox();
    const Vector2 cell = box.Size() / Vector2(canvas.Canvas()->Width(), canvas.Canvas()->Height());
    return NodeSpace::ToScreen(picture, box.Min + cell * Vector2(x + 0.5f, y + 0.5f));
}

// Stops at the first entry with that tool; if none has it, nothing is tapped.
void ChooseTool(Player& player, UI::ToolType type) {
    for (UI::DrawPixelListWidget* node : Editor().MenuNodes())
        if (node->Data()->Tool() == type) return ClickNode(player, *node->GetNode());
}

Color32 ChooseColor(Player& player, int index) {
    UI::ColorSelectorWidget& colors = *Editor().Colors();
    ClickNode(player, *colors.Swatches()[index]->GetNode());
    player.Expect(colors.CurrentColor() == (*colors.CurrentPalette())[index], "the tapped colour to be chosen");
    return colors.CurrentColor();
}

Color32 PixelOf(const Image& picture, int x, int y) {
    return UI::DrawExtension::GetPixel(picture, x, y);
}

// Sizes are compared first, because each row is then read by the first image's width, at 4 bytes a
// pixel.
bool SamePixels(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.Width()) * 4) != 0) return false;
    return true;
}

// In the order of the editor's textures, so two calls can be compared frame by frame.
std::vector<Image> Frames() {
    std::vector<Image> frames;
    for (const auto& frame : Editor().Textures()) frames.push_back(frame->Pixels());
    return frames;
}

} // namespace Tarvish::Testing::PixelArtSteps
