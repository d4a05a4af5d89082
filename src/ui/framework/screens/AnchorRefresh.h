// Lays a subtree of the interface out again for the display as it is: its anchors and the components
// that follow the screen's size.
#pragma once

namespace Tarvish {

class Node;

/// The node and everything below it, active or not.
void RefreshAnchorsBelow(Node& root);

} // namespace Tarvish
