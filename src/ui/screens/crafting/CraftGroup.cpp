/*
 * Switches the crafting screen between a vertical and a horizontal step strip as the orientation
 * changes, and closes it when the player starts to move.
 */
#include "ui/screens/crafting/CraftGroup.h"

#include "actors/control/PlayerController.h"
#include "ui/screens/crafting/RecipeStepSelectWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CraftGroup, _recipeStepSelectHorizontalWidget);

RecipeStepSelectWidget* CraftGroup::StepSelectWidget() const {
    return IsPortrait() ? _recipeStepSelectHorizontalWidget.Get() : CraftGroupBase::StepSelectWidget();
}

void CraftGroup::OnChangeScreenSize() {
    CraftGroupBase::OnChangeScreenSize();
    const bool portrait = IsPortrait();
    _recipeStepSelectHorizontalWidget->GetNode()->SetActive(portrait);
    // The base call is spelled out because the virtual one returns the horizontal strip in
    // portrait.
    CraftGroupBase::StepSelectWidget()->GetNode()->SetActive(!portrait);
    if (auto* container = GetSlotContainer(); container && IsOpened()) {
        // The strip now in use may never have been given this container, so it is set before the
        // refresh.
        StepSelectWidget()->Set(container);
        StepSelectWidget()->Refresh();
    }
}

bool CraftGroup::TryOpen() {
    if (!CraftGroupBase::TryOpen()) return false;
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveStarted.Add(this, [this] { Close(); });
    OnChangeScreenSize();
    return true;
}

bool CraftGroup::TryClose() {
    // Pairs with TryOpen(), so reopening does not stack handlers.
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveStarted.RemoveAll(this);
    return CraftGroupBase::TryClose();
}

} // namespace Tarvish
