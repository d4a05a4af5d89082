/*
 * Passes steps of the story on to scene objects: two triggers are woken and sent "BeginEvent", and
 * a collider is switched off; a reference left unset is skipped.
 */
#include "prologue/talk/DialogsManager.h"

#include "engine/scene/Node.h"
#include "prologue/triggers/TriggerActing.h"

namespace Tarvish {

DEFINE_COMPONENT(DialogsManager, _colliderWithKid, _triggerDialogAfterEvent, _triggerDialogActingSitDown, _npcKid);

void DialogsManager::OnAfterFind() {
    PrologueTriggers::Finish(_triggerDialogAfterEvent.Get(), "BeginEvent");
}

void DialogsManager::OnSitDownKid() {
    PrologueTriggers::Finish(_triggerDialogActingSitDown.Get(), "BeginEvent");
}

void DialogsManager::RemoveColliderWithKid() {
    if (_colliderWithKid) _colliderWithKid->SetActive(false);
}

} // namespace Tarvish
