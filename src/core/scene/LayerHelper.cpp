/*
 * Gives cached layer numbers, the masks built from them, and a recursive setter for whole node
 * trees. The masks go through the cached getters, so each name is looked up once per process.
 */
#include "core/scene/LayerHelper.h"

#include "engine/scene/Node.h"

namespace Tarvish::LayerHelper {

// The static keeps the first answer for good, so the layer names must be set up before the first
// call.
int DefaultLayer() {
    static const int layer = LayerNamed("Default");
    return layer;
}

int PropLayer() {
    static const int layer = LayerNamed("Prop");
    return layer;
}

int OverlayLayer() {
    static const int layer = LayerNamed("Overlay Effect");
    return layer;
}

int UILayer() {
    static const int layer = LayerNamed("UI");
    return layer;
}

int UIOverLayer() {
    static const int layer = LayerNamed("UI Over");
    return layer;
}

LayerMask DefaultMask() {
    return LayerMask::Of(DefaultLayer());
}

LayerMask PropMask() {
    return LayerMask::Of(PropLayer());
}

LayerMask InteractionMask() {
    return PropMask() | DefaultMask();
}

bool IsUILayer(int layer) {
    return layer == UILayer() || layer == UIOverLayer();
}

// `skip` is asked about children only, so the starting node is always changed and must not be
// null.
void SetLayer(Node* node, int layer, const std::function<bool(Node*)>& skip) {
    node->Layer = layer;
    for (Node* child : node->Children()) {
        if (!skip || !skip(child)) SetLayer(child, layer, skip);
    }
}

} // namespace Tarvish::LayerHelper
