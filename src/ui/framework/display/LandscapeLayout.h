// Keeps the nodes under it laid out as in landscape on any display.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

/// On a template that takes other sizes upright, for a use that keeps its landscape form there too: the item card
/// beside an icon keeps its narrow width and its rows with it.
class LandscapeLayout : public Component {
    COMPONENT(LandscapeLayout, Component)
};

} // namespace Tarvish
