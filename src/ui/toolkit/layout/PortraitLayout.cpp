/*
 * Trades a rect's current placement for the one in Other when the orientation turns, if Other is
 * set, and shows or hides the children that belong to one orientation. Refresh does both; it runs
 * on the root's orientation event, on enabling and on a change of parent, and Settle runs it early
 * for a whole subtree.
 */
#include "ui/toolkit/layout/PortraitLayout.h"

#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PortraitLayout, Other, OnlyPortrait, OnlyLandscape, _isPortrait);

void PortraitLayout::OnAwake() {
    UIRoot::OrientationChanged.Add(this, &PortraitLayout::Refresh);
}

void PortraitLayout::Refresh() {
    const bool portrait = IsPortrait ? IsPortrait(*GetNode()) : UIRoot::IsPortrait();
    const bool turned = std::exchange(_isPortrait, portrait) != portrait;
    if (UIRect* rect = GetNode()->Get<UIRect>(); turned && rect && Other)
        rect->SetPlacement(*std::exchange(Other, rect->GetPlacement()));

    // The first run switches the children even without a turn: _isPortrait starts as false, so a
    // start in landscape would otherwise leave OnlyPortrait as it was.
    if (std::exchange(_childrenSwitched, true) && !turned) return;
    for (const Ref<Node>& child : OnlyPortrait)
        if (child) child->SetActive(portrait);
    for (const Ref<Node>& child : OnlyLandscape)
        if (child) child->SetActive(!portrait);
}

bool PortraitLayout::KeepsHidden(const Node& node) {
    const Node* parent = node.Parent();
    const auto* layout = parent ? parent->Get<PortraitLayout>() : nullptr;
    if (!layout) return false;
    const bool portrait = IsPortrait ? IsPortrait(*parent) : UIRoot::IsPortrait();
    const auto& hidden = portrait ? layout->OnlyLandscape : layout->OnlyPortrait;
    return std::ranges::any_of(hidden, [&](const Ref<Node>& child) { return child.Get() == &node; });
}

void PortraitLayout::Settle(Node& root) {
    for (PortraitLayout* layout : root.GetAllInChildren<PortraitLayout>(Inactive::Include)) layout->Refresh();
}

} // namespace Tarvish
