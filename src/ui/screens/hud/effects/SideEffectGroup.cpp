/*
 * Connects the local player's damage and death events to the hit flash and the death banner.
 * Follow runs for the player present at start and for each one that appears later, and ignores
 * players that are not local.
 */
#include "ui/screens/hud/effects/SideEffectGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "engine/scene/Node.h"
#include "ui/screens/hud/effects/DeathEffectControl.h"
#include "ui/screens/hud/effects/HitEffectPanel.h"
#include "ui/screens/interaction/InteractionGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(SideEffectGroup, _hitEffect, _deathEffect);

namespace {

constexpr Color HitColor{1, 0, 0, 0.5f};

} // namespace

void SideEffectGroup::OnStart() {
    UIBase::OnStart();
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerAppeared.Add(this, [this](PlayerBehavior* player) { Follow(player); });
    Follow(PlayerBehavior::LocalPlayer());
}

void SideEffectGroup::Follow(PlayerBehavior* player) {
    if (!player || !player->IsLocalPlayer()) return;
    // A replaced local player hands its subscribers on, so each is followed once.
    player->TakenDamage.RemoveAll(this);
    player->Died.RemoveAll(this);
    player->TakenDamage.Add(this, [this] { _hitEffect->Play(HitFlashSeconds, HitColor); });
    player->Died.Add(this, &SideEffectGroup::OnDied);
}

void SideEffectGroup::OnDied(CharacterBehavior*, bool appearedDead) {
    // A player who was already dead on appearing gets neither the banner nor the menu it opens.
    if (appearedDead) return;
    // Set before each Play, since the banner clears its callback once it has closed.
    _deathEffect->onFinishedDeathEffect = {this, [] { InteractionGroup::ShowPlayerDeadInteractionMenu(); }};
    _deathEffect->Play();
}

} // namespace Tarvish
