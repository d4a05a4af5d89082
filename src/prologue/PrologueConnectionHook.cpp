#include "prologue/PrologueConnectionHook.h"

#include "net/Connections.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueConnectionHook);

void PrologueConnectionHook::OnStart() {
    Connections::Frontend().AddHook(this);
    // TODO(combat): SendActiveActions, which gives the player "onehand_dodge" with the motion "Novice_Dodge"
}

void PrologueConnectionHook::OnDestroy() {
    Connections::Frontend().RemoveHook(this);
}

bool PrologueConnectionHook::HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView, bool, uint32_t) {
    // TODO(combat): MakePlayerDamage, which answers a UseBattleAction with a Damaged record for its target
    return true;
}

} // namespace Tarvish
