/*
 * Connects the creator's lists and its gender switch to their listeners, and shows which choice is
 * in force.
 */
#include "ui/screens/creator/Choices.h"

#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"

namespace Tarvish::Choices {

void OnClick(NodesScrollView& list, Callback<void(int index)> chosen) {
    const auto listen = [&list, chosen](Node* node) {
        // The node's index is looked up at the click, not when the listener is added, so it is its
        // place at that moment. The callback is copied because it outlives this call.
        node->Get<Selectable>()->Clicked.Add(&list, [&list, chosen, node] { chosen(list.Nodes.IndexOf(node)); });
    };
    list.Nodes.Init({&list, listen});
}

void Mark(NodesScrollView& list, int index, SelectionMarker* marker) {
    for (int each = 0; each < list.GetNodeCount(); ++each) list.Nodes.Get<Selectable>(each)->SetSelected(each == index);
    // A list that has just jumped to its start may leave the chosen one at its edge, or beyond it.
    if (index >= 0 && index < list.GetNodeCount()) list.MoveToVisibleArea(index);
    if (!marker) return;
    if (UIWidget* chosen = list.GetNode(index))
        marker->Set(*chosen);
    else
        marker->GetNode()->SetActive(false);
}

void BindGender(BinaryToggleSlider& selector, EditPlayerDisplayProxy& display) {
    // The switch reports true for a woman while Gender is true for a man, so the value is turned
    // round here, and again in ShowGender on the way back.
    selector.ValueChanged.Add(&display, [&display](bool isFemale) { display.Gender = !isFemale; });
    display.Gender.Changed.Add(&selector, [&selector](bool isMale) { ShowGender(selector, isMale, true); });
}

void ShowGender(BinaryToggleSlider& selector, bool isMale, bool animate) {
    selector.Set(isMale ? 0 : 1, false, animate);
}

} // namespace Tarvish::Choices
