// What the creator's lists share: nodes that each stand for one choice, of which one is marked.
#pragma once

#include "engine/base/Callback.h"

namespace Tarvish {

class BinaryToggleSlider;
class EditPlayerDisplayProxy;
class NodesScrollView;
class SelectionMarker;

namespace Choices {

/// Before the list is first filled. Its nodes carry a Selectable.
void OnClick(NodesScrollView& list, Callback<void(int index)> chosen);
/// Selects that node alone, and scrolls the list no further than it takes to show it whole. An index that no node has
/// hides the marker.
void Mark(NodesScrollView& list, int index, SelectionMarker* marker = nullptr);

/// Keeps the switch and the gender in step, both ways. The switch is on for a woman.
void BindGender(BinaryToggleSlider& selector, EditPlayerDisplayProxy& display);
void ShowGender(BinaryToggleSlider& selector, bool isMale, bool animate = false);

} // namespace Choices
} // namespace Tarvish
