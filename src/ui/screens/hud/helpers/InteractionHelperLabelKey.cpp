/*
 * Shows a key's cap with an optional description plate, and shifts the hint sideways to make room
 * for that plate. SetShortcut fills both texts, Activate switches the node and the plate, and
 * SetLayout measures the description before UpdatePosX derives the offset from the widths. A text
 * changed after Activate is not measured until SetLayout runs again.
 */
#include "ui/screens/hud/helpers/InteractionHelperLabelKey.h"

#include "core/text/L10N.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionHelperLabelKey, _keyLabel, _descLabel, _descBg, _paddingHeight, _defaultPosY,
                 _descBgWidthPadding);

void InteractionHelperLabelKey::SetShortcut(InputCommand command, std::optional<std::string> description) {
    _keyLabel->SetText(L10N::T::Format("<shortcut_box>{0}</shortcut_box>", EnumName(command)));
    // A missing description only empties the text; hiding its plate is left to Activate.
    _descLabel->SetText(description.value_or(""));
}

void InteractionHelperLabelKey::Activate(bool enable, bool enableDescription) {
    GetNode()->SetActive(enable);
    // Set before SetLayout, because UpdatePosX reads the plate's active state.
    _descBg->GetNode()->SetActive(enableDescription);
    if (enable) SetLayout(enableDescription);
}

void InteractionHelperLabelKey::SetLayout(bool enableDescription) {
    if (enableDescription) _descBg->SetWidth(static_cast<int>(_descLabel->PrintedSize().x) + _descBgWidthPadding);
    UpdatePosX();
}

void InteractionHelperLabelKey::UpdatePosX() {
    Vector3 position = GetNode()->LocalPosition();
    const UIWidget* widget = Widget();
    // A plate 96 wide beside a widget 32 wide gives -(96 + 32) * 0.25 = -32; without the plate the
    // hint sits at 0.
    position.x = _descBg->GetNode()->IsActive() ? -(_descBg->Width() + (widget ? widget->Width() : 0)) * 0.25f : 0;
    GetNode()->SetLocalPosition(position);
}

UIWidget* InteractionHelperLabelKey::Widget() const {
    return GetNode()->Get<UIWidget>();
}

void InteractionHelperLabelKey::SetPosY(float y) {
    Vector3 position = GetNode()->LocalPosition();
    position.y = y;
    GetNode()->SetLocalPosition(position);
}

float InteractionHelperLabelKey::SecondaryPosY() const {
    const UIWidget* widget = Widget();
    // Built on the default height, not the current one, so SetPosY does not affect it: 0 + 4 + a
    // widget 32 high gives 36.
    return _defaultPosY + _paddingHeight + (widget ? widget->Height() : 0);
}

int InteractionHelperLabelKey::DescBgWidth() const {
    return _descBg->Width();
}

// Replaces the measured width until SetLayout(true) measures the text again.
void InteractionHelperLabelKey::SetDescBgWidth(int width) {
    _descBg->SetWidth(width);
    UpdatePosX();
}

} // namespace Tarvish
