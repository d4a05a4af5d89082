/*
 * Wraps a description in the markup of the tooltip's box; a command is first put into shortcut
 * markup, then takes the same path.
 */
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"

#include "engine/base/Strings.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ButtonInfoTooltip, _description);

void ButtonInfoTooltip::Set(InputCommand command, const std::string& description) {
    // The comma separates command and description, so it is left out when there is no description.
    Set(Concat("<shortcut_label>", EnumName(command), description.empty() ? "" : ",", description,
               "</shortcut_label>"));
}

void ButtonInfoTooltip::Set(const std::string& description) {
    _description->SetText(Concat("<tooltip_box>", description, "</tooltip_box>"));
}

void ButtonInfoTooltip::SetPosition(Vector2 position) {
    TargetPos = position;
    UpdatePosition();
}

} // namespace Tarvish
