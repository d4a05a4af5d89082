/*
 * Listens to what the game sends over the frontend connection and plays the server's part for
 * battle actions. A used action is looked up in CombatSystem and, if it attacks an existing
 * character, comes back as a Damaged message in the same connection's queue. Other messages get no
 * answer here.
 */
#include "prologue/PrologueConnectionHook.h"

#include "actors/ObjectManager.h"
#include "app/GameManager.h"
#include "engine/base/Random.h"
#include "logic/combat/CombatSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueConnectionHook);

namespace {

/// An axe's blow, from the least to one below the most.
constexpr int LeastAxeDamage = 30;
constexpr int MostAxeDamage = 50;

} // namespace

void PrologueConnectionHook::OnStart() {
    Connections::Frontend().AddHook(this);
    SendActiveActions();
}

void PrologueConnectionHook::OnDestroy() {
    // Pairs with AddHook in OnStart; without it the connection would keep a pointer to a destroyed
    // component.
    Connections::Frontend().RemoveHook(this);
}

bool PrologueConnectionHook::HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool,
                                                uint32_t) {
    if (const auto* action = msg.As<Messages::UseBattleAction>()) MakePlayerDamage(*action);
    return true;
}

void PrologueConnectionHook::SendActiveActions() {
    const Yaml::PlayerAction* dodge = Yaml::PlayerActions::Get("onehand_dodge");
    // Without this action's data the current battle actions stay as they are.
    if (!dodge) return;
    auto action = std::make_shared<Logic::Combat::BattleAction>(*dodge);
    action->SetMotion("Dodge");
    CombatSystem::Instance()->SetCurrentBattleActions({action});
}

void PrologueConnectionHook::MakePlayerDamage(const Messages::UseBattleAction& used) {
    const auto action = CombatSystem::Instance()->GetBattleAction(used.ActionId);
    // Actions without attack data, such as a plain dodge, deal no damage; the first entry is also
    // needed below for its time.
    if (!action || action->Data.AttackInfo.empty()) return;
    const std::string target = used.TargetEntityId.value_or("");
    if (!ObjectManager::FindCharacter(target)) return;
    using namespace Shared::Battle;
    Network::Connection& frontend = Connections::Frontend();
    // The hit is dated to the moment the blow lands, not to the sending: at a buffered server time
    // of 1000 and an AttackTime of 300 it happens at 1300.
    frontend.PushPacket(
        Messages::Damaged{.VictimId = target,
                          .AttackerId = GameManager::PlayerId,
                          .Damage = {.Result = DamageResult::Hit,
                                     .Value = Random::Range(LeastAxeDamage, MostAxeDamage),
                                     .Part = BodyPart::Body,
                                     .Direction = DamageDirection::Front,
                                     .AttackType = AttackType::Axe,
                                     .Effects = DamageEffects::Critical | DamageEffects::Blow},
                          .EventAt = frontend.GetBufferedServerTime() + action->Data.AttackInfo.front().AttackTime});
}

} // namespace Tarvish
