/*
 * Each Set overload boils its input down to one optional hint and passes it to Arm, which hooks
 * this component to the Selectable on the same node. From then on OnHovered records when the
 * pointer came, and OnLateUpdate calls Show once it has rested there long enough. The tooltip is
 * shared, so Show signs it through CreateCode, and Reposition and Hide touch it only while that
 * signature stands.
 */
#include "ui/framework/controls/keys/HoverShortcutViewer.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "logic/input/InputKeyboard.h"
#include "logic/menu/MenuType.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/NodeSpace.h"

namespace Tarvish {

DEFINE_COMPONENT(HoverShortcutViewer, _threshold, _tooltipDuration, _tooltipPos, _isFollowMouse, _description);

void HoverShortcutViewer::Set(InputCommand command, std::string description) {
    Arm(command == InputCommand::None ? std::nullopt : std::optional(Hint{command, std::move(description)}));
}

void HoverShortcutViewer::Set(MenuType menu) {
    // A menu without a key keeps its hint: Show then falls back to the name alone.
    Arm(Hint{InputKeyboard::GetMenuCommand(menu), L10N::T::GetName(menu)});
}

void HoverShortcutViewer::Set(std::string description) {
    Arm(description.empty() ? std::nullopt : std::optional(Hint{InputCommand::None, std::move(description)}));
}

void HoverShortcutViewer::OnAwake() {
    if (!_description.empty()) Set(L10N::T::_(_description));
}

// The node must have a Selectable. The old handlers go first, so that repeated Sets do not pile
// them up. The hover time is kept: a new hint set under a resting pointer appears at the next late
// update that passes the threshold.
void HoverShortcutViewer::Arm(std::optional<Hint> hint) {
    Hide();
    _hint = std::move(hint);
    Selectable& control = *Ref(GetNode()->Get<Selectable>());
    control.OnHovered.RemoveAll(this);
    control.OnHovered.Add(this, &HoverShortcutViewer::OnHovered);
    control.Clicked.RemoveAll(this);
    control.Clicked.Add(this, [this] {
        _clicked = true;
        Hide();
    });
}

void HoverShortcutViewer::OnHovered(bool hovered) {
    _hoveredSince = hovered ? std::optional(Time::Now()) : std::nullopt;
    _clicked = false;
    if (!hovered) Hide();
}

void HoverShortcutViewer::OnLateUpdate() {
    if (_active && _isFollowMouse) Reposition();
    // With the threshold at 0.01, a hover that began at 5.00 shows in the first late update after
    // 5.01.
    if (!_active && !_clicked && _hint && _hoveredSince && Time::Now() > *_hoveredSince + _threshold) Show();
}

void HoverShortcutViewer::Show() {
    // Set even if no tooltip can be had, so that OnLateUpdate does not ask again every frame of
    // the same hover.
    _active = true;
    _tooltip = PopupGroup::Take<ButtonInfoTooltip>();
    if (!_tooltip) return;
    if (_hint->Command == InputCommand::None)
        _tooltip->Set(_hint->Description);
    else
        _tooltip->Set(_hint->Command, _hint->Description);
    _tooltip->MuteOpenCloseSound = true;
    _tooltip->Show(_tooltipDuration);
    _tooltip->MuteOpenCloseSound = false;
    // Must precede Reposition, which does nothing until the tooltip bears this mark.
    _tooltip->CreateCode = this;
    Reposition();
}

void HoverShortcutViewer::Reposition() {
    if (!OwnsTooltip() || !_tooltip->IsVisible()) return;
    // Following the mouse, the offset is added in screen units before the conversion; otherwise it
    // is added to the node's root position.
    const Vector2 position =
        _isFollowMouse ? NodeSpace::FromScreen(*_tooltip->GetNode()->Parent(), Input::MousePosition() + _tooltipPos)
                       : Vector2(UIUtility::ToRootPosition(*GetNode())) + _tooltipPos;
    _tooltip->SetPosition(position);
}

void HoverShortcutViewer::Hide() {
    if (std::exchange(_active, false) && OwnsTooltip()) _tooltip->Hide();
}

bool HoverShortcutViewer::OwnsTooltip() const {
    return _tooltip && _tooltip->CreateCode == this;
}

} // namespace Tarvish
