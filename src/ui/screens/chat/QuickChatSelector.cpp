/*
 * Builds the phrase buttons on the first layout, wraps them into rows, sizes the popup round them
 * and places it beside its target on each layout. A click raises the untranslated phrase,
 * placeholder and all, and hides the popup.
 */
#include "ui/screens/chat/QuickChatSelector.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(QuickChatSelector, _buttons, _minWidth);

namespace {

constexpr int LabelPadding = 22;
constexpr int Gap = 5;
constexpr int Edge = 10;

} // namespace

void QuickChatSelector::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
}

void QuickChatSelector::Build() {
    if (std::exchange(_isBuilt, true)) return;
    _buttons.Init();
    _buttons.Set(static_cast<int>(QuickChats.size()));
    // The row limit must cover the widest button before any is placed, hence two passes over the
    // buttons.
    int widestButton = _minWidth;
    for (int i = 0; i < std::ssize(QuickChats); ++i) {
        Node& button = *_buttons[i];
        button.Name = "QuickChat_" + std::to_string(i);
        if (auto* selectable = button.Get<Selectable>())
            selectable->Clicked.Add(this, [this, i] { OnClickQuickChatButton(i); });
        auto& label = *Ref(UIExtension::FindComponent<UILabel>(button, "text"));
        label.SetText(L10N::T::_(QuickChats[i], PlaceholderPosition));
        UIWidget& widget = *button.Get<UIWidget>();
        widget.SetWidth(label.Width() + LabelPadding);
        widestButton = std::max(widestButton, widget.Width());
    }
    // Rows from the bottom up, each as wide as the widest button allows.
    UIWidget& popup = Widget();
    const Vector2 origin = Vector2{-popup.Width() / 2.0f, -popup.Height() / 2.0f} + Vector2{Edge, Edge};
    const int rowHeight = _buttons.BaseObject->Get<UIWidget>()->Height();
    int x = 0, y = 0, widest = 0;
    for (Node* button : _buttons) {
        UIWidget& widget = *button->Get<UIWidget>();
        // With a limit of 120 and buttons of 50, 60 and 40, the second ends at 115 and fits; the
        // third would start at 120, so it opens a new row. A row's first button never wraps, being
        // no wider than the limit.
        if (x + widget.Width() > widestButton) {
            widest = std::max(widest, x);
            y += rowHeight + Gap;
            x = 0;
        }
        button->SetLocalPosition({origin.x + x + widget.Width() / 2.0f, origin.y + y + rowHeight / 2.0f, 0});
        x += widget.Width() + Gap;
    }
    // The last row is never closed by a wrap, so its width is counted here.
    widest = std::max(widest, x);
    // y is the bottom of the top row: three rows of 30 give y = 70 and a height of 120.
    popup.SetDimensions(widest + 2 * Edge, rowHeight + y + 2 * Edge);
    // The rows were placed from the old bottom-left corner; keep them there as the popup grows upwards and sideways.
    const Vector2 moved = Vector2{-popup.Width() / 2.0f, -popup.Height() / 2.0f} + Vector2{Edge, Edge} - origin;
    for (Node* button : _buttons) button->SetLocalPosition(button->LocalPosition() + Vector3{moved.x, moved.y, 0});
}

// Build comes first because the position depends on the popup's final size.
void QuickChatSelector::UpdateLayout() {
    Build();
    if (!ParentTarget) return;
    // Beside the button's top-left corner, a little to its right.
    const Vector3 corner = ParentTarget->WorldCorners()[1];
    const Vector3 local = GetNode()->Parent()->ToLocal(corner);
    // The halves turn the wanted bottom-left corner into the popup's centre.
    GetNode()->SetLocalPosition({local.x + Edge + Widget().Width() / 2.0f, local.y + Widget().Height() / 2.0f, 0});
}

void QuickChatSelector::OnClickQuickChatButton(int index) {
    if (index >= 0 && index < std::ssize(QuickChats)) QuickChatClicked.Raise(QuickChats[index]);
    Hide();
}

} // namespace Tarvish
