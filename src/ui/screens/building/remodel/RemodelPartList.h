// What the two remodelling popups share: the list of parts to choose from, and the preview of the structure.
#pragma once

#include "ui/toolkit/ListObjectPool.h"

#include <optional>

namespace Tarvish {

class Artifact;
class UIModelViewer;
class UIWidget;

namespace RemodelPartList {

inline constexpr float PartSpacing = 20;

/// The node of the selectable that was clicked last.
const Node* CurrentSelectableNode();
/// The node of the part clicked last, or -1 when it is none of these.
template <class Pool>
int ClickedIndex(const Pool& nodes) {
    const Node* clicked = CurrentSelectableNode();
    for (int index = 0; clicked && index < nodes.Count(); ++index)
        if (nodes[index] == clicked) return index;
    return -1;
}
void MarkSelected(Node& node, bool selected);
/// Stacks the nodes from the top of the container, PartSpacing apart; returns their extent.
float StackParts(const ListObjectPool<>& nodes, const UIWidget& container);
/// The structure as it stands, seen from above at an angle.
void ShowPreview(UIModelViewer& viewer, const Artifact& artifact, std::optional<float> scale);

} // namespace RemodelPartList

} // namespace Tarvish
