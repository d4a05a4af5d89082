/*
 * Colours the friend list's column headers: one fixed muted tone and the interface's yellow for
 * their states.
 */
#include "ui/screens/social/FriendListColumnHeaderWidget.h"

#include "ui/toolkit/text/PresetColor.h"

namespace Tarvish {

DEFINE_COMPONENT(FriendListColumnHeaderWidget);

SortableColumnBase::StateColors FriendListColumnHeaderWidget::GetStateColor() const {
    return {ToColor(Color32{183, 178, 167, 255}), PresetColor::UIYellow};
}

} // namespace Tarvish
