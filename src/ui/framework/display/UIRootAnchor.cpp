/*
 * Keeps one widget per anchor type under the interface's root and moves its edges. The inset of a
 * side is a base value, set by Reset, plus the largest of the paddings that features register by
 * key through Set. Reset leaves the refresh to UpdateAndResetRootAnchors, while Set itself
 * refreshes the widget and the screens over it.
 */
#include "ui/framework/display/UIRootAnchor.h"

#include "engine/base/Strings.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(UIRootAnchor);

std::array<int, 4> UIRootAnchor::Anchor::Insets() const {
    std::array<int, 4> insets = Values;
    for (std::size_t side = 0; side < insets.size(); ++side) {
        const auto largest =
            std::ranges::max_element(Padding[side], {}, [](const auto& entry) { return entry.second; });
        // Paddings do not add up: with a base of 10 and paddings of 30 and 50 the inset is 60. A
        // side without paddings keeps its base.
        if (largest != Padding[side].end()) insets[side] += largest->second;
    }
    return insets;
}

void UIRootAnchor::Anchor::Apply() const {
    const auto [left, bottom, right, top] = Insets();
    Widget->LeftAnchor.Absolute = left;
    Widget->BottomAnchor.Absolute = bottom;
    // Insets point inwards, whereas offsets grow to the right and upwards, so these two sides
    // change sign.
    Widget->RightAnchor.Absolute = -right;
    Widget->TopAnchor.Absolute = -top;
}

UIRootAnchor* UIRootAnchor::Current() {
    const UIRoot* root = UIManager::GetUIRoot();
    return root ? root->GetNode()->Get<UIRootAnchor>() : nullptr;
}

UIRootAnchor::Anchor& UIRootAnchor::GetAnchor(AnchorType type) {
    Anchor& anchor = _anchors[type];
    // The widget is made on first use, and again if it has been destroyed; the base insets and
    // paddings stay in the map meanwhile.
    if (!anchor.Widget) {
        anchor.Widget = Node::Create(Concat("Anchor.", EnumName(type)), GetNode())->Add<UIWidget>();
        anchor.Widget->SetAnchor(GetNode(), 0, 0, 0, 0);
    }
    return anchor;
}

UIWidget* UIRootAnchor::GetRootAnchor(AnchorType type) {
    UIRootAnchor* anchors = Current();
    return anchors ? anchors->GetAnchor(type).Widget.Get() : nullptr;
}

void UIRootAnchor::Reset(AnchorType type, int left, int bottom, int right, int top) {
    UIRootAnchor* anchors = Current();
    if (!anchors) return;
    Anchor& anchor = anchors->GetAnchor(type);
    anchor.Values = {left, bottom, right, top};
    anchor.Apply();
}

void UIRootAnchor::Set(const std::string& key, AnchorType type, std::optional<int> left, std::optional<int> bottom,
                       std::optional<int> right, std::optional<int> top) {
    UIRootAnchor* anchors = Current();
    if (!anchors) return;
    Anchor& anchor = anchors->GetAnchor(type);
    const auto before = anchor.Insets();
    const std::array paddings{left, bottom, right, top};
    for (std::size_t side = 0; side < paddings.size(); ++side) {
        if (paddings[side])
            anchor.Padding[side][key] = *paddings[side];
        else
            anchor.Padding[side].erase(key);
    }
    // A padding below the largest one changes no inset, and the screens need no new layout then.
    if (anchor.Insets() == before) return;

    anchor.Apply();
    // The anchor must be in place before the screens, which take their edges from it.
    anchor.Widget->UpdateAnchors();
    for (Node* child : anchors->GetNode()->Children()) {
        const auto* screen = child->Get<UIBase>();
        if (screen && screen->Anchor() == type) UIUtility::UpdateAnchors(child);
    }
}

void UIRootAnchor::UpdateAndResetRootAnchors() {
    const UIRootAnchor* anchors = Current();
    if (!anchors) return;
    for (const auto& [type, anchor] : anchors->_anchors) {
        if (anchor.Widget) anchor.Widget->ResetAndUpdateAnchors();
    }
}

} // namespace Tarvish
