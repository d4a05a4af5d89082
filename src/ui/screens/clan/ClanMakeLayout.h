// Where the founding page puts its text, its feature icons and its buttons: the whole stands in the middle of the
// page's height, scaled with it; upright the icons go two to a row and everything is centred, on a wide page four to
// a row under a text that starts at the page's left margin.
#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Tarvish::UI::ClanMakeLayout {

struct Page {
    Vector2 Size;
    bool Portrait = false;
    Vector2 Icon;
    int IconCount = 0;
    float LabelHeight = 0;
    float ButtonHeight = 0;
};

/// Distances from the page's top-left corner, downwards. A left edge that is absent means centred.
struct Places {
    float LabelTop = 0;
    std::vector<Vector2> Icons;      ///< The top-left corner of each icon, in reading order.
    std::vector<Vector2> Separators; ///< Where the separator before each icon that is not first in its row stands.
    float ButtonTop = 0;
    bool Centred = false;
    /// Where the text and the first button start on a wide page.
    static constexpr float LeftMargin = 60;
};

Places Arrange(const Page& page);

} // namespace Tarvish::UI::ClanMakeLayout
