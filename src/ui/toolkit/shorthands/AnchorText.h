// Reads the `anchor` attribute of a template's node. docs/interface.md has its forms.
#pragma once

#include "ui/toolkit/widgets/AnchorPoint.h"

#include <array>
#include <string_view>

namespace Tarvish {

/// The anchors left, bottom, right and top. Paths are seen from `node`. Throws on bad text.
std::array<AnchorPoint, 4> ParseAnchors(Node& node, std::string_view text);

} // namespace Tarvish
