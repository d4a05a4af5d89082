/*
 * Sets the placement prompt and lays the buttons out in the three positions the base class
 * recorded at start: rotate, confirm, cancel.
 */
#include "ui/screens/building/BuildGridGroup.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(BuildGridGroup);

void BuildGridGroup::OnStart() {
    BuildGridGroupBase::OnStart();
    _commentTitle = L10N::T::_("건설 부지를 선택하세요.");
}

void BuildGridGroup::SetButtons(bool rotatable) {
    BuildGridGroupBase::SetButtons(rotatable);
    // Confirm is placed in both cases, because an earlier opening may have left it in the other
    // position.
    if (rotatable) {
        _rotatePreviewButton->GetNode()->SetLocalPosition(_buttonPositions[0]);
        _confirmGridSelectionButton->GetNode()->SetLocalPosition(_buttonPositions[1]);
    } else {
        _confirmGridSelectionButton->GetNode()->SetLocalPosition(_buttonPositions[0]);
    }
    _cancelGridSelectionButton->GetNode()->SetLocalPosition(_buttonPositions[2]);
}

} // namespace Tarvish
