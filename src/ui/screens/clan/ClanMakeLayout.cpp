/*
 * Computes the page from top to bottom without touching a widget. The margins and the row gap
 * scale with the page's height, while icons, text, buttons and the column gap keep their given
 * sizes.
 */
#include "ui/screens/clan/ClanMakeLayout.h"

#include <cmath>

namespace Tarvish::UI::ClanMakeLayout {
namespace {

/// The page heights for which the margins below were drawn, upright and wide.
constexpr float PortraitDesignHeight = 926;
constexpr float LandscapeDesignHeight = 620;
constexpr float PortraitMargin = 70;
constexpr float LandscapeMargin = 45;
constexpr float PortraitColumnGap = 46;
constexpr float RowGap = 50;

} // namespace

Places Arrange(const Page& page) {
    const int perRow = page.Portrait ? 2 : 4;
    const float scale = page.Size.y / (page.Portrait ? PortraitDesignHeight : LandscapeDesignHeight);
    const float margin = (page.Portrait ? PortraitMargin : LandscapeMargin) * scale;
    const float columnGap = page.Portrait ? PortraitColumnGap : 0;
    const float rowGap = std::trunc(RowGap * scale);
    const int rows = page.IconCount / perRow;

    Places places;
    places.Centred = page.Portrait;
    // Two margins count: text to icons, and icons to buttons. On a wide page 620 high with eight
    // icons 100 high, text 120 and buttons 50, this is 200 + 50 + 90 + 120 + 50 = 510, so 55 stays
    // free above and below.
    const float used = static_cast<float>(rows) * page.Icon.y + rowGap * static_cast<float>(rows - 1) + 2 * margin +
                       page.LabelHeight + page.ButtonHeight;
    places.LabelTop = (page.Size.y - used) / 2;

    const float gridTop = places.LabelTop + page.LabelHeight + margin;
    const float rowWidth = static_cast<float>(perRow) * page.Icon.x + static_cast<float>(perRow - 1) * columnGap;
    const float gridLeft = page.Portrait ? (page.Size.x - rowWidth) / 2 : Places::LeftMargin;
    float bottom = gridTop;
    for (int index = 0; index < page.IconCount; ++index) {
        const int row = index / perRow, column = index % perRow;
        const Vector2 corner{gridLeft + static_cast<float>(column) * (page.Icon.x + columnGap),
                             gridTop + static_cast<float>(row) * (page.Icon.y + rowGap)};
        places.Icons.push_back(corner);
        // Just left of the gap's middle: upright, 22 before the icon and 24 after the previous
        // one. The caller centres the separator on this x.
        if (column > 0) places.Separators.push_back({corner.x - (columnGap / 2 - 1), corner.y});
        bottom = corner.y + page.Icon.y;
    }
    places.ButtonTop = bottom + margin;
    return places;
}

} // namespace Tarvish::UI::ClanMakeLayout
