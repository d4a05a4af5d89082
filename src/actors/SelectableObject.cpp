/*
 * Finds the prop that a touched node belongs to, and holds the local player in place while a
 * motion with that prop plays. PlayMotion and OnPlayMotionFinished are a pair: the second undoes
 * the lock and the hidden button of the first.
 */
#include "actors/SelectableObject.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "logic/input/InputSystem.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"

namespace Tarvish {

DEFINE_COMPONENT(SelectableObject, Selectable, EntityId, InteractableDistance);

Node* SelectableObject::FindSelectable(const Node* node) {
    const SelectableObject* prop = node ? node->GetInParents<SelectableObject>() : nullptr;
    // Only the nearest prop counts: one that is switched off hides a selectable one above it.
    return prop && prop->Selectable ? prop->GetNode() : nullptr;
}

void SelectableObject::PlayMotion(std::string motion, float seconds, std::string equipment, ItemColor colors) const {
    PrologueInteractionButtonGroupBase::ShowInteractionButton("Subject", false);
    // The end of the motion lifts it, unless this goes first and takes the end with it.
    InputSystem::Instance()->SetMoveLock(true, this);
    // The lock is set first, then any walk already under way is stopped.
    if (PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
    PlayerController::MotionUpdater().Motion(std::move(motion),
                                             {.Time = seconds, .Equip = std::move(equipment), .EquipColor = colors});
}

void SelectableObject::OnPlayMotionFinished() {
    InputSystem::Instance()->SetMoveLock(false);
    PrologueInteractionButtonGroupBase::ShowInteractionButton("Subject", true);
}

} // namespace Tarvish
