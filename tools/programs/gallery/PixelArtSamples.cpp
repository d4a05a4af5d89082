// The pixel-art editor as each of its callers opens it: the tribe emblem and each board that can be drawn on, with a
// small picture under way.
#include "Samples.h"

#include "core/text/L10N.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "ui/screens/pixelart/DrawPixelGroup.h"
#include "ui/screens/pixelart/DrawableCanvas.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"

#include <cmath>

namespace Tarvish::Gallery {

namespace {

using UI::DrawPixelGroup;

/// A sun over the sea, as wide as the picture is.
void PaintSunset(Image& picture) {
    const int width = picture.Width(), height = picture.Height();
    // The first third of the rows turns blue. Integer division rounds down: a height of 32 gives
    // 10, so rows 0 to 9.
    for (int y = 0; y < height / 3; ++y)
        for (int x = 0; x < width; ++x) UI::DrawExtension::SetPixel(picture, x, y, {63, 114, 184, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The sun's centre lies where the blue ends, and dy >= 0 keeps only the half of the
            // disc beyond it. At 32 by 32 the centre is (16, 10.67) and the radius 8, so the disc
            // covers rows 11 to 18.
            const float dx = x - width / 2.0f, dy = y - height / 3.0f;
            if (dy >= 0 && std::hypot(dx, dy) < height / 4.0f)
                UI::DrawExtension::SetPixel(picture, x, y, {240, 160, 60, 255});
        }
    }
    // Every second pixel of one row is lightened, row 8 for a height of 32. The height must be at
    // least 6, or the row would be negative.
    for (int x = 0; x < width; x += 2) UI::DrawExtension::SetPixel(picture, x, height / 3 - 2, {197, 220, 245, 255});
}

// Closes the editor before setting it up anew. The sunset is painted after Set, and into the first
// texture only, so it lands in the picture this call has set up.
void Open(Node& screen, int width, int height, int frames, const char* key, const char* palette, std::string title,
          bool warning) {
    auto& editor = *screen.Get<DrawPixelGroup>();
    editor.Close();
    editor.Set(width, height, key, frames, palette, title,
               L10N::T::_("정말 그리기를 종료하시겠습니까?\n완성하지 않은 그림은 임시 저장됩니다."), {});
    // The tags stay in the format string, so the sentence to translate carries no markup.
    if (warning)
        editor.SetWarningText(L10N::T::Format("<alert>[icon=icon_make_alert]{0}</alert>",
                                              L10N::T::_("그림은 1회만 완성할 수 있습니다.")));
    PaintSunset(editor.Textures()[0]->EditPixels());
}

// The emblem goes under the editor's own key and without a warning, while the boards below use
// keys of the gallery.
const bool emblem = AddSample(
    "ui/screens/pixelart/DrawPixelGroup",
    [](Node& screen) {
        Open(screen, 32, 32, 1, DrawPixelGroup::EmblemKey, "color_board_L05.raw", L10N::T::_("부족 문양"), false);
    },
    "emblem");
const bool signpost = AddSample(
    "ui/screens/pixelart/DrawPixelGroup",
    [](Node& screen) {
        Open(screen, 32, 32, 1, "gallery_signpost", "color_board_L01.raw",
             L10N::T::_("{0:lv:} {1}", 1, L10N::T::_("표지판")), true);
    },
    "signpost");
// Twice as wide as the others, but the sun's radius comes from the height, so it stays 8 and only
// the centre moves, to x = 32.
const bool board = AddSample(
    "ui/screens/pixelart/DrawPixelGroup",
    [](Node& screen) {
        Open(screen, 64, 32, 4, "gallery_message_board", "color_board_L01.raw",
             L10N::T::_("{0:lv:} {1}", 1, L10N::T::_("게시판")), true);
    },
    "message_board");

} // namespace

} // namespace Tarvish::Gallery
