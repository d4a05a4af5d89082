#include "ui/framework/controls/keys/HoverShortcutViewer.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/input/InputKeyboard.h"
#include "logic/menu/MenuType.h"
#include "ui/framework/controls/selectables/Selectable.h"

namespace Tarvish {

DEFINE_COMPONENT(HoverShortcutViewer, _threshold, _tooltipDuration, _tooltipPos, _isFollowMouse);

void HoverShortcutViewer::Set(InputCommand command, std::string description) {
    Arm(command == InputCommand::None ? std::nullopt : std::optional(Hint{command, std::move(description)}));
}

void HoverShortcutViewer::Set(MenuType menu) {
    Arm(Hint{InputKeyboard::GetMenuCommand(menu), L10N::T::GetName(menu)});
}

void HoverShortcutViewer::Arm(std::optional<Hint> hint) {
    Hide();
    _hint = std::move(hint);
    Event<bool>& hovered = Ref(GetNode()->Get<Selectable>())->OnHovered;
    hovered.RemoveAll(this);
    hovered.Add(this, &HoverShortcutViewer::OnHovered);
}

void HoverShortcutViewer::OnHovered(bool hovered) {
    _hoveredSince = hovered ? std::optional(Time::Now()) : std::nullopt;
    if (!hovered) Hide();
}

void HoverShortcutViewer::OnLateUpdate() {
    if (_active && _isFollowMouse) Reposition();
    if (!_active && _hint && _hoveredSince && Time::Now() > *_hoveredSince + _threshold) Show();
}

void HoverShortcutViewer::Show() {
    _active = true;
    // TODO(popups): fill ButtonInfoTooltip with *_hint (the description alone without a command), show it silently for
    // _tooltipDuration, and stamp it as this viewer's
    Reposition();
}

void HoverShortcutViewer::Reposition() {
    // TODO(popups): put the visible ButtonInfoTooltip at _tooltipPos from the mouse, or from ToRootPosition of this
    // node
}

void HoverShortcutViewer::Hide() {
    if (!std::exchange(_active, false)) return;
    // TODO(popups): hide ButtonInfoTooltip if it still carries this viewer's stamp
}

} // namespace Tarvish
