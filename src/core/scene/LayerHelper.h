// The layers that the game uses.
#pragma once

#include "engine/scene/Layers.h"

#include <functional>

namespace Tarvish {

class Node;

namespace LayerHelper {

int DefaultLayer();
int PropLayer();
int OverlayLayer();
int UILayer();
int UIOverLayer();

LayerMask DefaultMask();
/// What blocks a walking character.
LayerMask PropMask();
/// What picking rays hit.
LayerMask InteractionMask();

bool IsUILayer(int layer);

/// Sets the layer of a node and its descendants, but for the subtrees of children that `skip` answers true for.
void SetLayer(Node* node, int layer, const std::function<bool(Node*)>& skip = {});

} // namespace LayerHelper
} // namespace Tarvish
