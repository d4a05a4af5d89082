/*
 * Updates a to-do's counter and completes it, telling the list system first and the to-do's own
 * listeners after.
 */
#include "logic/playguide/ToDoBase.h"

#include "engine/base/Strings.h"
#include "logic/playguide/ToDoListSystem.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

std::string NPCTypeExtensions::ToDoIcon(NPCType type) {
    return Concat("todo_icon_npc_", EnumName(type));
}

void ToDoBase::CallComplete() {
    if (IsCompleted) return;
    // Set before the notifications, so a listener that calls back in here returns at once.
    IsCompleted = true;
    if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->SetUpdated(*this, false);
    Completed.Raise();
}

void ToDoBase::CallProgressChange(int progress) {
    if (IsCompleted) return;
    if (TargetProgress < 1) {
        if (progress >= 1) CallComplete();
        return;
    }
    // With a target of 3, a progress of 5 is stored as 3 and then completes it.
    const int clamped = std::min(progress, TargetProgress);
    if (clamped != CurrentProgress) {
        CurrentProgress = clamped;
        if (ToDoListSystem::HasInstance()) ToDoListSystem::Instance()->SetUpdated(*this, false);
    }
    if (clamped >= TargetProgress) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
