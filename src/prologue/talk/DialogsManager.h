// The objects of the child's story in the prologue's train, which the guide's commands act on: the collider that
// keeps the player from walking through her, the two scenes that follow the found doll, and the child herself.
#pragma once

#include "core/scene/Singleton.h"

namespace Tarvish {

class DialogsManager : public Singleton<DialogsManager> {
    COMPONENT(DialogsManager, Singleton)
public:
    /// The child runs to the one who found her doll.
    void OnAfterFind();
    /// The child goes back to her seat.
    void OnSitDownKid();
    void RemoveColliderWithKid();
    Node* Kid() const { return _npcKid.Get(); }

private:
    Ref<Node> _colliderWithKid;
    Ref<Node> _triggerDialogAfterEvent;
    Ref<Node> _triggerDialogActingSitDown;
    Ref<Node> _npcKid;
};

} // namespace Tarvish
